// What the document session needs of its shell: the files it reads, the recent list and the
// crash-recovery snapshots, the documents queued for the window and the early look at a deck.
import type { Presentation } from "../../model";

export interface FileData {
  readonly name: string;
  readonly bytesBase64: string;
  /** The shell holds the bytes for the window's engine ("bytesBase64" is then empty). */
  readonly held?: boolean;
}

export interface RecentEntry {
  readonly name: string;
  readonly path: string | null;
  readonly blobId: string | null;
  readonly openedAt: number;
}

export interface RecoveryHeader {
  readonly id: string;
  readonly name: string | null;
  readonly savedAt: number;
  readonly revision: number;
}

export interface RecoveryEntry extends RecoveryHeader {
  readonly json: string;
}

/** The shell's recent list and crash-recovery snapshots. */
export interface SessionStorage {
  readonly kind: string;
  listRecent(): Promise<RecentEntry[]>;
  rememberRecent(): Promise<RecentEntry[]>;
  openRecent(entry: Pick<RecentEntry, "name" | "path">): Promise<{ file: FileData } | null>;
  listRecovery(): Promise<RecoveryHeader[]>;
  getRecovery(id: string): Promise<RecoveryEntry | null>;
  putRecovery(entry: RecoveryEntry): Promise<void>;
  /**
   * Stores the snapshot of the window's own document under this header, the shell taking the
   * document from the engine itself (its text never crosses to the page). Absent on a storage that
   * cannot.
   */
  putDocumentRecovery?(header: RecoveryHeader): Promise<void>;
  removeRecovery(id: string): Promise<void>;
  clearAll(): Promise<void>;
}

export interface LaunchDocuments {
  readonly file: FileData | null;
  readonly notOpened: readonly string[];
  readonly unsupported: readonly string[];
}

/** Files the shell queued for this window (command line, second launch, drops, routed files). */
export interface LaunchDocumentsHost {
  pending(): Promise<boolean>;
  take(open: boolean): Promise<LaunchDocuments>;
  subscribe(listener: () => void): () => void;
}

/** Told a deck's design and first slide (its only slide) before the rest of its reply is read. */
export type EarlyDeck = (deck: Presentation) => void;
