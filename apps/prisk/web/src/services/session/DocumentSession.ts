// One document window's session: it watches every engine reply that passes through the page, knows
// whether the document has unsaved changes and at which revision, stores a crash-recovery snapshot
// of unsaved work every 30 seconds, offers the snapshots that earlier sessions left behind, keeps
// the recent list the backstage shows and opens the files the shell queues for the window.
import { OpenFailure } from "./OpenFailure";
import type { EarlyDeck, FileData, LaunchDocumentsHost, RecentEntry, RecoveryHeader, SessionStorage } from "./sessionHost";
import { launchOpener, type LaunchOpener } from "./launchOpener";
import type { Translator } from "../i18n/catalogs";
import type { ConnectionManager } from "../remote/ConnectionManager";
import { toBase64 } from "../remote/desktop";
import type { RemoteLocation, RemoteRecent } from "../remote/document";
import { lastSegment } from "../remote/paths";
import { readKeepAutosave, writeKeepAutosave } from "../settings";
import { newDocId } from "./docId";
import { StorageQueue } from "./storageQueue";

export const autosaveIntervalMs = 30_000;
/** Snapshots older than this are no longer offered, and removed. */
export const maxSnapshotAgeMs = 604_800_000;
export const lockPrefix = "velkora-session-";

/** What the session needs of the host adapter. */
export interface SessionHost {
  dispatch(request: object): Promise<unknown>;
  /** A deck's request with its reply read in parts (see Backend); its reply is taken note of as well. */
  dispatchDeck?(request: object, early: EarlyDeck): Promise<unknown>;
  readonly storage?: SessionStorage | null;
  readonly launchDocuments?: LaunchDocumentsHost;
  /** The window's assistant, told whenever the document is replaced. */
  readonly ai?: { documentReplaced(): void } | null;
  /** The remote-storage connections; none where the host offers none. */
  readonly connectors?: ConnectionManager | null;
}

/** What the editor page gives the session. */
export interface SessionAdapter {
  /** Opens a snapshot in the editor; false when that failed. */
  restore(json: string, name: string | null): Promise<boolean>;
  /** Opens the bytes in the editor; false when that failed. */
  openFile(file: FileData): Promise<boolean>;
  onError(error: unknown): void;
  /** Whether the current document may be replaced. */
  confirmReplace?(): Promise<boolean>;
  saveAs?(name: string): Promise<boolean>;
}

/** A recent entry; one of a remote file says where it lives. */
export interface SessionRecent extends RecentEntry {
  readonly remote?: { readonly connectionId: string; readonly path: string };
}

/** At most this many entries in the merged recent list. */
export const maxMergedRecent = 10;

/** The local list with the remote files: newest first and cut to ten when there are remote ones. */
export function mergeRecent(local: readonly RecentEntry[], remote: readonly RemoteRecent[]): SessionRecent[] {
  const kept = local.filter((e) => (e as SessionRecent).remote === undefined);
  if (remote.length === 0) return kept;
  const remotes: SessionRecent[] = remote.map((r) => ({
    name: r.name,
    path: null,
    blobId: null,
    openedAt: r.openedAt,
    remote: { connectionId: r.connectionId, path: r.path },
  }));
  return [...kept, ...remotes].sort((a, b) => b.openedAt - a.openedAt).slice(0, maxMergedRecent);
}

export interface SessionState {
  readonly recent: readonly SessionRecent[];
  /** The snapshots of other sessions offered for restoring, newest first. */
  readonly recoveries: readonly RecoveryHeader[];
  /** When this window's snapshot was last stored; null when none is. */
  readonly lastAutosave: number | null;
  readonly keepAutosave: boolean;
}

/** The web engine's named locks, as far as the session uses them. */
export interface LockFacility {
  request(name: string, options: { mode: "exclusive" }, granted: () => Promise<void>): Promise<unknown>;
  query(): Promise<{ readonly held?: readonly { readonly name?: string }[] }>;
}

