// The manager on the shell's own remote-storage commands over a real WebDAV server (the connector
// relay); a small scripted platform gives the failures a real server does not on demand.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { Catalogs } from "../i18n/catalogs";
import english from "../../locales/common/en.json";
import { ConnectionManager, errorNoticeMs, infoNoticeMs, type ConnectionInput } from "./ConnectionManager";
import { ConnectorRelay } from "../../../test/fake-shell/connector-relay";
import { scriptedPlatform } from "../../../test/fake-shell/scriptedConnectors";
import { desktopConnectorPlatform, toBase64 } from "./desktop";
import { ConnectorError, ConflictError } from "./errors";
import { emptyConnectorData } from "./document";

const catalogs = new Catalogs({ en: english as Record<string, string> });
const translate = (key: string, params?: Record<string, string | number>) => catalogs.translate("en", key, params);

let relay: ConnectorRelay;
beforeAll(async () => {
  relay = await ConnectorRelay.start();
});
afterAll(() => relay.close());
// Each case starts with no connections and a folder of its own on the server.
let folder = "";
let cases = 0;
beforeEach(async () => {
  await relay.invoke("connector_store_save", { json: "null" });
  relay.calls.splice(0);
  folder = `/case${++cases}`;
});

const input = (over: Partial<ConnectionInput> = {}): ConnectionInput => ({
  name: "Work",
  baseUrl: relay.server.https,
  auth: { kind: "basic", username: relay.server.username, password: relay.server.password },
  rootPath: "",
  allowHttp: false,
  rememberPassword: false,
  ...over,
});

function newManager() {
  return new ConnectionManager({ platform: desktopConnectorPlatform(relay, ".pptx"), translate, origin: "velkora://app" });
}

async function setUp() {
  const manager = newManager();
  await manager.load();
  const record = await manager.saveConnection(input());
  const path = `${folder}/Deck.pptx`;
  await relay.put(path, new Uint8Array([1]));
  const read = await manager.run(record.id, (p) => p.read(path));
  manager.bind({ connectionId: record.id, path, etag: read.etag });
  return { manager, record, path, etag: read.etag };
}

const calls = (cmd: string) => relay.calls.filter((c) => c.cmd === cmd);
const bytes = toBase64(new Uint8Array([9, 9]));

afterEach(() => vi.useRealTimers());

describe("ConnectionManager saves", () => {
  it("writes a bound document back with the etag it read", async () => {
    const { manager, path, etag } = await setUp();
    expect(etag).toMatch(/^(W\/)?"/);
    expect(await manager.trySave("Deck.pptx", bytes)).toEqual({ name: "Deck.pptx" });
    const written = calls("connector_write");
    expect(written.map((c) => [c.args?.["path"], c.args?.["ifMatch"], c.args?.["ifNoneMatch"]])).toEqual([[path, etag, false]]);
    expect(manager.getState().location?.etag).toBe((written[0]?.reply as { ok: string }).ok);
    expect([...(await relay.get(path)).bytes]).toEqual([9, 9]);
    expect(await manager.trySave("Deck.pptx", bytes, { saveAs: true })).toBeUndefined();
  });

  it.each([
    ["overwrite", { name: "Deck.pptx" }, "Deck.pptx", null, [9, 9]],
    ["copy", { name: "Deck (copy).pptx" }, "Deck (copy).pptx", "Saved as “Deck (copy).pptx” on Work.", [2, 2, 2]],
    ["cancel", false, "Deck.pptx", null, [2, 2, 2]],
  ] as const)("answers a stale write with %s", async (answer, result, bound, notice, kept) => {
    const { manager, path } = await setUp();
    await relay.put(path, new Uint8Array([2, 2, 2]));
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt).toEqual({ kind: "conflict", name: "Deck.pptx", connection: "Work" }));
    expect(calls("connector_write").map((c) => c.reply)).toEqual([{ err: expect.objectContaining({ kind: "conflict", status: 412 }) }]);
    manager.answer(answer);
    expect(await saving).toEqual(result);
    expect(manager.getState().prompt).toBeNull();
    expect(manager.getState().location?.path).toBe(`${folder}/${bound}`);
    expect(manager.getState().notice?.text ?? null).toBe(notice);
    expect([...(await relay.get(path)).bytes]).toEqual(kept);
  });

  it("takes the next copy name when the first is taken, written only where nothing is", async () => {
    const { manager, path } = await setUp();
    await relay.put(`${folder}/Deck (copy).pptx`, new Uint8Array([3]));
    await relay.put(path, new Uint8Array([2, 2, 2]));
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt).not.toBeNull());
    manager.answer("copy");
    expect(await saving).toEqual({ name: "Deck (copy) (copy).pptx" });
    expect(calls("connector_write").at(-1)?.args).toMatchObject({ path: `${folder}/Deck (copy) (copy).pptx`, ifNoneMatch: true });
    expect([...(await relay.get(`${folder}/Deck (copy).pptx`)).bytes]).toEqual([3]);
  });

  it("re-opens the server's version on reload", async () => {
    const { manager, path } = await setUp();
    const reopen = vi.fn(() => Promise.resolve(true));
    manager.setReopen(reopen);
    await relay.put(path, new Uint8Array([2, 2, 2]));
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt).not.toBeNull());
    manager.answer("reload");
    expect(await saving).toBe(false);
    await vi.waitFor(() => expect(reopen).toHaveBeenCalled());
    const reread = (calls("connector_read").at(-1)?.reply as { ok: { etag: string } }).ok.etag;
    expect(reopen).toHaveBeenCalledWith(
      { name: "Deck.pptx", bytesBase64: toBase64(new Uint8Array([2, 2, 2])) },
      expect.objectContaining({ path, etag: reread }),
    );
  });

  it("asks for a password, and a cancelled question saves nothing and shows no notice", async () => {
    const manager = newManager();
    await manager.load();
    const record = await manager.saveConnection(input({ auth: { kind: "basic", username: relay.server.username, password: "" } }));
    manager.bind({ connectionId: record.id, path: `${folder}/Deck.pptx`, etag: null });
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt?.kind).toBe("password"));
    manager.answer();
    expect(await saving).toBe(false);
    expect(manager.getState().notice).toBeNull();
    expect(calls("connector_write")).toEqual([]);
  });

  it("forgets a remembered password on 401 and asks again; remember stores it", async () => {
    const manager = newManager();
    await manager.load();
    const record = await manager.saveConnection(
      input({ rememberPassword: true, auth: { kind: "basic", username: relay.server.username, password: "wrong" } }),
    );
    expect(calls("connector_secret_set").map((c) => c.args)).toEqual([{ id: record.id, secret: "wrong" }]);
    await expect(manager.list(record.id, "/")).rejects.toMatchObject({ kind: "auth", status: 401 });
    expect(await relay.invoke("connector_secret_get", { id: record.id })).toBeNull();
    const listing = manager.list(record.id, "/");
    await vi.waitFor(() => expect(manager.getState().prompt?.kind).toBe("password"));
    manager.answer({ secret: relay.server.password, remember: true });
    expect((await listing).length).toBeGreaterThan(0);
    expect(await relay.invoke("connector_secret_get", { id: record.id })).toBe(relay.server.password);
    const stored = await relay.invoke<string>("connector_store_load", {});
    expect(stored).toContain(record.id);
    expect(stored).not.toContain(relay.server.password);
    expect(stored).not.toContain("wrong");
  });
});

