// The host adapter: the page's only way to its shell for request dispatch, files, dialogs,
// printing, PDF, the window title, session storage, launch documents and the assistant's keys. The page is written
// against this interface so that another host could provide it.
import type { AssistantSession } from "../ai/session/AssistantSession";
import type { ConnectionManager } from "../services/remote/ConnectionManager";
import type { Presentation } from "../model";
import type { PresenterShell } from "./bridge";
import type { WindowTitle } from "./WindowTitle";

export interface Capabilities {
  readonly print: boolean;
  readonly saveAs: boolean;
  readonly share: boolean;
  readonly pdf: boolean;
}

const defaultCapabilities: Capabilities = { print: true, saveAs: true, share: false, pdf: false };

/** One capability of a host, over the defaults for a host that does not say. */
export function hostCapability(
  host: { readonly capabilities?: Partial<Capabilities> } | null | undefined,
  name: keyof Capabilities,
): boolean {
  return host?.capabilities?.[name] ?? defaultCapabilities[name];
}

export interface FileData {
  readonly name: string;
  readonly bytesBase64: string;
}

export interface SavedFile {
  readonly name: string;
  readonly path?: string;
}

export interface Paper {
  readonly widthMm: number;
  readonly heightMm: number;
  readonly landscape: boolean;
}

export interface DialogText {
  readonly dialog: { readonly title: string; readonly filterName?: string };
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

/** What the close guard needs of the desktop shell: its flag, its question and the answers. */
export interface CloseHooks {
  /** Sets or clears this window's close guard: while set, the shell asks the page before closing. */
  setGuard(on: boolean): Promise<void>;
  /** Listens to the shell's close requests for this window; answers the removal. */
  listen(handler: () => void): () => void;
  /** Closes this window. */
  close(): Promise<void>;
  /** Tells the shell that the page refused to close (which ends a quit in progress). */
  cancelled(): Promise<void>;
}

export interface WindowsHost {
  newWindow(): Promise<void>;
  closeWindow(): Promise<void>;
}

export interface SaveOptions {
  readonly saveAs?: boolean;
}

/** Told a deck's design and first slide (its only slide) before the rest of its reply is read. */
export type EarlyDeck = (deck: Presentation) => void;

export interface Backend {
  readonly kind: string;
  readonly fileTypeLabel?: () => string;
  readonly capabilities: Capabilities;
  readonly storage: SessionStorage;
  readonly launchDocuments: LaunchDocumentsHost;
  readonly windows: WindowsHost;
  /** The shell of a presenter view across two windows; absent on a host without windows. */
  readonly presenterShell?: PresenterShell;
  /** The desktop shell's close guard; absent on a host that closes windows by itself. */
  readonly closeHooks?: CloseHooks;
  /** The remote-storage connections; the host offers every save to them first. */
  readonly connectors: ConnectionManager;
  /** The window's assistant; the document session tells it when the document is replaced. */
  readonly ai: AssistantSession;
  readonly title: WindowTitle;
  readonly mobile: boolean;
  dialogText(title: string): DialogText;
  /** The shell's product and version text. */
  ping(): Promise<string>;
  /** Sends one request to the document engine; resolves with the parsed reply. */
  dispatch(request: object): Promise<unknown>;
  /**
   * Sends one request answered by a whole deck; resolves with the parsed reply, as `dispatch` does,
   * but tells `early` the deck's design and first slide before it reads the other slides, so that
   * what they need of the engine is asked for meanwhile. Absent on a host whose replies come read.
   */
  dispatchDeck?(request: object, early: EarlyDeck): Promise<unknown>;
  /** The chosen file, or null when the user cancelled. */
  openFile(): Promise<FileData | null>;
  /** The saved file, true for a remote save, false when the user cancelled. */
  saveFile(suggestedName: string, bytesBase64: string, options?: SaveOptions): Promise<SavedFile | true | false>;
  /** Writes a file of another kind (a theme) where the user chooses; its name, or null when cancelled. */
  exportFile(suggestedName: string, bytesBase64: string, filterName: string, extension: string): Promise<string | null>;
  /** The written file's name, or null when cancelled. */
  exportPdf(suggestedName: string, paper: Paper): Promise<string | null>;
  print(paper?: Paper): Promise<void>;
  setTitle(text: string): Promise<void>;
  share(...args: unknown[]): Promise<never>;
  sharePdf(...args: unknown[]): Promise<never>;
  takeLaunchDocument(): Promise<null>;
}
