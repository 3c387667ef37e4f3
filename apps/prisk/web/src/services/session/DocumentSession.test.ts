import { afterEach, describe, expect, it, vi } from "vitest";
import type { RecoveryEntry } from "./sessionHost";
import { DataFolder } from "../../../test/fake-shell/dataFolder";
import common from "../../locales/common/en.json";
import { scriptedPlatform } from "../../../test/fake-shell/scriptedConnectors";
import { Catalogs } from "../i18n/catalogs";
import { ConnectionManager } from "../remote/ConnectionManager";
import { docIdPattern, newDocId } from "./docId";
import { OpenFailure } from "./OpenFailure";
import { DocumentSession, maxSnapshotAgeMs, type LockFacility, type SessionAdapter, type SessionWindow } from "./DocumentSession";

const english = new Catalogs({ en: common });
const translate = (key: string, params?: Record<string, string | number>) => english.translate("en", key, params);

const t0 = 1_800_000_000_000;
const snapshotOf = (id: string, savedAt: number, name: string | null = `${id}.pptx`): RecoveryEntry => ({
  id,
  name,
  savedAt,
  revision: 3,
  json: `{"from":"${id}"}`,
});
const patch = (revision: number, dirty?: boolean) => ({
  ok: { type: "patch", envelope: dirty === undefined ? { revision } : { revision, dirty } },
});
const docState = (revision: number | undefined, dirty: boolean, name?: string) => ({
  ok: { type: "documentState", dirty, ...(revision === undefined ? {} : { revision }), ...(name ? { name } : {}) },
});

interface Setup {
  readonly storage?: boolean;
  readonly locks?: LockFacility | null;
  readonly window?: SessionWindow | null;
  readonly adapter?: Partial<SessionAdapter>;
}