/** The window the session watches for hiding, showing and closing. */
export interface SessionWindow {
  addEventListener(type: string, listener: () => void): void;
  removeEventListener(type: string, listener: () => void): void;
  readonly document: { readonly visibilityState: string };
}

export interface SessionOptions {
  readonly translate: Translator;
  readonly docId?: string;
  readonly intervalMs?: number;
  readonly now?: () => number;
  /** The window to watch; none where the page has no window. */
  readonly window?: SessionWindow | null;
  /** The named locks; none where the page offers none. */
  readonly locks?: LockFacility | null;
}

/** A snapshot of the engine's document. */
export interface Snapshot {
  readonly json: string;
  readonly revision: number;
  readonly dirty: boolean;
  readonly name: string | null;
}

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json => typeof value === "object" && value !== null && !Array.isArray(value);
const replacing = new Set(["newPresentation", "load", "openPptx", "restoreRecovery"]);

function defaultWindow(): SessionWindow | null {
  return typeof window === "undefined" ? null : window;
}

function defaultLocks(): LockFacility | null {
  const locks = (globalThis.navigator as { locks?: LockFacility } | undefined)?.locks;
  return locks && typeof locks.request === "function" ? locks : null;
}

export class DocumentSession<H extends SessionHost = SessionHost> {
  readonly docId: string;
  /** The host adapter seen through the session: its dispatch also tells the session each reply. */
  readonly backend: H;
  private state: SessionState;
  private seenRevision = -1;
  private seenDirty = false;
  private storedRevision: number | null = null;
  /** The file name the last save reply suggested. */
  private suggestedName: string | null = null;
  /** Snapshots of earlier sessions restored here: they go once this window's own copy is stored. */
  private superseded = new Set<string>();
  /** The forced store that follows a restore, while it runs. */
  private restoredStore: Promise<boolean> | null = null;
  private adapter: SessionAdapter | null = null;
  private readonly host: H;
  private readonly queue: StorageQueue;
  private readonly launch: LaunchOpener | null;
  private readonly listeners = new Set<() => void>();
  private readonly intervalMs: number;
  private readonly now: () => number;
  private readonly translate: Translator;
  private readonly win: SessionWindow | null;
  private readonly locks: LockFacility | null;
  private running: { stop(): void; ready: Promise<void> } | null = null;
  /** The shell's own recent list, before the remote files are merged in. */
  private localRecent: readonly RecentEntry[] = [];
  private readonly connectors: ConnectionManager | null;

  constructor(host: H, options: SessionOptions) {
    this.host = host;
    this.translate = options.translate;
    this.docId = options.docId ?? newDocId();
    this.intervalMs = options.intervalMs ?? autosaveIntervalMs;
    this.now = options.now ?? Date.now;
    this.win = options.window === undefined ? defaultWindow() : options.window;
    this.locks = options.locks === undefined ? defaultLocks() : options.locks;
    this.state = { recent: [], recoveries: [], lastAutosave: null, keepAutosave: readKeepAutosave() };
    this.queue = new StorageQueue((error) => this.report(error));
    this.connectors = host.connectors ?? null;
    const connectors = this.connectors;
    if (connectors) {
      connectors.setReopen((file, location) => this.openBound(file, location));
      let seen = connectors.getState().recent;
      connectors.subscribe(() => {
        const now = connectors.getState().recent;
        if (now === seen) return;
        seen = now;
        this.publish({ recent: mergeRecent(this.localRecent, now) });
      });
    }
    const observed = async (request: object, ask: () => Promise<unknown>) => {
      const reply = await ask();
      this.observe(request, reply);
      return reply;
    };
    const dispatch = (request: object) => observed(request, () => host.dispatch(request));
    const hostDeck = host.dispatchDeck?.bind(host);
    const dispatchDeck = hostDeck && ((request: object, early: EarlyDeck) => observed(request, () => hostDeck(request, early)));
    this.backend = new Proxy(host, {
      get: (target, property) =>
        property === "dispatch" ? dispatch : property === "dispatchDeck" ? dispatchDeck : Reflect.get(target, property),
    });
    const launchHost = host.launchDocuments;
    this.launch = launchHost
      ? launchOpener(
          launchHost,
          {
            openFile: (file) => this.adapter?.openFile(file) ?? Promise.resolve(false),
            confirmReplace: () => this.confirmReplace(),
            report: (error) => this.report(error),
            refresh: () => void this.refresh(),
          },
          this.translate,
        )
      : null;
  }

