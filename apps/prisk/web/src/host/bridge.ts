// The one door to the shell. The shell installs a frozen `__velkora` object in the top frame before
// the page runs (its window's label, IPC invocation, events to and from windows) and, when it can
// write PDF files itself, the page global `__VELKORA_PDF__`. No other module reads those globals.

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

/** What a slide show across windows uses of the shell: events between windows and commands. */
export type PresenterShell = Pick<Shell, "label" | "invoke" | "listen" | "emitTo" | "closeWindow">;

interface PageGlobals {
  readonly __velkora?: BridgeGlobal;
  readonly __VELKORA_PDF__?: unknown;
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