/** A session over an engine that answers snapshots of `engine.snap`, and a data folder in memory. */
function sessionOn(options: Setup = {}) {
  const folder = new DataFolder();
  let now = t0;
  folder.now = () => now;
  const engine = { snap: { revision: 1, dirty: true, name: "Talk.pptx" as string | null }, sent: [] as string[] };
  const ai = { documentReplaced: vi.fn() };
  const host = {
    storage: options.storage === false ? null : folder.storage(),
    ai,
    dispatch: (request: object) => {
      const type = (request as { type: string }).type;
      engine.sent.push(type);
      if (type === "recoverySnapshot") {
        const { revision, dirty, name } = engine.snap;
        return Promise.resolve({ ok: { type, json: `{"rev":${revision}}`, revision, dirty, name } });
      }
      return Promise.resolve(
        type === "restoreRecovery" ? { ok: { type: "presentation", presentation: {}, envelope: { revision: 9, dirty: true } } } : {},
      );
    },
  };
  const errors: string[] = [];
  const session = new DocumentSession(host, {
    translate,
    docId: "own",
    now: () => now,
    window: options.window ?? null,
    locks: options.locks ?? null,
  });
  const adapter: SessionAdapter = {
    // The editor's restore sends the engine's request through the session, as the store does.
    restore: async (json, name) => {
      await session.backend.dispatch({ type: "restoreRecovery", json, name });
      return true;
    },
    openFile: vi.fn(() => Promise.resolve(true)),
    onError: vi.fn((error: unknown) => void errors.push(error instanceof Error ? error.message : String(error))),
    ...options.adapter,
  };
  session.attach(adapter);
  const snapshotsAsked = () => engine.sent.filter((type) => type === "recoverySnapshot").length;
  const commands = (cmd: string) =>
    folder.calls.filter((c) => c.cmd === cmd).map((c) => c.args?.["id"] ?? (c.args?.["entry"] as RecoveryEntry | undefined)?.id);
  return { session, folder, engine, ai, errors, adapter, snapshotsAsked, commands, tick: (ms: number) => (now += ms) };
}

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe("what the session reads from the engine's replies", () => {
  // Each case starts with the snapshot of revision 1 stored under the window's own id.
  it.each([
    { what: "an edit at a new revision", request: { type: "apply" }, reply: patch(2, true), asked: true, own: true },
    { what: "an edit at the stored revision", request: { type: "apply" }, reply: patch(1, true), asked: false, own: true },
    { what: "an envelope without dirty", request: { type: "apply" }, reply: patch(2), asked: false, own: true },
    { what: "documentState, dirty", request: { type: "documentState" }, reply: docState(2, true), asked: true, own: true },
    {
      what: "documentState without revision",
      request: { type: "documentState" },
      reply: docState(undefined, false),
      asked: false,
      own: true,
    },
    { what: "an error", request: { type: "apply" }, reply: { err: { code: "bad", message: "no" } }, asked: false, own: true },
    { what: "an ok that is no object", request: { type: "apply" }, reply: { ok: "yes" }, asked: false, own: true },
    {
      what: "markSaved, clean",
      request: { type: "markSaved" },
      reply: docState(1, false, "Talk.pptx"),
      asked: false,
      own: false,
      reread: true,
    },
    { what: "markSaved, still dirty", request: { type: "markSaved" }, reply: docState(1, true), asked: false, own: true },
    { what: "newPresentation", request: { type: "newPresentation" }, reply: patch(0, false), asked: false, own: false, ai: true },
    { what: "load", request: { type: "load" }, reply: patch(0, false), asked: false, own: false, ai: true },
    {
      what: "openPptx",
      request: { type: "openPptx", name: "b.pptx" },
      reply: patch(0, false),
      asked: false,
      own: false,
      ai: true,
      reread: true,
    },
    // Stored at once, forced; the tick after it finds the revision stored.
    { what: "restoreRecovery", request: { type: "restoreRecovery" }, reply: patch(4, true), asked: true, own: true, ai: true, extra: 1 },
  ])("$what", async ({ request, reply, asked, own, ai, reread, extra }) => {
    const s = sessionOn();
    s.session.observe({ type: "apply" }, patch(1, true));
    await expect(s.session.autosave()).resolves.toBe(true);
    expect(s.session.getState().lastAutosave).toBe(t0);
    s.folder.calls.length = 0;
    s.engine.snap = { revision: 2, dirty: true, name: "Talk.pptx" };
    s.session.observe(request, reply);
    await s.session.autosave();
    await s.session.idle();
    expect(s.snapshotsAsked()).toBe((asked ? 2 : 1) + (extra ?? 0));
    expect(s.commands("recovery_put").length).toBe(asked ? 1 : 0);
    expect(s.folder.snapshots.has("own")).toBe(own);
    expect(s.session.getState().lastAutosave === null).toBe(!own);
    expect(s.ai.documentReplaced).toHaveBeenCalledTimes(ai ? 1 : 0);
    expect(s.commands("recent_list").length).toBe(reread ? 1 : 0);
    expect(s.errors).toEqual([]);
  });
});

describe("a deck's reply read in parts", () => {
  it("goes through the session like any reply, which takes note of it", async () => {
    const ai = { documentReplaced: vi.fn() };
    const reply = { ok: { type: "presentation", presentation: {}, envelope: { revision: 7, dirty: false } } };
    const early = vi.fn();
    const host = {
      ai,
      dispatch: () => Promise.resolve({}),
      dispatchDeck: (_request: object, tell: (deck: never) => void) => {
        tell({} as never);
        return Promise.resolve(reply);
      },
    };
    const session = new DocumentSession(host, { translate, docId: "own", window: null, locks: null });
    await expect(session.backend.dispatchDeck?.({ type: "newPresentation" }, early)).resolves.toBe(reply);
    expect(early).toHaveBeenCalledTimes(1);
    expect(ai.documentReplaced).toHaveBeenCalledTimes(1);
    // A host without it gives none through the session either.
    const plain = new DocumentSession({ dispatch: host.dispatch }, { translate, window: null, locks: null });
    expect(Reflect.get(plain.backend, "dispatchDeck")).toBeUndefined();
  });
});