  getState = (): SessionState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  attach(adapter: SessionAdapter): void {
    this.adapter = adapter;
  }

  /** Resolves once every queued storage operation has ended. */
  idle(): Promise<void> {
    return this.queue.idle();
  }

  /** Watches the window and the shell from now on; resolves after the first refresh and launch. */
  start(): Promise<void> {
    if (this.running) return this.running.ready;
    const timer = setInterval(() => void this.autosave(), this.intervalMs);
    const win = this.win;
    const onVisibility = () => {
      if (win?.document.visibilityState === "hidden") void this.autosave();
      else void this.openLaunchDocument();
    };
    const onPageHide = () => {
      if (!this.seenDirty) this.removeOwn();
    };
    win?.addEventListener("visibilitychange", onVisibility);
    win?.addEventListener("pagehide", onPageHide);
    let release: () => void = () => undefined;
    if (this.locks) {
      const held = new Promise<void>((resolve) => (release = resolve));
      this.locks.request(lockPrefix + this.docId, { mode: "exclusive" }, () => held).catch(() => undefined);
    }
    const unsubscribe = this.host.launchDocuments?.subscribe(() => void this.openLaunchDocument()) ?? (() => undefined);
    const ready = (async () => {
      await this.refresh();
      await this.openLaunchDocument();
    })();
    this.running = {
      ready,
      stop: () => {
        clearInterval(timer);
        win?.removeEventListener("visibilitychange", onVisibility);
        win?.removeEventListener("pagehide", onPageHide);
        release();
        unsubscribe();
      },
    };
    return ready;
  }

  stop(): void {
    this.running?.stop();
    this.running = null;
  }

  /** Takes note of one engine reply: revision, dirty flag, saves and replaced documents. */
  observe(request: unknown, reply: unknown): void {
    if (!isObject(reply) || !isObject(reply["ok"])) return;
    const ok = reply["ok"];
    const type = isObject(request) && typeof request["type"] === "string" ? request["type"] : "";
    const envelope = ok["envelope"];
    if (isObject(envelope) && typeof envelope["revision"] === "number") {
      this.seenRevision = envelope["revision"];
      this.seenDirty = envelope["dirty"] === true;
    } else if (ok["type"] === "documentState" && typeof ok["revision"] === "number") {
      this.seenRevision = ok["revision"];
      this.seenDirty = ok["dirty"] === true;
    }
    if (type === "savePptx" && typeof ok["suggestedName"] === "string") this.suggestedName = ok["suggestedName"];
    if (type === "markSaved" && ok["dirty"] === false) {
      this.seenDirty = false;
      this.storedRevision = null;
      if (this.state.lastAutosave !== null) this.publish({ lastAutosave: null });
      this.removeOwn();
      const name = typeof ok["name"] === "string" ? ok["name"] : (this.suggestedName ?? this.translate("doc.untitled"));
      this.rememberRecent(name);
    }
    if (!replacing.has(type)) return;
    this.storedRevision = null;
    this.connectors?.documentReplaced(type === "openPptx");
    this.host.ai?.documentReplaced();
    if (type === "restoreRecovery") {
      this.seenDirty = true;
      this.restoredStore = this.autosave(true);
      return;
    }
    this.seenDirty = false;
    if (this.state.lastAutosave !== null) this.publish({ lastAutosave: null });
    this.removeOwn();
    if (type === "openPptx" && isObject(request) && typeof request["name"] === "string") this.rememberRecent(request["name"]);
  }

