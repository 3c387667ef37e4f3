// Remote files on the built page, the shell's remote-storage commands answered by connector_stdio
// over a real Apache WebDAV server: a connection added in the backstage, a deck opened from it,
// edited and saved back with the entity tag it was read with; a save after the file changed on the
// server asks, and Save a copy writes the copy and binds it; plain http works once ticked.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { ConnectorRelay } from "../fake-shell/connector-relay";
import { EngineRelay } from "../fake-shell/engine-relay";
import { enginePages } from "./support/enginePage";
import { windowTitles } from "./support/shellCalls";
import { builtPageSuite } from "./support/suite";

// The suite first: its browser and page end after the connector relay.
const suite = builtPageSuite();

let relay: ConnectorRelay;
let deck: Buffer;

beforeAll(async () => {
  relay = await ConnectorRelay.start();
  const writer = new EngineRelay();
  const saved = JSON.parse(await writer.dispatch(JSON.stringify({ type: "savePptx" }))) as { ok: { bytesBase64: string } };
  await writer.close();
  deck = Buffer.from(saved.ok.bytesBase64, "base64");
});

afterAll(async () => {
  await relay?.close();
});

// Each case starts with no connections, set after its pages have closed.
afterEach(async () => {
  await relay.invoke("connector_store_save", { json: "null" });
});

const pages = enginePages(suite);

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 15_000 });

async function open(): Promise<Page> {
  const one = await pages({ connectors: relay });
  await poll(() => one.page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
  return one.page;
}

const lastTitle = async (page: Page) => (await windowTitles(page)).at(-1);
const relayed = (cmd: string) => relay.calls.filter((c) => c.cmd === cmd);
const save = (page: Page) =>
  page.evaluate(() => window.dispatchEvent(new KeyboardEvent("keydown", { key: "s", ctrlKey: true, bubbles: true, cancelable: true })));

/** File › Open › Add a connection…, filled in, tested and saved. */
async function addConnection(page: Page, url: string, allowHttp: boolean): Promise<void> {
  await page.getByTestId("ribbon-file").click();
  await page.getByTestId("backstage-open").click();
  await page.getByRole("button", { name: "Add a connection…" }).click();
  const dialog = page.getByTestId("connection-dialog");
  await dialog.getByLabel("Name", { exact: true }).fill("Work");
  await dialog.getByLabel("Server URL").fill(url);
  await dialog.getByLabel("User name").fill(relay.server.username);
  await dialog.getByLabel("Password", { exact: true }).fill(relay.server.password);
  if (allowHttp) {
    await poll(() => dialog.getByTestId("conn-url-error").textContent()).toMatch(/^This is an unencrypted http:\/\/ address/);
    await dialog.getByLabel("Allow unencrypted http://").check();
  }
  await dialog.getByRole("button", { name: "Test connection" }).click();
  await poll(() => dialog.getByTestId("conn-test-result").textContent()).toMatch(/^Connected\./);
  await dialog.getByRole("button", { name: "Save connection" }).click();
}

async function openTalksDeck(page: Page): Promise<void> {
  await page.getByTestId("file-entry").filter({ hasText: "Talks" }).click();
  await page.getByTestId("file-entry").filter({ hasText: "Deck.pptx" }).click();
  await page.getByTestId("file-browser").getByRole("button", { name: "Open", exact: true }).click();
  await poll(() => lastTitle(page)).toBe("Deck.pptx – Work – Velkora Prisk");
}

async function editNotes(page: Page, text: string): Promise<void> {
  const notes = page.getByRole("textbox", { name: "Speaker notes" });
  if (!(await notes.isVisible())) await page.getByTestId("status-bar").getByRole("button", { name: "Notes" }).click();
  await notes.fill(text);
  await page.getByRole("textbox", { name: "Speaker notes" }).blur();
  await poll(() => page.getByTestId("dirty").textContent()).toBe("Modified");
}

describe("remote files on a WebDAV server", () => {
  it("opens a deck over https, saves it back with the tag it read, and keeps a stale save as a copy", async () => {
    await relay.put("/Talks/Deck.pptx", deck);
    await relay.invoke("connector_delete", { target: relay.target(), path: "/Talks/Deck (copy).pptx" }).catch(() => null);
    const page = await open();
    await addConnection(page, `${relay.server.https}/`, false);
    await openTalksDeck(page);
    expect(await page.getByTestId("remote-status").getAttribute("title")).toBe("Saved on Work: /Talks/Deck.pptx");
    const read = relayed("connector_read").at(-1)?.reply as { ok: { etag: string } };
    expect(read.ok.etag).toMatch(/^(W\/)?"/);

    await editNotes(page, "Said on the server");
    await save(page);
    await poll(() => page.getByTestId("dirty").textContent()).toBe("Saved");
    const written = relayed("connector_write");
    expect(written.map((c) => [c.args?.["path"], c.args?.["ifMatch"]])).toEqual([["/Talks/Deck.pptx", read.ok.etag]]);
    const onServer = await relay.get("/Talks/Deck.pptx");
    expect(onServer.bytes.equals(deck)).toBe(false);

    // Someone else changes the file; the next save asks, and Save a copy keeps both.
    await relay.put("/Talks/Deck.pptx", "changed by someone else");
    await editNotes(page, "Said again");
    await save(page);
    const conflict = page.getByTestId("conflict-dialog");
    await conflict.getByRole("button", { name: "Save a copy" }).click();
    await poll(() => page.getByTestId("connector-notice").textContent()).toContain("Saved as “Deck (copy).pptx” on Work.");
    await poll(() => lastTitle(page)).toBe("Deck (copy).pptx – Work – Velkora Prisk");
    expect(await page.getByTestId("remote-status").getAttribute("title")).toBe("Saved on Work: /Talks/Deck (copy).pptx");
    expect((await relay.get("/Talks/Deck.pptx")).bytes.toString()).toBe("changed by someone else");
    expect((await relay.get("/Talks/Deck (copy).pptx")).status).toBe(200);
    expect(relayed("connector_write").at(-1)?.args).toMatchObject({ path: "/Talks/Deck (copy).pptx", ifNoneMatch: true });
    // The password went to the server only, never to the connections document.
    const stored = await relay.invoke<string | null>("connector_store_load", {});
    expect(stored).not.toContain(relay.server.password);
  });

  it("opens and saves a deck over plain http once the connection allows it", async () => {
    await relay.put("/Talks/Deck.pptx", deck);
    const page = await open();
    await addConnection(page, `${relay.server.http}/`, true);
    await openTalksDeck(page);
    await editNotes(page, "Over the local network");
    const before = relayed("connector_write").length;
    await save(page);
    await poll(() => page.getByTestId("dirty").textContent()).toBe("Saved");
    const write = relayed("connector_write").slice(before);
    expect(write.map((c) => [(c.args?.["target"] as { baseUrl: string }).baseUrl, "ok" in c.reply])).toEqual([[relay.server.http, true]]);
  });
});