describe("autosave", () => {
  it.each([
    { what: "no storage", storage: false, dirty: true, force: false, stored: false, asked: 0 },
    { what: "copies off", off: true, dirty: true, force: false, stored: false, asked: 0 },
    { what: "a clean document", dirty: false, force: false, stored: false, asked: 0 },
    { what: "the stored revision", dirty: true, again: true, force: false, stored: false, asked: 1 },
    { what: "the stored revision, forced", dirty: true, again: true, force: true, stored: true, asked: 2 },
    { what: "a clean document, forced", dirty: false, force: true, stored: true, asked: 1 },
  ])("$what", async ({ storage, off, dirty, again, force, stored, asked }) => {
    if (off) localStorage.setItem("velkora.keepAutosave", "off");
    const s = sessionOn({ storage: storage !== false });
    s.session.observe({ type: "apply" }, patch(1, dirty));
    if (again) await s.session.autosave();
    await expect(s.session.autosave(force)).resolves.toBe(stored);
    expect(s.snapshotsAsked()).toBe(asked);
  });

  it("leaves the snapshot's text to a storage that takes the document from the engine itself", async () => {
    const s = sessionOn();
    const headers: unknown[] = [];
    const storage = { ...s.folder.storage(), putDocumentRecovery: (header: unknown) => (headers.push(header), Promise.resolve()) };
    const sent: string[] = [];
    const session = new DocumentSession(
      {
        storage,
        dispatch: (request: object) => (sent.push((request as { type: string }).type), Promise.resolve(docState(4, true, "Talk.pptx"))),
      },
      { translate, docId: "own", window: null, locks: null, now: () => t0 },
    );
    session.observe({ type: "apply" }, patch(4, true));
    await expect(session.autosave()).resolves.toBe(true);
    expect(sent).toEqual(["documentState"]);
    expect(headers).toEqual([{ id: "own", name: "Talk.pptx", savedAt: t0, revision: 4 }]);
    expect(s.folder.snapshots.has("own")).toBe(false);
  });

  it("removes its stored snapshot when the engine's snapshot is clean, and stores again later", async () => {
    const s = sessionOn();
    s.session.observe({ type: "apply" }, patch(1, true));
    await s.session.autosave();
    expect(s.folder.snapshots.get("own")).toMatchObject({ id: "own", name: "Talk.pptx", savedAt: t0, revision: 1, json: '{"rev":1}' });
    // Undone back to the saved state: the reply said dirty, the snapshot says clean.
    s.engine.snap = { revision: 2, dirty: false, name: "Talk.pptx" };
    s.session.observe({ type: "apply" }, patch(2, true));
    await expect(s.session.autosave()).resolves.toBe(false);
    expect(s.folder.snapshots.has("own")).toBe(false);
    s.engine.snap = { revision: 3, dirty: true, name: null };
    s.session.observe({ type: "apply" }, patch(3, true));
    await expect(s.session.autosave()).resolves.toBe(true);
    expect(s.folder.snapshots.get("own")).toMatchObject({ name: null, revision: 3 });
  });

  it.each([
    { what: "an engine error", reply: { err: { code: "busy", message: "not now" } }, message: "recoverySnapshot failed: busy: not now" },
    { what: "another reply", reply: { ok: { type: "patch" } }, message: "recoverySnapshot failed: bad reply" },
    { what: "no object", reply: "?", message: "recoverySnapshot failed: bad reply" },
  ])("reports a snapshot that fails with $what", async ({ reply, message }) => {
    const s = sessionOn();
    const session = new DocumentSession(
      { storage: s.folder.storage(), dispatch: () => Promise.resolve(reply) },
      { translate, docId: "own", window: null, locks: null },
    );
    const errors: string[] = [];
    session.attach({ ...s.adapter, onError: (e) => errors.push((e as Error).message) });
    await expect(session.snapshot()).rejects.toThrow(message);
    session.observe({ type: "apply" }, patch(1, true));
    await expect(session.autosave()).resolves.toBe(false);
    expect(errors).toEqual([message]);
    expect(s.folder.snapshots.size).toBe(0);
  });

  it("reports a failed step, keeps its state and still runs the next", async () => {
    const s = sessionOn();
    s.folder.failing.set("recovery_put", new Error("disk full"));
    s.folder.snapshots.set("old", snapshotOf("old", t0 - 1000));
    s.session.observe({ type: "apply" }, patch(1, true));
    const first = s.session.autosave();
    const second = s.session.refresh();
    await expect(first).resolves.toBe(false);
    await second;
    expect(s.errors).toEqual(["disk full"]);
    expect(s.session.getState()).toMatchObject({ lastAutosave: null, recoveries: [{ id: "old" }] });
    // Nothing counts as stored: the next tick tries again.
    s.folder.failing.delete("recovery_put");
    await expect(s.session.autosave()).resolves.toBe(true);
  });
});

