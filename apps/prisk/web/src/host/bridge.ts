// The one door to the shell. The shell installs a frozen `__velkora` object in the top frame before
// the page runs (its window's label, IPC invocation, events to and from windows), when it can
// write PDF files itself the page global `__VELKORA_PDF__`, when it serves the documents' media at
// their addresses `__VELKORA_MEDIA__`, when it can hold an opened file's bytes for the window's
// engine `__VELKORA_HELD_FILES__`, and when it can store a recovery snapshot of the window's document
// from the engine itself `__VELKORA_SNAPSHOTS__`. No other module reads those globals.

/** The bridge object the shell installs. */
interface BridgeGlobal {
  readonly label: string;
  invoke(cmd: string, args?: object): Promise<unknown>;
  listen(event: string, handler: (payload: unknown, sender?: string) => void): () => void;
  emit(event: string, payload?: unknown): Promise<void>;
  emitTo(label: string, event: string, payload?: unknown): Promise<void>;
}

/** What the page uses of its shell. */
export interface Shell {
  /** This window's label ("main", "doc-2", "audience", ...). */
  readonly label: string;
  /** True exactly when the shell can write PDF files itself. */
  readonly nativePdf: boolean;
  /** True exactly when the shell serves the media of this window's document at its addresses. */
  readonly servesMedia: boolean;
  /** True exactly when the shell can keep an opened file's bytes until the window's engine opens them. */
  readonly holdsFiles: boolean;
  /** True exactly when the shell can store a recovery snapshot of the window's document by itself. */
  readonly storesSnapshots: boolean;
  /** Calls an IPC command: resolves with its result, rejects with its error (a text or an object). */
  invoke<T = unknown>(cmd: string, args?: object): Promise<T>;
  /**
   * Listens to an event addressed to this window; returns the removal. The handler gets the label of
   * the window whose page sent the event, as the shell knows it, or undefined for the shell's own.
   */
  listen(event: string, handler: (payload: unknown, sender?: string) => void): () => void;
  /** Sends an event to every window. */
  emit(event: string, payload?: unknown): Promise<void>;
  /** Sends an event to the window with the given label. */
  emitTo(label: string, event: string, payload?: unknown): Promise<void>;
  /** Sets this window's title. */
  setTitle(text: string): Promise<void>;
  /** Asks the shell to close this window (held while its close guard is set). */
  closeWindow(): Promise<void>;
}

/** The argument that has a shell able to hold an opened file keep its bytes for the engine. */
export const holding = (shell: Pick<Shell, "holdsFiles">): { hold?: true } => (shell.holdsFiles ? { hold: true } : {});

/** What a slide show across windows uses of the shell: events between windows and commands. */
export type PresenterShell = Pick<Shell, "label" | "invoke" | "listen" | "emitTo" | "closeWindow">;

interface PageGlobals {
  readonly __velkora?: BridgeGlobal;
  readonly __VELKORA_PDF__?: unknown;
  readonly __VELKORA_MEDIA__?: unknown;
  readonly __VELKORA_HELD_FILES__?: unknown;
  readonly __VELKORA_SNAPSHOTS__?: unknown;
}

/**
 * The shell of this page, or null on a page that no shell hosts. `page` is the window object (a
 * stand-in in tests).
 */
export function connectShell(page: object = globalThis): Shell | null {
  const globals = page as PageGlobals;
  const bridge = globals.__velkora;
  if (bridge === undefined || bridge === null || typeof bridge.invoke !== "function") return null;
  const { label } = bridge;
  const invoke = <T>(cmd: string, args?: object) => bridge.invoke(cmd, args) as Promise<T>;
  return {
    label,
    nativePdf: globals.__VELKORA_PDF__ === true,
    servesMedia: globals.__VELKORA_MEDIA__ === true,
    holdsFiles: globals.__VELKORA_HELD_FILES__ === true,
    storesSnapshots: globals.__VELKORA_SNAPSHOTS__ === true,
    invoke,
    listen: (event, handler) =>
      bridge.listen(event, (payload, sender) => handler(payload, typeof sender === "string" ? sender : undefined)),
    emit: (event, payload) => bridge.emit(event, payload),
    emitTo: (target, event, payload) => bridge.emitTo(target, event, payload),
    // The framework's window commands act on the calling window.
    setTitle: async (text) => {
      await invoke("plugin:window|set_title", { title: text });
    },
    closeWindow: async () => {
      await invoke("plugin:window|close", {});
    },
  };
}
