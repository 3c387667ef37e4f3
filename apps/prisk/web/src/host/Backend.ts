// The host adapter: the page's only way to its shell for request dispatch, files, dialogs,
// printing, PDF, the window title, session storage, launch documents and the assistant's keys. The page is written
// against this interface so that another host could provide it.
import type { AssistantSession } from "../ai/session/AssistantSession";
import type { ConnectionManager } from "../services/remote/ConnectionManager";
import type { CloseHooks, WindowsHost } from "../services/closeGuard/closeHost";
import type {
  EarlyDeck,
  FileData,
  LaunchDocuments,
  LaunchDocumentsHost,
  RecentEntry,
  RecoveryEntry,
  RecoveryHeader,
  SessionStorage,
} from "../services/session/sessionHost";
import type { PresenterShell } from "./bridge";
import type { WindowTitle } from "./WindowTitle";

// What the document session and the close guard ask of the shell is theirs, in services/; the
// adapter names it again for the callers that know only the adapter.
export type {
  CloseHooks,
  EarlyDeck,
  FileData,
  LaunchDocuments,
  LaunchDocumentsHost,
  RecentEntry,
  RecoveryEntry,
  RecoveryHeader,
  SessionStorage,
  WindowsHost,
};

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

export interface SaveOptions {
  readonly saveAs?: boolean;
}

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
  /**
   * The address the page loads a media item of this window's document from, where the host serves
   * the engine's media itself: decks then come without the media's bytes. Absent on a host whose
   * decks carry them.
   */
  readonly mediaAddress?: (id: number) => string;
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