describe("ConnectionManager connections and recent files", () => {
  it("removing the bound connection unbinds the document and drops its recent entries", async () => {
    const { manager, record, path } = await setUp();
    await manager.rememberRecent({ connectionId: record.id, path }, "Deck.pptx", 1);
    expect(manager.decorateTitle("Deck.pptx – Velkora Prisk")).toBe("Deck.pptx – Work – Velkora Prisk");
    await manager.removeConnection(record.id);
    expect(manager.getState().location).toBeNull();
    expect(manager.getState().recent).toEqual([]);
    expect(manager.decorateTitle("Deck.pptx – Velkora Prisk")).toBe("Deck.pptx – Velkora Prisk");
  });

  it("keeps 30 recent entries, newest first, one per path, only presentations", async () => {
    const { manager, record } = await setUp();
    for (let i = 0; i < 35; i++) await manager.rememberRecent({ connectionId: record.id, path: `/f${i % 32}.pptx` }, `f${i % 32}.pptx`, i);
    await manager.rememberRecent({ connectionId: record.id, path: "/notes.txt" }, "notes.txt", 99);
    const recent = manager.getState().recent;
    expect(recent).toHaveLength(29);
    expect(recent.slice(0, 3).map((r) => r.path)).toEqual(["/f2.pptx", "/f1.pptx", "/f0.pptx"]);
    expect(new Set(recent.map((r) => r.path)).size).toBe(recent.length);
  });

  it.each([
    ["error", errorNoticeMs],
    ["info", infoNoticeMs],
  ] as const)("an %s notice stays %i ms", (tone, ms) => {
    vi.useFakeTimers();
    const manager = new ConnectionManager({ platform: scriptedPlatform().platform, translate });
    manager.notify(tone, "hello");
    vi.advanceTimersByTime(ms - 1);
    expect(manager.getState().notice?.text).toBe("hello");
    vi.advanceTimersByTime(1);
    expect(manager.getState().notice).toBeNull();
  });

  it("titles and describes", () => {
    const manager = new ConnectionManager({ platform: scriptedPlatform().platform, translate, origin: "velkora://app" });
    expect(manager.describe(new ConflictError())).toBe("The file was changed on the server, or the name is already taken.");
    expect(manager.describe(new Error("timed out"))).toBe("The server could not be reached (timed out).");
    expect(manager.describe(new ConnectorError("invalid", 'invalid path "/a/../b"'))).toBe(
      'The server reported an error: invalid path "/a/../b"',
    );
    expect(manager.describe({ kind: "storage", status: null, message: "keyring locked" })).toBe(
      "The server reported an error: keyring locked",
    );
  });

  it("a failed load shows an error notice and goes on with no connections", async () => {
    const server = scriptedPlatform();
    const platform = {
      ...server.platform,
      store: { ...server.platform.store, load: () => Promise.reject({ kind: "storage", status: null, message: "disk full" }) },
    };
    const manager = new ConnectionManager({ platform, translate });
    await manager.load();
    expect(manager.getState()).toMatchObject({
      loaded: true,
      connections: [],
      notice: { tone: "error", text: "The server reported an error: disk full" },
    });
    expect(emptyConnectorData().connections).toEqual([]);
  });

  it("a keyring that throws keeps the connection and says so", async () => {
    const server = scriptedPlatform();
    const platform = { ...server.platform, store: { ...server.platform.store, setSecret: () => Promise.reject(new Error("no keyring")) } };
    const manager = new ConnectionManager({ platform, translate });
    await manager.load();
    await manager.saveConnection(input({ rememberPassword: true }));
    expect(manager.getState().connections).toHaveLength(1);
    expect(manager.getState().notice?.text).toBe(
      "The password could not be stored in the system keyring (no keyring); you will be asked again next time.",
    );
  });
});