describe("keeping autosave copies", () => {
  it.each([
    { stored: "off", keep: false },
    { stored: "on", keep: true },
    { stored: "", keep: true },
    { stored: null, keep: true },
    { stored: "throws", keep: true },
  ])("with the setting $stored the session keeps copies: $keep", ({ stored, keep }) => {
    if (stored === "throws") {
      vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
        throw new Error("denied");
      });
    } else if (stored !== null) localStorage.setItem("velkora.keepAutosave", stored);
    expect(sessionOn().session.getState().keepAutosave).toBe(keep);
  });

  it("turned off removes every snapshot and stops storing; turned on stores at the next new revision", async () => {
    const s = sessionOn();
    s.folder.snapshots.set("old", snapshotOf("old", t0 - 1000));
    s.session.observe({ type: "apply" }, patch(1, true));
    await s.session.autosave();
    await s.session.refresh();
    s.session.setKeepAutosave(false);
    await s.session.idle();
    expect(localStorage.getItem("velkora.keepAutosave")).toBe("off");
    expect([...s.folder.snapshots.keys()]).toEqual([]);
    expect(s.session.getState()).toMatchObject({ keepAutosave: false, recoveries: [], lastAutosave: null });
    await expect(s.session.autosave()).resolves.toBe(false);
    s.session.setKeepAutosave(true);
    expect(localStorage.getItem("velkora.keepAutosave")).toBeNull();
    // The revision seen last was never stored while copies were off.
    await expect(s.session.autosave()).resolves.toBe(true);
  });

  it("clearing local data removes every snapshot and empties the lists in the page only", async () => {
    const s = sessionOn();
    s.folder.record("/docs/a.pptx");
    s.folder.snapshots.set("old", snapshotOf("old", t0 - 1000));
    await s.session.refresh();
    s.session.clearLocalData();
    await s.session.idle();
    expect(s.folder.snapshots.size).toBe(0);
    expect(s.session.getState()).toMatchObject({ recent: [], recoveries: [], lastAutosave: null });
    await s.session.refresh();
    expect(s.session.getState().recent.map((e) => e.name)).toEqual(["a.pptx"]);
  });
});

describe("refreshing the lists", () => {
  const held = (names: string[]): LockFacility => ({
    request: () => new Promise(() => undefined),
    query: () => Promise.resolve({ held: names.map((name) => ({ name })) }),
  });

  it("offers snapshots up to exactly 7 days old, removes older ones and skips its own and live ones", async () => {
    const s = sessionOn({ locks: held(["velkora-session-live", "unrelated"]) });
    const cutoff = t0 - maxSnapshotAgeMs;
    for (const entry of [
      snapshotOf("own", cutoff - 5),
      snapshotOf("live", cutoff - 5),
      snapshotOf("exact", cutoff),
      snapshotOf("older", cutoff - 1),
      snapshotOf("fresh", t0 - 10, null),
    ])
      s.folder.snapshots.set(entry.id, entry);
    s.folder.record("/docs/a.pptx");
    await s.session.refresh();
    expect(s.session.getState().recoveries).toEqual([
      { id: "fresh", name: null, savedAt: t0 - 10, revision: 3 },
      { id: "exact", name: "exact.pptx", savedAt: cutoff, revision: 3 },
    ]);
    expect([...s.folder.snapshots.keys()].sort()).toEqual(["exact", "fresh", "live", "own"]);
    expect(s.session.getState().recent.map((e) => e.path)).toEqual(["/docs/a.pptx"]);
  });

  it("counts every snapshot as abandoned when the locks cannot be listed", async () => {
    const s = sessionOn({ locks: { request: () => new Promise(() => undefined), query: () => Promise.reject(new Error("no")) } });
    s.folder.snapshots.set("live", snapshotOf("live", t0 - 5));
    await s.session.refresh();
    expect(s.session.getState().recoveries.map((e) => e.id)).toEqual(["live"]);
    expect(s.errors).toEqual([]);
  });
});

