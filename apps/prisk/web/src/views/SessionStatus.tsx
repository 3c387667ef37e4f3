// The status bar's word on the session: when a recovery copy of the unsaved changes was last stored.
import { useEffect, useState } from "react";
import { useTranslate } from "../services/i18n/LocaleGate";
import { formatSavedTime } from "../services/i18n/locale";
import type { ConnectionManager } from "../services/remote/ConnectionManager";
import { RemoteStatus } from "./remote/RemoteStatus";
import { useConnectors } from "./remote/useConnectors";

export interface AutosaveSource {
  getState(): { readonly lastAutosave: number | null };
  subscribe(listener: () => void): () => void;
}

export function SessionStatus({
  session,
  connectors,
}: {
  readonly session: AutosaveSource;
  readonly connectors?: ConnectionManager | undefined;
}) {
  const t = useTranslate();
  const [last, setLast] = useState(() => session.getState().lastAutosave);
  useEffect(() => {
    const update = () => setLast(session.getState().lastAutosave);
    update();
    return session.subscribe(update);
  }, [session]);
  return (
    <>
      {connectors ? <RemoteBadge manager={connectors} /> : null}
      {last === null ? null : (
        <span data-testid="autosave-status" title={t("autosave.tip")} className="whitespace-nowrap">
          {t("autosave.status", { time: formatSavedTime(last) })}
        </span>
      )}
    </>
  );
}

/** The bound connection's badge, while there are connections. */
function RemoteBadge({ manager }: { readonly manager: ConnectionManager }) {
  const { connections } = useConnectors(manager);
  return connections.length > 0 ? <RemoteStatus manager={manager} /> : null;
}
