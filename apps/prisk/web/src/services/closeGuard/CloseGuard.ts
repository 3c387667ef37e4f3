// Keeps unsaved work from being lost by a close, a quit or a replaced document: asks Save, Don't
// save or Cancel, saves when asked, and keeps the desktop shell's close-guard flag on the dirty flag.
import type { CloseHooks, WindowsHost } from "./closeHost";

/** What the guard needs of the document. */
export interface GuardedDocument {
  dirty(): boolean;
  /** The file name, or null for a new document. */
  name(): string | null;
  readonly defaultName: string;
  /** Saves, under the name when one is given; answers whether the document is clean afterwards. */
  save(name?: string): Promise<boolean>;
}

/** What the guard needs of the host adapter. */
export interface GuardHost {
  readonly kind: string;
  readonly closeHooks?: CloseHooks;
  readonly windows?: WindowsHost;
}

export type Decision = "proceed" | "cancel";
export type Answer = "save" | "discard" | "cancel";
export type SavePrompt = { readonly kind: "save"; readonly name: string } | null;

export class CloseGuard {
  private prompt: SavePrompt = null;
  private settle: ((answer: Answer) => void) | null = null;
  private running: Promise<Decision> | null = null;
  private hooks: CloseHooks | null = null;
  /** The flag last sent to the shell with success; null before the first. */
  private guarded: boolean | null = null;
  private readonly listeners = new Set<() => void>();
  private readonly host: GuardHost;
  private readonly doc: GuardedDocument;
  private readonly untitled: () => string;

  constructor(host: GuardHost, doc: GuardedDocument, untitled: () => string) {
    this.host = host;
    this.doc = doc;
    this.untitled = untitled;
  }

  getState = (): SavePrompt => this.prompt;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  get defaultName(): string {
    return this.doc.defaultName;
  }

  /** Saves the document under a name (for Save As). */
  saveAs(name: string): Promise<boolean> {
    return this.doc.save(name).catch(() => false);
  }

  /** "proceed" when nothing unsaved would be lost; one decision at a time, a second asker is refused. */
  ensureSaved(): Promise<Decision> {
    if (this.running) return Promise.resolve("cancel");
    const decision = this.decide().finally(() => (this.running = null));
    this.running = decision;
    return decision;
  }

  async run(action: () => unknown): Promise<boolean> {
    if ((await this.ensureSaved()) === "cancel") return false;
    await action();
    return true;
  }

  /** A new document: a new window where the host has windows, else here after the question. */
  async runNew(action: () => unknown): Promise<boolean> {
    const windows = this.host.windows;
    if (!windows) return this.run(action);
    await windows.newWindow().catch(() => undefined);
    return true;
  }

  /**
   * Opening a file: where the host has windows, the shell puts a picked file into this window only
   * while its guard is off; so the flag is brought up to date first, and when the shell cannot be
   * told, a dirty document is asked about here.
   */
  async runOpen(action: () => unknown): Promise<boolean> {
    if (!this.host.windows) return this.run(action);
    const told = await this.syncDirty();
    if (!told && this.doc.dirty()) return this.run(action);
    await action();
    return true;
  }

  async closeWindow(): Promise<boolean> {
    const windows = this.host.windows;
    if (!windows) return false;
    await windows.closeWindow().catch(() => undefined);
    return true;
  }

  /** Watches the desktop window's close requests; answers the removal. */
  watchWindow(): () => void {
    const hooks = this.host.kind === "native" ? this.host.closeHooks : undefined;
    if (!hooks) return () => undefined;
    this.hooks = hooks;
    this.guarded = null;
    void this.syncDirty();
    let stop: (() => void) | null = null;
    let removed = false;
    try {
      stop = hooks.listen(() => void this.closeRequested());
    } catch {
      stop = null;
    }
    return () => {
      if (removed) return;
      removed = true;
      stop?.();
      if (this.hooks === hooks) this.hooks = null;
    };
  }

  /** Tells the shell the dirty flag when it changed; answers whether the shell knows the current one. */
  async syncDirty(): Promise<boolean> {
    const hooks = this.hooks;
    if (!hooks) return false;
    const dirty = this.doc.dirty();
    if (this.guarded === dirty) return true;
    try {
      await hooks.setGuard(dirty);
    } catch {
      return false;
    }
    // Only a flag the shell took is remembered, so that a failed one is sent again.
    if (this.hooks === hooks) this.guarded = dirty;
    return this.doc.dirty() === dirty;
  }

  /** The shell's close request: answers whether the window closes. */
  async closeRequested(): Promise<boolean> {
    const hooks = this.hooks;
    if (!hooks) return false;
    if ((await this.ensureSaved()) === "cancel") {
      await hooks.cancelled().catch(() => undefined);
      return false;
    }
    this.guarded = false;
    await hooks.setGuard(false).catch(() => undefined);
    await hooks.close();
    return true;
  }

  /** Settles the save question; ignored when none is shown. */
  choose(answer: Answer): void {
    const settle = this.settle;
    if (!settle) return;
    this.settle = null;
    this.setPrompt(null);
    settle(answer);
  }

  private async decide(): Promise<Decision> {
    if (!this.doc.dirty()) return "proceed";
    const answer = await this.ask(this.doc.name() ?? this.untitled());
    if (answer === "cancel") return "cancel";
    if (answer === "discard") return "proceed";
    const saved = await this.doc.save().catch(() => false);
    return saved && !this.doc.dirty() ? "proceed" : "cancel";
  }

  private ask(name: string): Promise<Answer> {
    this.settle?.("cancel");
    return new Promise<Answer>((resolve) => {
      this.settle = resolve;
      this.setPrompt({ kind: "save", name });
    });
  }

  private setPrompt(prompt: SavePrompt): void {
    this.prompt = prompt;
    for (const listener of [...this.listeners]) listener();
  }
}