describe("restoring and discarding", () => {
  async function offered(ids: string[], options: Setup = {}) {
    const s = sessionOn(options);
    ids.forEach((id, i) => s.folder.snapshots.set(id, snapshotOf(id, t0 - 1000 * (i + 1))));
    await s.session.refresh();
    s.folder.calls.length = 0;
    return s;
  }

  it("opens the snapshot, stores it under this window's id and only then removes the old one", async () => {
    const s = await offered(["a", "b"]);
    const restore = vi.spyOn(s.adapter, "restore");
    await expect(s.session.restore("a")).resolves.toBe(true);
    await s.session.idle();
    expect(restore).toHaveBeenCalledWith('{"from":"a"}', "a.pptx");
    expect(s.folder.calls.map((c) => c.cmd)).toEqual(["recovery_get", "recovery_put", "recovery_remove"]);
    expect(s.commands("recovery_remove")).toEqual(["a"]);
    expect([...s.folder.snapshots.keys()].sort()).toEqual(["b", "own"]);
    expect(s.session.getState().recoveries.map((e) => e.id)).toEqual(["b"]);
  });

  it("keeps the old snapshot while the fresh one could not be stored, until a later one is", async () => {
    const s = await offered(["a"]);
    s.folder.failing.set("recovery_put", new Error("disk full"));
    await expect(s.session.restore("a")).resolves.toBe(true);
    await s.session.idle();
    expect(s.errors).toEqual(["disk full"]);
    expect([...s.folder.snapshots.keys()]).toEqual(["a"]);
    // Not offered again in this window, which holds its work now.
    await s.session.refresh();
    expect(s.session.getState().recoveries).toEqual([]);
    s.folder.failing.delete("recovery_put");
    s.engine.snap = { revision: 10, dirty: true, name: "a.pptx" };
    s.session.observe({ type: "apply" }, patch(10, true));
    await expect(s.session.autosave()).resolves.toBe(true);
    await s.session.idle();
    expect([...s.folder.snapshots.keys()]).toEqual(["own"]);
  });

  it("removes the old snapshot at once when copies are off", async () => {
    const s = await offered(["a"]);
    s.session.setKeepAutosave(false);
    await s.session.idle();
    s.folder.snapshots.set("a", snapshotOf("a", t0 - 1000));
    await expect(s.session.restore("a")).resolves.toBe(true);
    await s.session.idle();
    expect(s.folder.snapshots.size).toBe(0);
    expect(s.commands("recovery_put")).toEqual([]);
  });

  it.each([
    {
      what: "a vanished snapshot",
      prepare: (f: DataFolder) => f.snapshots.delete("a"),
      errors: ["This recovered document is no longer available."],
    },
    { what: "a failed read", prepare: (f: DataFolder) => f.failing.set("recovery_get", new Error("unreadable")), errors: ["unreadable"] },
  ])("drops $what from the banner and opens nothing", async ({ prepare, errors }) => {
    const s = await offered(["a", "b"]);
    const restore = vi.spyOn(s.adapter, "restore");
    prepare(s.folder);
    await expect(s.session.restore("a")).resolves.toBe(false);
    expect(restore).not.toHaveBeenCalled();
    expect(s.errors).toEqual(errors);
    expect(s.session.getState().recoveries.map((e) => e.id)).toEqual(["b"]);
  });

  it.each([
    { what: "declined", adapter: { confirmReplace: () => Promise.resolve(false) }, errors: [], read: false },
    {
      what: "asked with a failure",
      adapter: { confirmReplace: () => Promise.reject(new Error("no prompt")) },
      errors: ["no prompt"],
      read: false,
    },
    { what: "not restored", adapter: { restore: () => Promise.resolve(false) }, errors: [], read: true },
    { what: "failing to restore", adapter: { restore: () => Promise.reject(new Error("not a deck")) }, errors: ["not a deck"], read: true },
  ])("keeps the document and the entry when $what", async ({ adapter, errors, read }) => {
    const s = await offered(["a"], { adapter });
    await expect(s.session.restore("a")).resolves.toBe(false);
    await s.session.idle();
    expect(s.errors).toEqual(errors);
    expect(s.commands("recovery_get")).toEqual(read ? ["a"] : []);
    expect(s.folder.snapshots.has("a")).toBe(true);
    expect(s.session.getState().recoveries.map((e) => e.id)).toEqual(["a"]);
  });

  it("fails to restore before it is attached", async () => {
    const folder = new DataFolder();
    folder.snapshots.set("a", snapshotOf("a", t0));
    const session = new DocumentSession(
      { storage: folder.storage(), dispatch: () => Promise.resolve({}) },
      { translate, window: null, locks: null },
    );
    await expect(session.restore("a")).rejects.toThrow("DocumentSession.attach() was not called");
  });

  it("discards one snapshot, or every one listed", async () => {
    const s = await offered(["a", "b", "c"]);
    await s.session.discard("b");
    expect(s.session.getState().recoveries.map((e) => e.id)).toEqual(["a", "c"]);
    await s.session.discardAll();
    expect(s.session.getState().recoveries).toEqual([]);
    expect(s.commands("recovery_remove")).toEqual(["b", "a", "c"]);
    expect(s.folder.snapshots.size).toBe(0);
  });
});

