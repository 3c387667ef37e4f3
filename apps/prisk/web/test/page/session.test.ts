// The document session on the built page, over a fake shell whose data folder several windows
// share: autosave on the page's clock, recovery across windows held apart by their locks, restoring,
// and files queued at launch.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { fakeShells, type ShellStart } from "./support/fakeShells";
import { builtPageSuite } from "./support/suite";
import type { RecoveryEntry } from "../../src/host/Backend";

const shells = fakeShells(builtPageSuite());

// The engine runs in its own process, slower while the machine is busy.
const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

const engine = () => shells.engine();
const newShell = (start?: ShellStart) => shells.shell(start);

const ready = (page: Page) => poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");

async function editNotes(page: Page, text: string): Promise<void> {
  await page.getByTestId("status-bar").getByRole("button", { name: "Notes" }).click();
  await page.getByRole("textbox", { name: "Speaker notes" }).fill(text);
  await page.getByRole("textbox", { name: "Speaker notes" }).blur();
  await poll(() => page.getByTestId("dirty").textContent()).toBe("Modified");
}

describe("autosave", () => {
  it("stores one snapshot 30 s after an edit, none more at the same revision, and Mod+S removes it", async () => {
    const fake = newShell();
    const { page, problems } = await fake.open("main", await engine(), { clock: true });
    await ready(page);
    const puts = () => fake.folder.calls.filter((c) => c.cmd === "recovery_put").map((c) => c.args?.["entry"] as RecoveryEntry);
    await editNotes(page, "Welcome everyone");
    await page.clock.runFor(29_000);
    expect(puts()).toEqual([]);
    await page.clock.runFor(1_000);
    await poll(() => puts().length).toBe(1);
    expect(JSON.parse(puts()[0]?.json ?? "{}")).toBeTypeOf("object");
    expect(puts()[0]?.json).toContain("Welcome everyone");
    await poll(() => page.getByTestId("autosave-status").textContent()).toMatch(/^Autosaved /);
    expect(await page.getByTestId("autosave-status").getAttribute("title")).toBe("A recovery copy of the unsaved changes was stored");
    await page.clock.runFor(60_000);
    expect(puts()).toHaveLength(1);
    expect([...fake.folder.snapshots.keys()]).toEqual([puts()[0]?.id]);

    await page.evaluate(() =>
      window.dispatchEvent(new KeyboardEvent("keydown", { key: "s", ctrlKey: true, bubbles: true, cancelable: true })),
    );
    await poll(() => page.getByTestId("dirty").textContent()).toBe("Saved");
    await poll(() => fake.folder.snapshots.size).toBe(0);
    expect(await page.getByTestId("autosave-status").count()).toBe(0);
    expect(fake.folder.recent.map((e) => e.path)).toEqual(["/docs/Untitled.pptx"]);
    expect(problems).toEqual([]);
  });
});

describe("recovery across windows", () => {
  it("offers a live window's snapshot only once that window has closed, and restores it under the new window's id", async () => {
    const fake = newShell();
    const first = await fake.open("main", await engine(), { clock: true });
    await ready(first.page);
    await editNotes(first.page, "Unsaved talk");
    await first.page.clock.runFor(30_000);
    await poll(() => fake.folder.snapshots.size).toBe(1);
    const [firstId] = [...fake.folder.snapshots.keys()];

    const second = await fake.open("doc-1", await engine());
    const { page } = second;
    await ready(page);
    await poll(() => fake.folder.calls.filter((c) => c.cmd === "recovery_list").length).toBe(2);
    expect(await page.getByTestId("recovery-banner").count()).toBe(0);

    // The first window closes with Don't save: its snapshot stays behind.
    await fake.deliver("main", "velkora://close-requested");
    await first.page.getByRole("dialog", { name: "Save changes to Untitled?" }).getByRole("button", { name: "Don't save" }).click();
    await poll(() => first.page.isClosed()).toBe(true);
    expect([...fake.folder.snapshots.keys()]).toEqual([firstId]);

    // The backstage's recent list reads the lists again.
    await page.getByTestId("ribbon-file").click();
    await page.keyboard.press("Escape");
    const banner = page.getByRole("region", { name: "Recovered documents" });
    await poll(() => banner.getByTestId("recovery-entry").count()).toBe(1);
    expect(await banner.getByRole("button", { name: "Discard all" }).count()).toBe(0);
    await banner.getByRole("button", { name: "Restore Untitled" }).click();
    await poll(() => page.getByTestId("recovery-banner").count()).toBe(0);
    await poll(() => [...fake.folder.snapshots.keys()]).not.toContain(firstId);
    const [secondId] = [...fake.folder.snapshots.keys()];
    expect(secondId).not.toBe(firstId);
    expect(fake.folder.snapshots.get(secondId ?? "")?.json).toContain("Unsaved talk");
    expect(await page.getByTestId("dirty").textContent()).toBe("Modified");
    await page.getByTestId("status-bar").getByRole("button", { name: "Notes" }).click();
    expect(await page.getByRole("textbox", { name: "Speaker notes" }).inputValue()).toBe("Unsaved talk");
    expect(second.problems).toEqual([]);
  });
});

/** A deck the engine writes itself, as base64. */
async function writtenDeck(): Promise<string> {
  const saved = JSON.parse(await (await engine()).dispatch(JSON.stringify({ type: "savePptx" }))) as { ok: { bytesBase64: string } };
  return saved.ok.bytesBase64;
}

describe("recent files", () => {
  it("open in an empty window, and in a window with unsaved changes go elsewhere without a question", async () => {
    const bytes = await writtenDeck();
    const fake = newShell({ recent: { "/docs/b.pptx": bytes, "/docs/a.pptx": bytes } });
    const { page, problems } = await fake.open("main", await engine());
    await ready(page);
    await page.getByTestId("ribbon-file").click();
    await page.getByTestId("recent-entry").filter({ hasText: "a.pptx" }).click();
    await poll(() => page.getByTestId("doc-name").textContent()).toBe("a.pptx");
    await editNotes(page, "More to say");
    await page.getByTestId("ribbon-file").click();
    await page.getByTestId("recent-entry").filter({ hasText: "b.pptx" }).click();
    await poll(() => fake.folder.calls.filter((c) => c.cmd === "recent_open").length).toBe(2);
    expect(await page.getByRole("dialog").count()).toBe(0);
    expect(await page.getByTestId("doc-name").textContent()).toBe("a.pptx");
    expect(await page.getByTestId("dirty").textContent()).toBe("Modified");
    expect(problems).toEqual([]);
  });
});

describe("launch documents", () => {
  it("opens the deck of talk.pptx and notes.txt and reports notes.txt", async () => {
    const deck = await writtenDeck();
    const fake = newShell();
    const { page, problems } = await fake.open("main", await engine(), {
      queue: [
        { name: "talk.pptx", bytesBase64: deck },
        { name: "notes.txt", bytesBase64: Buffer.from("plain text").toString("base64") },
      ],
    });
    await poll(() => page.getByTestId("doc-name").textContent()).toBe("talk.pptx");
    expect(await page.getByRole("alert").allTextContents()).toEqual(["This app can't open notes.txt.×"]);
    expect(await page.getByTestId("dirty").textContent()).toBe("Saved");
    expect(fake.folder.recent.map((e) => e.name)).toEqual(["talk.pptx"]);
    expect(problems).toEqual([]);
  });
});