  /** The engine's whole document as JSON, asked of the host directly (no reply to observe). */
  async snapshot(): Promise<Snapshot> {
    const reply = await this.host.dispatch({ type: "recoverySnapshot" });
    const ok = isObject(reply) ? reply["ok"] : undefined;
    if (isObject(ok) && ok["type"] === "recoverySnapshot" && typeof ok["json"] === "string") {
      return {
        json: ok["json"],
        revision: Number(ok["revision"]),
        dirty: ok["dirty"] === true,
        name: typeof ok["name"] === "string" ? ok["name"] : null,
      };
    }
    const err = isObject(reply) ? reply["err"] : undefined;
    const why = isObject(err) ? `${String(err["code"])}: ${String(err["message"])}` : "bad reply";
    throw new Error(`recoverySnapshot failed: ${why}`);
  }

  /** The engine's revision, dirty flag and name, without the document. */
  private async documentHeader(): Promise<Omit<Snapshot, "json">> {
    const reply = await this.host.dispatch({ type: "documentState" });
    const ok = isObject(reply) ? reply["ok"] : undefined;
    if (isObject(ok) && ok["type"] === "documentState") {
      return { revision: Number(ok["revision"]), dirty: ok["dirty"] === true, name: typeof ok["name"] === "string" ? ok["name"] : null };
    }
    const err = isObject(reply) ? reply["err"] : undefined;
    const why = isObject(err) ? `${String(err["code"])}: ${String(err["message"])}` : "bad reply";
    throw new Error(`documentState failed: ${why}`);
  }

  /** Stores a snapshot of unsaved work; answers whether one was stored. */
  async autosave(force = false): Promise<boolean> {
    const storage = this.host.storage;
    if (!storage || !this.state.keepAutosave) return false;
    if (!force && (!this.seenDirty || this.seenRevision === this.storedRevision)) return false;
    const stored = await this.queue.run(async () => {
      // Where the shell stores the document itself, only its state is asked for here.
      const own = storage.putDocumentRecovery?.bind(storage);
      const snap: Snapshot = own ? { ...(await this.documentHeader()), json: "" } : await this.snapshot();
      this.seenRevision = snap.revision;
      this.seenDirty = snap.dirty;
      if (!snap.dirty) {
        if (this.storedRevision !== null) await storage.removeRecovery(this.docId);
        this.storedRevision = null;
        return false;
      }
      if (!force && snap.revision === this.storedRevision) return false;
      const savedAt = this.now();
      const header = { id: this.docId, name: snap.name, savedAt, revision: snap.revision };
      if (own) await own(header);
      else await storage.putRecovery({ ...header, json: snap.json });
      this.storedRevision = snap.revision;
      this.publish({ lastAutosave: savedAt });
      // The work of a restored snapshot is safe under this window's id now.
      for (const id of this.superseded) await storage.removeRecovery(id);
      this.superseded.clear();
      return true;
    });
    return stored === true;
  }

  /** Reads the recent list and the snapshots again; removes snapshots too old to offer. */
  async refresh(): Promise<void> {
    const storage = this.host.storage;
    if (!storage) {
      if (this.connectors) {
        await this.connectors.load();
        this.publish({ recent: this.merged([]) });
      }
      return;
    }
    await this.queue.run(async () => {
      const [local, listed] = await Promise.all([storage.listRecent(), storage.listRecovery(), this.connectors?.load()]);
      const recent = this.merged(local);
      const live = await this.liveSessions();
      const cutoff = this.now() - maxSnapshotAgeMs;
      const others = listed.filter((e) => e.id !== this.docId && !this.superseded.has(e.id) && !live.has(e.id));
      for (const entry of others) if (entry.savedAt < cutoff) await storage.removeRecovery(entry.id);
      this.publish({ recent, recoveries: others.filter((e) => e.savedAt >= cutoff) });
    });
  }