describe("opening a recent file", () => {
  it("opens what the shell gives, nothing when it opened the file elsewhere, and re-reads the list after a failure", async () => {
    const s = sessionOn();
    s.folder.files.set("/docs/a.pptx", "UEs=");
    s.folder.record("/docs/gone.pptx");
    s.folder.record("/docs/a.pptx");
    await s.session.refresh();
    await expect(s.session.openRecent({ name: "a.pptx", path: "/docs/a.pptx" })).resolves.toBe(true);
    expect(s.adapter.openFile).toHaveBeenCalledWith({ name: "a.pptx", bytesBase64: "UEs=" });
    await expect(s.session.openRecent({ name: "gone.pptx", path: "/docs/gone.pptx" })).resolves.toBe(false);
    await s.session.idle();
    expect(s.errors).toEqual(["could not read /docs/gone.pptx: No such file or directory"]);
    // Told under the name it was asked for, so that the editor can say which file did not open.
    const failure = vi.mocked(s.adapter.onError).mock.calls[0]?.[0];
    expect(failure).toBeInstanceOf(OpenFailure);
    expect((failure as OpenFailure).fileName).toBe("gone.pptx");
    expect(s.session.getState().recent.map((e) => e.name)).toEqual(["a.pptx"]);
    await expect(s.session.openRecent({ name: "x", path: "/x", remote: { connectionId: "c", path: "/x" } })).resolves.toBe(false);

    const busy = new DataFolder();
    const elsewhere = new DocumentSession(
      { storage: busy.storage(() => null), dispatch: () => Promise.resolve({}) },
      { translate, window: null, locks: null },
    );
    elsewhere.attach(s.adapter);
    await expect(elsewhere.openRecent({ name: "a.pptx", path: "/docs/a.pptx" })).resolves.toBe(false);
    expect(s.adapter.openFile).toHaveBeenCalledTimes(1);
  });
});

