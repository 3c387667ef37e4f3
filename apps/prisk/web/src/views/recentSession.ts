// The backstage's recent list over the shell's "recent_list" and "recent_open", until the window
// has its document session.
import type { BackstageSession, RecentEntry } from "../chrome/backstage/session";
import type { FileData, RecentEntry as StoredEntry, SessionStorage } from "../host/Backend";

/** A session whose entries open through `open` (the close guard's open around the store's). */
export function recentSession(
  storage: SessionStorage,
  open: (file: FileData) => unknown,
  report: (error: unknown) => void,
): BackstageSession {
  let recent: readonly (RecentEntry & { readonly stored: StoredEntry })[] = [];
  const listeners = new Set<() => void>();
  return {
    get recent() {
      return recent;
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    refresh() {
      return storage.listRecent().then(
        (list) => {
          recent = list.map((entry) => ({ name: entry.name, path: entry.path, openedAt: entry.openedAt, stored: entry }));
          for (const listener of [...listeners]) listener();
        },
        () => undefined,
      );
    },
    openRecent(entry) {
      const stored = (entry as { stored?: StoredEntry }).stored;
      if (!stored) return undefined;
      return storage.openRecent(stored).then((reply) => (reply ? open(reply.file) : undefined), report);
    },
    connectionName: () => undefined,
  };
}
