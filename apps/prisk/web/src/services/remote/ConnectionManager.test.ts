import { afterEach, describe, expect, it, vi } from "vitest";
import { Catalogs } from "../i18n/catalogs";
import english from "../../locales/common/en.json";
import { ConnectionManager, errorNoticeMs, infoNoticeMs, type ConnectionInput } from "./ConnectionManager";
import { scriptedPlatform } from "../../../test/fake-shell/scriptedConnectors";
import { toBase64 } from "./desktop";
import { ConnectorError, ConflictError } from "./errors";
import { emptyConnectorData } from "./document";

const catalogs = new Catalogs({ en: english as Record<string, string> });
const translate = (key: string, params?: Record<string, string | number>) => catalogs.translate("en", key, params);

const input = (over: Partial<ConnectionInput> = {}): ConnectionInput => ({
  name: "Work",
  baseUrl: "https://dav.example.com/",
  auth: { kind: "basic", username: "ann", password: "pw" },
  rootPath: "",
  allowHttp: false,
  rememberPassword: false,
  ...over,
});

async function setUp() {
  const server = scriptedPlatform();
  const manager = new ConnectionManager({ platform: server.platform, translate, origin: "velkora://app" });
  await manager.load();
  const record = await manager.saveConnection(input());
  server.put("/Talks/Deck.pptx", new Uint8Array([1]));
  const read = await manager.run(record.id, (p) => p.read("/Talks/Deck.pptx"));
  manager.bind({ connectionId: record.id, path: "/Talks/Deck.pptx", etag: read.etag });
  return { server, manager, record };
}

const bytes = toBase64(new Uint8Array([9, 9]));

afterEach(() => vi.useRealTimers());

describe("ConnectionManager saves", () => {
  it("writes a bound document back with the etag it read", async () => {
    const { server, manager } = await setUp();
    expect(await manager.trySave("Deck.pptx", bytes)).toEqual({ name: "Deck.pptx" });
    expect(server.calls.at(-1)).toBe('write /Talks/Deck.pptx "e1" -');
    expect(manager.getState().location?.etag).toBe('"e2"');
    expect(await manager.trySave("Deck.pptx", bytes, { saveAs: true })).toBeUndefined();
  });

  it.each([
    ["overwrite", { name: "Deck.pptx" }, "/Talks/Deck.pptx", null],
    ["copy", { name: "Deck (copy).pptx" }, "/Talks/Deck (copy).pptx", "Saved as “Deck (copy).pptx” on Work."],
    ["cancel", false, "/Talks/Deck.pptx", null],
  ] as const)("answers a stale write with %s", async (answer, result, bound, notice) => {
    const { server, manager } = await setUp();
    server.put("/Talks/Deck.pptx", new Uint8Array([2]));
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt).toEqual({ kind: "conflict", name: "Deck.pptx", connection: "Work" }));
    manager.answer(answer);
    expect(await saving).toEqual(result);
    expect(manager.getState().prompt).toBeNull();
    expect(manager.getState().location?.path).toBe(bound);
    expect(manager.getState().notice?.text ?? null).toBe(notice);
    if (answer === "cancel") expect(server.files.get("/Talks/Deck.pptx")?.bytes).toEqual(new Uint8Array([2]));
  });

  it("takes the next copy name when the first is taken, written only where nothing is", async () => {
    const { server, manager } = await setUp();
    server.put("/Talks/Deck (copy).pptx", new Uint8Array([3]));
    server.put("/Talks/Deck.pptx", new Uint8Array([2]));
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt).not.toBeNull());
    manager.answer("copy");
    expect(await saving).toEqual({ name: "Deck (copy) (copy).pptx" });
    expect(server.calls.at(-1)).toBe("write /Talks/Deck (copy) (copy).pptx - *");
  });

  it("re-opens the server's version on reload", async () => {
    const { server, manager } = await setUp();
    const reopen = vi.fn(() => Promise.resolve(true));
    manager.setReopen(reopen);
    server.put("/Talks/Deck.pptx", new Uint8Array([2]));
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt).not.toBeNull());
    manager.answer("reload");
    expect(await saving).toBe(false);
    await vi.waitFor(() => expect(reopen).toHaveBeenCalled());
    expect(reopen).toHaveBeenCalledWith(
      { name: "Deck.pptx", bytesBase64: toBase64(new Uint8Array([2])) },
      expect.objectContaining({ path: "/Talks/Deck.pptx", etag: '"e2"' }),
    );
  });

  it("asks for a password, and a cancelled question saves nothing and shows no notice", async () => {
    const server = scriptedPlatform();
    const manager = new ConnectionManager({ platform: server.platform, translate });
    await manager.load();
    const record = await manager.saveConnection(input({ auth: { kind: "basic", username: "ann", password: "" } }));
    manager.bind({ connectionId: record.id, path: "/Deck.pptx", etag: null });
    const saving = manager.trySave("Deck.pptx", bytes);
    await vi.waitFor(() => expect(manager.getState().prompt?.kind).toBe("password"));
    manager.answer();
    expect(await saving).toBe(false);
    expect(manager.getState().notice).toBeNull();
    expect(server.calls.filter((c) => c.startsWith("write"))).toEqual([]);
  });

  it("forgets a remembered password on 401 and asks again; remember stores it", async () => {
    const server = scriptedPlatform("right");
    const manager = new ConnectionManager({ platform: server.platform, translate });
    await manager.load();
    const record = await manager.saveConnection(
      input({ rememberPassword: true, auth: { kind: "basic", username: "ann", password: "wrong" } }),
    );
    expect(server.calls).toContain(`secret_set ${record.id}`);
    await expect(manager.list(record.id, "/")).rejects.toMatchObject({ kind: "auth", status: 401 });
    expect(server.secrets.has(record.id)).toBe(false);
    const listing = manager.list(record.id, "/");
    await vi.waitFor(() => expect(manager.getState().prompt?.kind).toBe("password"));
    manager.answer({ secret: "right", remember: true });
    expect(await listing).toEqual([]);
    expect(server.secrets.get(record.id)).toBe("right");
    expect(server.stored()).not.toContain("right");
    expect(server.stored()).not.toContain("wrong");
  });
});

describe("ConnectionManager connections and recent files", () => {
  it("removing the bound connection unbinds the document and drops its recent entries", async () => {
    const { manager, record } = await setUp();
    await manager.rememberRecent({ connectionId: record.id, path: "/Talks/Deck.pptx" }, "Deck.pptx", 1);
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