describe("the session's life in the window", () => {
  function fakeWindow() {
    const target = new EventTarget();
    const win = Object.assign(target, { document: { visibilityState: "visible" } });
    const show = (state: string) => {
      win.document.visibilityState = state;
      target.dispatchEvent(new Event("visibilitychange"));
    };
    return { win: win as unknown as SessionWindow, show, hide: () => target.dispatchEvent(new Event("pagehide")) };
  }

  it("autosaves on the timer and when hidden, opens launch documents when shown, and lets go at its stop", async () => {
    vi.useFakeTimers();
    const page = fakeWindow();
    const requests: string[] = [];
    let released = false;
    const locks: LockFacility = {
      request: (name, _options, granted) => {
        requests.push(name);
        return granted().then(() => (released = true));
      },
      query: () => Promise.resolve({ held: [] }),
    };
    const s = sessionOn();
    let listener: (() => void) | undefined;
    const takes: boolean[] = [];
    const session = new DocumentSession(
      {
        storage: s.folder.storage(),
        dispatch: (request) => s.session.backend.dispatch(request),
        launchDocuments: {
          pending: () => Promise.resolve(false),
          take: (open) => {
            takes.push(open);
            return Promise.resolve({ file: null, notOpened: [], unsupported: [] });
          },
          subscribe: (l) => {
            listener = l;
            return () => (listener = undefined);
          },
        },
      },
      { translate, docId: "win", window: page.win, locks },
    );
    session.attach(s.adapter);
    await session.start();
    expect(requests).toEqual(["velkora-session-win"]);
    expect(takes).toEqual([false]);
    session.observe({ type: "apply" }, patch(1, true));
    await vi.advanceTimersByTimeAsync(29_999);
    expect(s.folder.snapshots.has("win")).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await session.idle();
    expect(s.folder.snapshots.get("win")?.revision).toBe(1);
    // Hidden at a new revision: stored at once; shown again or told by the shell: the queue is asked.
    s.engine.snap = { revision: 2, dirty: true, name: "Talk.pptx" };
    session.observe({ type: "apply" }, patch(2, true));
    page.show("hidden");
    await session.idle();
    expect(s.folder.snapshots.get("win")?.revision).toBe(2);
    page.show("visible");
    listener?.();
    await vi.waitFor(() => expect(takes).toEqual([false, false, false]));
    // Closing a dirty page keeps its snapshot, a clean one removes it.
    page.hide();
    await session.idle();
    expect(s.folder.snapshots.has("win")).toBe(true);
    session.observe({ type: "documentState" }, docState(3, false));
    page.hide();
    await session.idle();
    expect(s.folder.snapshots.has("win")).toBe(false);
    expect(released).toBe(false);
    session.stop();
    await vi.advanceTimersByTimeAsync(0);
    expect([released, listener]).toEqual([true, undefined]);
    session.observe({ type: "apply" }, patch(4, true));
    page.show("hidden");
    page.show("visible");
    await vi.advanceTimersByTimeAsync(60_000);
    expect(takes.length).toBe(3);
    expect(s.folder.snapshots.has("win")).toBe(false);
  });
});

describe("the window's recovery id", () => {
  it.each([
    {
      what: "a UUID where the platform has one",
      source: { randomUUID: () => "6f1c2b0e-0000-4000-8000-000000000000" },
      wanted: /^6f1c2b0e-/,
    },
    {
      what: "time and random letters otherwise",
      source: { getRandomValues: (b: Uint8Array<ArrayBuffer>) => b.fill(37) },
      wanted: new RegExp(`^d${(1_800_000_000_000).toString(36)}11111111$`),
    },
  ])("is $what", ({ source, wanted }) => {
    const id = newDocId(source, 1_800_000_000_000);
    expect(id).toMatch(wanted);
    expect(id).toMatch(docIdPattern);
  });
});

