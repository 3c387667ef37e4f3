import { useEffect } from "react";
import { translate } from "../../services/i18n/locale";
import type { ConnectionManager } from "../../services/remote/ConnectionManager";

/** While the document is bound to a remote file, going offline says which connection is out of reach. */
export function useOfflineNotice(manager: ConnectionManager | undefined): void {
  useEffect(() => {
    if (!manager) return;
    const offline = () => {
      const location = manager.getState().location;
      const record = location ? manager.connection(location.connectionId) : undefined;
      if (record) manager.notify("info", translate("conn.offline", { connection: record.name }));
    };
    window.addEventListener("offline", offline);
    return () => window.removeEventListener("offline", offline);
  }, [manager]);
}
