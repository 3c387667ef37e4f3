// The status bar's badge of the connection the document is saved on.
import { Icon } from "../../chrome/ui/Icon";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ConnectionManager } from "../../services/remote/ConnectionManager";
import { useConnectors } from "./useConnectors";

export function RemoteStatus({ manager }: { readonly manager: ConnectionManager }) {
  const t = useTranslate();
  const { location } = useConnectors(manager);
  const record = location ? manager.connection(location.connectionId) : undefined;
  if (!location || !record) return null;
  return (
    <span
      data-testid="remote-status"
      title={t("conn.status.tip", { connection: record.name, path: location.path })}
      className="flex items-center gap-1 whitespace-nowrap"
    >
      <Icon name="cloud" size={14} />
      {record.name}
    </span>
  );
}
