// The privacy section's word on connections, with the button that forgets them all.
import { useEffect, useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ConnectionManager } from "../../services/remote/ConnectionManager";
import { buttonClass } from "./ConnectorOverlays";
import { useConnectors } from "./useConnectors";

export function ConnectionsPrivacy({ manager }: { readonly manager: ConnectionManager }) {
  const t = useTranslate();
  const { connections } = useConnectors(manager);
  const [forgotten, setForgotten] = useState(false);
  useEffect(() => void manager.load(), [manager]);
  const forget = async () => {
    await manager.forgetAll();
    setForgotten(true);
  };
  return (
    <div data-testid="privacy-connections" className="flex flex-col gap-2 text-sm">
      <p>{t("conn.privacy.desktop", { count: connections.length })}</p>
      <div>
        <button type="button" data-testid="privacy-forget-connections" className={buttonClass} onClick={() => void forget()}>
          {t("conn.privacy.forget")}
        </button>
      </div>
      {forgotten ? <p data-testid="privacy-forgotten">{t("conn.privacy.forgotten")}</p> : null}
    </div>
  );
}
