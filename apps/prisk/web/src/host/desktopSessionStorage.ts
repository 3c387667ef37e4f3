// The shell's recent list and recovery snapshots in its data folder, each operation one IPC command.
import type { FileData, RecentEntry, RecoveryEntry, RecoveryHeader, SessionStorage } from "./Backend";
import { holding, type Shell } from "./bridge";
import type { Translator } from "../services/i18n/catalogs";

export function desktopSessionStorage(shell: Shell, translate: Translator): SessionStorage {
  const listRecent = () => shell.invoke<RecentEntry[]>("recent_list");
  const listRecovery = () => shell.invoke<RecoveryHeader[]>("recovery_list");
  const removeRecovery = async (id: string) => {
    await shell.invoke("recovery_remove", { id });
  };
  return {
    kind: "fs",
    listRecent,
    // The shell records opened and saved files itself.
    rememberRecent: listRecent,
    openRecent: async (entry) => {
      if (entry.path === null) throw new Error(translate("recent.noPath", { name: entry.name }));
      const file = await shell.invoke<FileData | null>("recent_open", { path: entry.path, ...holding(shell) });
      return file === null ? null : { file };
    },
    listRecovery,
    getRecovery: (id) => shell.invoke<RecoveryEntry | null>("recovery_get", { id }),
    putRecovery: async (entry) => {
      await shell.invoke("recovery_put", { entry });
    },
    ...(shell.storesSnapshots
      ? {
          putDocumentRecovery: async (header: RecoveryHeader) => {
            await shell.invoke("recovery_put", { entry: { ...header, json: "" }, fromDocument: true });
          },
        }
      : {}),
    removeRecovery,
    clearAll: async () => {
      for (const entry of await listRecovery()) await removeRecovery(entry.id);
    },
  };
}
