// The Design tab and the master view on the built page over the real engine: the themes gallery's
// thumbnails, saving the theme through the shell, and the master view's panel, tab and previews.
import type { Browser, Locator, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { launchChromium } from "../fake-shell/chromium";
import { EngineRelay } from "../fake-shell/engine-relay";
import { openPage, type OpenedPage } from "../fake-shell/openPage";
import { servePage, type PageServer } from "../fake-shell/server";
import { compareScreenshot as compare } from "./screenshots";

let server: PageServer;
let browser: Browser;
let opened: OpenedPage | undefined;
let relay: EngineRelay | undefined;
let page: Page;

beforeAll(async () => {
  server = await servePage(inject("webDist"));
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

afterEach(async () => {
  await opened?.close();
  await relay?.close();
  opened = undefined;
  relay = undefined;
});

// The engine runs in its own process, slower while the machine is busy.
const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

// A title slide, then two slides of Title and Content.
const deck = {
  slideSize: { width: 12192000, height: 6858000 },
  slides: [
    { id: 1, layout: "title", shapes: [] },
    { id: 2, layout: "titleContent", shapes: [] },
    { id: 3, layout: "titleContent", shapes: [] },
  ],
};

interface Call {
  readonly cmd: string;
  readonly args: Record<string, unknown> | null;
}
const shellCalls = () => page.evaluate(() => (window as unknown as { __fakeShell: { calls: Call[] } }).__fakeShell.calls);

async function openDeck(answers: Record<string, unknown> = {}): Promise<void> {
  const engine = (relay = new EngineRelay());
  expect(await engine.dispatch(JSON.stringify({ type: "restoreRecovery", json: JSON.stringify(deck) }))).toMatch(/^\{"ok"/);
  opened = await openPage(browser, `${server.origin}/`, { engine, shell: { answers } });
  page = opened.page;
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
}

/** Whether every canvas inside the element has something drawn on it. */
const allDrawn = (within: Locator, count: number) =>
  within.evaluate((element, wanted) => {
    const canvases = [...element.querySelectorAll("canvas")];
    return (
      canvases.length === wanted &&
      canvases.every((canvas) => {
        const context = canvas.getContext("2d");
        if (!context || canvas.width === 0) return false;
        const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
        for (let i = 3; i < data.length; i += 4) if (data[i] !== 0) return true;
        return false;
      })
    );
  }, count);

describe("the Design tab", () => {
  it("shows each built-in theme as a thumbnail of the title layout in it", async () => {
    await openDeck();
    await page.getByRole("tab", { name: "Design" }).click();
    const gallery = page.getByRole("group", { name: "Themes" }).last();
    await poll(() => gallery.getByTestId("theme-thumb").count()).toBe(8);
    await poll(() => allDrawn(gallery, 8)).toBe(true);
    expect(await gallery.locator("[aria-pressed=true]").getAttribute("aria-label")).toBe("Office");
    expect(compare("design-themes-gallery", await gallery.screenshot())).toBeLessThanOrEqual(0.01);
    expect(opened?.problems).toEqual([]);
  });

  it("saves the current theme through the shell as a .thmx file", async () => {
    await openDeck({ export_file: "Office.thmx" });
    await page.getByRole("tab", { name: "Design" }).click();
    await page.getByRole("button", { name: "More themes" }).click();
    await page.getByRole("menuitem", { name: "Save Current Theme…" }).click();
    await poll(async () => (await shellCalls()).filter((c) => c.cmd === "export_file").length).toBe(1);
    const call = (await shellCalls()).find((c) => c.cmd === "export_file");
    expect(call?.args).toMatchObject({ suggestedName: "Office.thmx", filterName: "Office Theme", extension: "thmx" });
    expect(String(call?.args?.["bytesBase64"]).slice(0, 4)).toBe("UEsD");
    expect(await page.getByTestId("toast").count()).toBe(0);
  });
});