  setKeepAutosave(on: boolean): void {
    writeKeepAutosave(on);
    this.publish({ keepAutosave: on });
    if (on) return;
    this.storedRevision = null;
    const storage = this.host.storage;
    if (storage) {
      void this.queue.run(async () => {
        for (const entry of await storage.listRecovery()) await storage.removeRecovery(entry.id);
      });
    }
    this.publish({ recoveries: [], lastAutosave: null });
  }

  /** Removes every snapshot and forgets the recent list in the page (the shell's list stays). */
  clearLocalData(): void {
    const storage = this.host.storage;
    this.connectors?.clearRecent().catch((error: unknown) => this.report(error));
    if (!storage) {
      if (this.connectors) this.publish({ recent: [] });
      return;
    }
    this.localRecent = [];
    this.storedRevision = null;
    void this.queue.run(() => storage.clearAll());
    this.publish({ recent: [], recoveries: [], lastAutosave: null });
  }

  /** Opens an offered snapshot in this window, after asking; answers whether it opened. */
  async restore(id: string): Promise<boolean> {
    if (!(await this.confirmReplace())) return false;
    const storage = this.host.storage;
    if (!storage) return false;
    let gone = false;
    const entry = await this.queue.run(async () => {
      const found = await storage.getRecovery(id);
      gone = found === null;
      return found;
    });
    if (!entry) {
      if (gone) this.report(new Error(this.translate("recovery.gone")));
      this.drop([id]);
      return false;
    }
    const adapter = this.adapter;
    if (!adapter) throw new Error("DocumentSession.attach() was not called");
    let opened: boolean;
    try {
      opened = await adapter.restore(entry.json, entry.name);
    } catch (error) {
      this.report(error);
      return false;
    }
    if (!opened) return false;
    this.drop([id]);
    // The old snapshot goes once the restored work is stored under this window's id, so that a crash
    // in between loses nothing; with copies off there is nothing to wait for.
    const fresh = this.restoredStore;
    this.restoredStore = null;
    const storedHere = fresh ? await fresh : false;
    if (storedHere || !this.state.keepAutosave) void this.queue.run(() => storage.removeRecovery(id));
    else this.superseded.add(id);
    return true;
  }

  discard(id: string): Promise<void> {
    return this.discardEach([id]);
  }

  discardAll(): Promise<void> {
    return this.discardEach(this.state.recoveries.map((e) => e.id));
  }

  /** Opens a file of the recent list here; answers whether it opened. */
  async openRecent(entry: Pick<SessionRecent, "name" | "path" | "remote">): Promise<boolean> {
    if (entry.remote) return this.openRemote(entry.remote.connectionId, entry.remote.path);
    const storage = this.host.storage;
    const adapter = this.adapter;
    if (!storage || !adapter) return false;
    try {
      // The shell opens the file in another window when this one holds a document, and answers null.
      const reply = await storage.openRecent(entry);
      if (!reply) return false;
      return (await adapter.openFile(reply.file)) !== false;
    } catch (error) {
      this.report(new OpenFailure(entry.name, error));
      // The shell drops a file it cannot read from its list.
      void this.refresh();
      return false;
    }
  }

  /** Reads a file of a connection and opens it here, bound to it; answers whether it opened. */
  async openRemote(connectionId: string, path: string): Promise<boolean> {
    const connectors = this.connectors;
    if (!connectors || !this.adapter) return false;
    if (!(await this.confirmReplace())) return false;
    let file: { bytes: Uint8Array; etag: string | null };
    try {
      file = await connectors.run(connectionId, (provider) => provider.read(path));
    } catch (error) {
      const detail = connectors.describe(error);
      connectors.notify("error", this.translate("conn.err.open", { name: lastSegment(path), detail }));
      return false;
    }
    return this.openBound({ name: lastSegment(path), bytesBase64: toBase64(file.bytes) }, { connectionId, path, etag: file.etag });
  }

