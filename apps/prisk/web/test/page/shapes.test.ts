// The Shapes menu in Chromium over the real engine: opening it asks every icon's outline in one
// request and draws each icon from its outline.
import type { Browser, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { launchChromium } from "../fake-shell/chromium";
import { EngineRelay } from "../fake-shell/engine-relay";
import { openPage, type OpenedPage } from "../fake-shell/openPage";
import { servePage, type PageServer } from "../fake-shell/server";

let server: PageServer;
let browser: Browser;
let opened: OpenedPage | undefined;
let relay: EngineRelay | undefined;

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
  opened = relay = undefined;
});

describe("the Shapes menu", () => {
  it("sends exactly one shapePaths request and draws every icon", async () => {
    const engine = (relay = new EngineRelay());
    const requests: string[] = [];
    opened = await openPage(browser, `${server.origin}/`, {
      engine: {
        dispatch: (text) => {
          requests.push((JSON.parse(text) as { type: string }).type);
          return engine.dispatch(text);
        },
      },
    });
    const page: Page = opened.page;
    await expect.poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await page.getByRole("tab", { name: "Insert" }).click();
    // What the start asked has been answered before the menu opens.
    await expect.poll(() => page.locator("[data-shape-icon][data-waiting]").count()).toBe(0);
    requests.length = 0;
    await page.getByRole("button", { name: "Shapes", exact: true }).click();
    const library = page.getByTestId("shape-library");
    await library.waitFor();
    await expect.poll(() => library.locator("[data-shape-icon]").count()).toBeGreaterThan(150);
    await expect.poll(() => library.locator("[data-waiting]").count()).toBe(0);
    expect(requests).toEqual(["shapePaths"]);
    // Every icon is drawn: a sketch or an outline of the engine's, none left as the square.
    const bare = await library
      .locator("[data-shape-icon]")
      .evaluateAll((icons) =>
        icons.filter((icon) => !icon.querySelector("path[d^=M]")).map((icon) => icon.getAttribute("data-shape-icon")),
      );
    expect(bare).toEqual([]);
    expect(await page.getByTestId("toasts").textContent()).toBe("");
    expect(opened.problems).toEqual([]);
  });
});
