import type { FileData, RecentEntry, RecoveryEntry, RecoveryHeader, SessionStorage } from "./Backend";
import type { Shell } from "./bridge";

/** The shell's recent list and recovery snapshots, each operation one IPC command. */
export function desktopSessionStorage(shell: Shell): SessionStorage {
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
      const file = await shell.invoke<FileData | null>("recent_open", { path: entry.path });
      return file === null ? null : { file };
    },
    listRecovery,
    getRecovery: (id) => shell.invoke<RecoveryEntry | null>("recovery_get", { id }),
    putRecovery: async (entry) => {
      await shell.invoke("recovery_put", { entry });
    },
    removeRecovery,
    clearAll: async () => {
      for (const entry of await listRecovery()) await removeRecovery(entry.id);
    },
  };
}
