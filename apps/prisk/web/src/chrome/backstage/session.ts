// What the backstage and its recent list read of the window's document session: the recent list
// with its refresh and open, the names of the remote connections, and the optional services whose
// absence drops their items and pages.

export interface RecentEntry {
  readonly name: string;
  /** The local path; null for a file on a remote connection. */
  readonly path: string | null;
  /** When it was last opened, in milliseconds since the epoch. */
  readonly openedAt?: number | null;
  readonly remote?: { readonly connectionId: string; readonly path: string };
}

/** The remote connections, as far as the backstage needs them. */
export interface BackstageConnections {
  /** The file extensions the connections offer, the first one for a new file's name. */
  readonly fileExtensions: readonly string[];
}

export interface BackstageSession {
  /** The recent documents, newest first. */
  readonly recent: readonly RecentEntry[];
  /** Calls the listener whenever `recent` or `canSaveRemote` may have changed; returns the unsubscription. */
  subscribe(listener: () => void): () => void;
  /** Reads the list again (other windows may have changed it). */
  refresh(): unknown;
  openRecent(entry: RecentEntry): unknown;
  /** The name of a remote connection, or undefined when it no longer exists. */
  connectionName(id: string): string | undefined;
  readonly connectors?: BackstageConnections;
  /** Whether the document can be saved to a remote connection. */
  readonly canSaveRemote?: boolean;
  /** The assistant, whose settings the Options item opens. */
  readonly ai?: { openSettings(): void };
}

/** What a recent entry says where it lives: the local path, or "connection › path". */
export function recentDescription(entry: RecentEntry, connectionName: (id: string) => string | undefined): string {
  if (!entry.remote) return entry.path ?? "";
  return `${connectionName(entry.remote.connectionId) ?? "?"} › ${entry.remote.path}`;
}

/** The identity of an entry in the list. */
export function recentKey(entry: RecentEntry): string {
  return entry.remote ? `${entry.remote.connectionId}:${entry.remote.path}` : (entry.path ?? entry.name);
}