  /** Opens bytes read from a connection; the document is bound to where they came from. */
  async openBound(file: FileData, location: RemoteLocation): Promise<boolean> {
    const connectors = this.connectors;
    const adapter = this.adapter;
    if (!connectors || !adapter) return false;
    connectors.pendingOpen = location;
    try {
      const opened = await adapter.openFile({ name: lastSegment(location.path), bytesBase64: file.bytesBase64 });
      return opened !== false && connectors.getState().location?.path === location.path;
    } catch (error) {
      this.report(error);
      return false;
    } finally {
      connectors.pendingOpen = null;
    }
  }

  canSaveRemote(): boolean {
    return (this.connectors?.getState().connections.length ?? 0) > 0 && typeof this.adapter?.saveAs === "function";
  }

  /** Saves the document to a path of a connection; answers whether it went there. */
  async saveRemote(connectionId: string, path: string): Promise<boolean> {
    const connectors = this.connectors;
    const saveAs = this.adapter?.saveAs;
    if (!connectors || !saveAs) return false;
    connectors.pendingSave = { connectionId, path };
    try {
      const saved = await saveAs.call(this.adapter, lastSegment(path));
      return saved && connectors.getState().location?.path === path;
    } catch (error) {
      this.report(error);
      return false;
    } finally {
      connectors.pendingSave = null;
    }
  }

  /** Opens what the shell queued for this window; answers whether a file opened. */
  openLaunchDocument(): Promise<boolean> {
    if (!this.adapter || !this.launch) return Promise.resolve(false);
    return this.launch.open();
  }

  private async confirmReplace(): Promise<boolean> {
    const ask = this.adapter?.confirmReplace;
    if (!ask) return true;
    try {
      return await ask.call(this.adapter);
    } catch (error) {
      this.report(error);
      return false;
    }
  }

  private async discardEach(ids: readonly string[]): Promise<void> {
    const storage = this.host.storage;
    this.drop(ids);
    if (!storage) return;
    await Promise.all(ids.map((id) => this.queue.run(() => storage.removeRecovery(id))));
  }

  /** This window's snapshot, and those it took over, leave the data folder. */
  private removeOwn(): void {
    const storage = this.host.storage;
    if (!storage) return;
    const ids = [this.docId, ...this.superseded];
    this.superseded.clear();
    void this.queue.run(async () => {
      for (const id of ids) await storage.removeRecovery(id);
    });
  }

  /**
   * A file was opened or saved. A remote one goes to the connections' recent list; the shell records
   * local files in its own list itself, so that list is read again.
   */
  private rememberRecent(name: string): void {
    const storage = this.host.storage;
    const connectors = this.connectors;
    const bound = connectors?.getState().location;
    if (connectors && bound) {
      const remembered = connectors.rememberRecent(bound, name, this.now()).catch((error: unknown) => this.report(error));
      void this.queue.run(async () => {
        await remembered;
        const local = storage ? await storage.listRecent() : [];
        this.publish({ recent: this.merged(local) });
      });
      return;
    }
    if (!storage) return;
    void this.queue.run(async () => this.publish({ recent: this.merged(await storage.rememberRecent()) }));
  }

  private merged(local: readonly RecentEntry[]): SessionRecent[] {
    this.localRecent = local;
    return mergeRecent(local, this.connectors?.getState().recent ?? []);
  }

  private async liveSessions(): Promise<Set<string>> {
    const live = new Set<string>();
    if (!this.locks) return live;
    try {
      const { held = [] } = await this.locks.query();
      for (const lock of held) if (lock.name?.startsWith(lockPrefix)) live.add(lock.name.slice(lockPrefix.length));
    } catch {
      // No list of live sessions: every listed snapshot counts as abandoned.
    }
    return live;
  }

  private drop(ids: readonly string[]): void {
    const recoveries = this.state.recoveries.filter((e) => !ids.includes(e.id));
    if (recoveries.length !== this.state.recoveries.length) this.publish({ recoveries });
  }

  private report(error: unknown): void {
    if (this.adapter) this.adapter.onError(error);
    else console.error(error);
  }

  private publish(change: Partial<SessionState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }
}