describe("remote files", () => {
  /** A session with one connection "Work" on a scripted server holding /Talks/Deck.pptx. */
  async function remoteSession(adapterOver: Partial<SessionAdapter> = {}) {
    const server = scriptedPlatform();
    const connectors = new ConnectionManager({ platform: server.platform, translate });
    await connectors.load();
    const record = await connectors.saveConnection({
      name: "Work",
      baseUrl: "https://dav.example.com",
      auth: { kind: "basic", username: "ann", password: "pw" },
      rootPath: "/",
      allowHttp: false,
      rememberPassword: false,
    });
    server.put("/Talks/Deck.pptx", new Uint8Array([1, 2]));
    const folder = new DataFolder();
    let now = t0;
    folder.now = () => now;
    const sent: object[] = [];
    const host = {
      storage: folder.storage(),
      connectors,
      dispatch: (request: object) => {
        sent.push(request);
        const type = (request as { type: string }).type;
        if (type === "markSaved") return Promise.resolve({ ok: { type, dirty: false, name: (request as { name: string }).name } });
        return Promise.resolve({ ok: { type: "presentation", envelope: { revision: 1, dirty: false } } });
      },
    };
    const session = new DocumentSession(host, { translate, now: () => now, window: null, locks: null });
    const errors: unknown[] = [];
    session.attach({
      restore: () => Promise.resolve(false),
      openFile: async (file) => {
        await session.backend.dispatch({ type: "openPptx", name: file.name, bytesBase64: file.bytesBase64 });
        return true;
      },
      // The editor's save: the host offers the bytes to the connections first, then marks the save.
      saveAs: async (name) => {
        const saved = await connectors.trySave(name, "CQk=");
        if (!saved) return false;
        await session.backend.dispatch({ type: "markSaved", name: saved.name });
        return true;
      },
      onError: (error) => errors.push(error),
      ...adapterOver,
    });
    return { server, connectors, record, folder, session, sent, errors, tick: (ms: number) => (now += ms) };
  }

  it("opens a file bound to where it came from and lists it among the recent files", async () => {
    const r = await remoteSession();
    r.folder.record("/docs/old.pptx");
    r.tick(10);
    await expect(r.session.openRemote(r.record.id, "/Talks/Deck.pptx")).resolves.toBe(true);
    expect(r.sent).toContainEqual({ type: "openPptx", name: "Deck.pptx", bytesBase64: "AQI=" });
    expect(r.connectors.getState().location).toEqual({ connectionId: r.record.id, path: "/Talks/Deck.pptx", etag: '"e1"' });
    await r.session.refresh();
    expect(r.session.getState().recent.map((e) => e.remote?.path ?? e.path)).toEqual(["/Talks/Deck.pptx", "/docs/old.pptx"]);
  });

  it("saves to a connection's folder and is bound to the written file", async () => {
    const r = await remoteSession();
    expect(r.session.canSaveRemote()).toBe(true);
    await expect(r.session.saveRemote(r.record.id, "/Talks/New.pptx")).resolves.toBe(true);
    expect(r.server.calls.at(-1)).toBe("write /Talks/New.pptx - -");
    expect(r.connectors.getState().location?.path).toBe("/Talks/New.pptx");
    await r.session.idle();
    expect(r.session.getState().recent[0]?.remote).toEqual({ connectionId: r.record.id, path: "/Talks/New.pptx" });
  });

  it("shows why a file did not open, and asks before replacing the document", async () => {
    const r = await remoteSession();
    await expect(r.session.openRemote(r.record.id, "/Talks/Nope.pptx")).resolves.toBe(false);
    expect(r.connectors.getState().notice?.text).toBe("“Nope.pptx” could not be opened: The file or folder was not found on the server.");
    const declined = await remoteSession({ confirmReplace: () => Promise.resolve(false) });
    await expect(declined.session.openRemote(declined.record.id, "/Talks/Deck.pptx")).resolves.toBe(false);
    expect(declined.server.calls.filter((c) => c.startsWith("read"))).toEqual([]);
  });

  it("merges at most ten entries, newest first, local and remote mixed; a removed connection's leave", async () => {
    const r = await remoteSession();
    for (let i = 0; i < 8; i++) {
      r.tick(2);
      r.folder.record(`/docs/local${i}.pptx`);
      await r.connectors.rememberRecent({ connectionId: r.record.id, path: `/r${i}.pptx` }, `r${i}.pptx`, t0 + 2 * i + 3);
    }
    await r.session.refresh();
    const recent = r.session.getState().recent;
    expect(recent).toHaveLength(10);
    expect(recent.slice(0, 4).map((e) => e.name)).toEqual(["r7.pptx", "local7.pptx", "r6.pptx", "local6.pptx"]);
    await r.connectors.removeConnection(r.record.id);
    expect(r.session.getState().recent.map((e) => e.name)).toEqual([...Array(8).keys()].reverse().map((i) => `local${i}.pptx`));
  });
});
