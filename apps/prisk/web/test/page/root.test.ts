// The editor's window on the built page: its title, its close guard and the unsaved-changes
// question, the backstage's Close, and the canvas's pinch.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { enginePages, type EnginePage } from "./support/enginePage";
import { deliverEvent, shellCalls as callsOf, windowTitles } from "./support/shellCalls";
import { builtPageSuite } from "./support/suite";

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

// The engine runs in its own process, slower while the machine is busy.
const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

const shellCalls = () => callsOf(page);
const titles = () => windowTitles(page);
const guardAndClose = async () =>
  (await shellCalls()).flatMap((c) =>
    c.cmd === "set_close_guard"
      ? [`guard ${String(c.args?.["on"])}`]
      : ["plugin:window|close", "close_cancelled", "window_new"].includes(c.cmd)
        ? [c.cmd]
        : [],
  );

/** The page on the real engine, its document saved as Talk and then edited. */
async function dirtyTalk(): Promise<void> {
  opened = await pages({
    shell: { answers: { save_file: { name: "Talk", path: "/tmp/Talk" } } },
  });
  page = opened.page;
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
  // The start asks for the presentation, twice for the document's state and for the themes.
  await poll(async () => (await shellCalls()).filter((c) => c.cmd === "dispatch").length).toBeGreaterThanOrEqual(4);
  // Saved from the backstage (Chromium keeps Ctrl+S for itself).
  await page.getByTestId("ribbon-file").click();
  await page.getByTestId("backstage-save").click();
  await poll(titles).toContain("Talk – Velkora Prisk");
  await page.getByTestId("status-bar").getByRole("button", { name: "Notes" }).click();
  await page.getByRole("textbox", { name: "Speaker notes" }).fill("Welcome everyone");
  await page.getByRole("textbox", { name: "Speaker notes" }).blur();
  await poll(() => page.getByTestId("dirty").textContent()).toBe("Modified");
}

const closeRequest = () => deliverEvent(page, "velkora://close-requested");

describe("the editor's window", () => {
  it("marks the title of an edited document and sets the close guard", async () => {
    await dirtyTalk();
    await poll(titles).toContain("• Talk – Velkora Prisk");
    expect(await page.getByTestId("doc-name").textContent()).toBe("Talk");
    await poll(guardAndClose).toEqual(["guard false", "guard true"]);
    expect(opened?.problems).toEqual([]);
  });

  it("on a close request with Don't save clears the guard, then closes", async () => {
    await dirtyTalk();
    await poll(guardAndClose).toEqual(["guard false", "guard true"]);
    await closeRequest();
    const prompt = page.getByRole("dialog", { name: "Save changes to Talk?" });
    expect(await prompt.getByTestId("confirm-discard").textContent()).toBe("Your changes will be lost if you don't save them.");
    await prompt.getByRole("button", { name: "Don't save" }).click();
    await poll(guardAndClose).toEqual(["guard false", "guard true", "guard false", "plugin:window|close"]);
    expect(opened?.problems).toEqual([]);
  });

  it.each([
    ["Cancel", (p: Page) => p.getByRole("dialog").getByRole("button", { name: "Cancel" }).click()],
    ["Escape", (p: Page) => p.keyboard.press("Escape")],
  ])("on a close request with %s keeps the window and tells the shell", async (_, answer) => {
    await dirtyTalk();
    await poll(guardAndClose).toEqual(["guard false", "guard true"]);
    await closeRequest();
    await page.getByRole("dialog").waitFor();
    // A second request while the question is open is refused at once.
    await closeRequest();
    await poll(guardAndClose).toEqual(["guard false", "guard true", "close_cancelled"]);
    await answer(page);
    await poll(guardAndClose).toEqual(["guard false", "guard true", "close_cancelled", "close_cancelled"]);
    expect(await page.getByRole("dialog").count()).toBe(0);
    expect(await page.getByTestId("dirty").textContent()).toBe("Modified");
  });

  it("closes a dirty document from the backstage after asking, with a new one in this window", async () => {
    await dirtyTalk();
    await page.getByTestId("ribbon-file").click();
    await page.getByTestId("backstage-close").click();
    const prompt = page.getByRole("dialog", { name: "Save changes to Talk?" });
    await prompt.getByRole("button", { name: "Don't save" }).click();
    await poll(() => page.getByTestId("doc-name").textContent()).toBe("Untitled");
    expect(await page.getByTestId("dirty").textContent()).toBe("Saved");
    await poll(titles).toContain("Untitled – Velkora Prisk");
    expect((await shellCalls()).map((c) => c.cmd)).not.toContain("window_new");
    expect(opened?.problems).toEqual([]);
  });
});

describe("the canvas area", () => {
  it("stops a pinch at three times and shows the effective scale", async () => {
    opened = await pages();
    page = opened.page;
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
    expect(await page.getByTestId("zoom").textContent()).toBe("Fit");
    const base = await page.getByTestId("stage-host").evaluate((e) => e.getBoundingClientRect().width);
    await page.getByTestId("canvas-area").evaluate((area) => {
      const box = area.getBoundingClientRect();
      const at = (id: number, x: number) => new Touch({ identifier: id, target: area, clientX: box.left + x, clientY: box.top + 100 });
      const send = (type: string, touches: Touch[]) =>
        area.dispatchEvent(new TouchEvent(type, { touches, changedTouches: touches, bubbles: true, cancelable: true }));
      send("touchstart", [at(1, 100), at(2, 120)]);
      send("touchmove", [at(1, 100), at(2, 200)]);
      send("touchend", []);
    });
    await poll(() => page.getByTestId("canvas-area").getAttribute("data-touch-zoom")).toBe("3.00");
    const grown = await page.getByTestId("stage-host").evaluate((e) => e.getBoundingClientRect().width);
    expect(grown / base).toBeGreaterThan(2.9);
    const scale = await page.getByTestId("zoom").textContent();
    expect(scale).toMatch(/^\d+ %$/);
    expect(scale).not.toBe("300 %");
    expect(opened.problems).toEqual([]);
  });
});
