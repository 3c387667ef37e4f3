// The page-wide controls in Chromium with the page's stylesheet: real pointer capture, real
// layout and the real media query.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { openHarnessPage } from "./support/harnessPage";
import { harnessSuite } from "./support/suite";

const harness = harnessSuite("chrome");

const open = (view: string, width = 1000, height = 700) =>
  openHarnessPage(harness.browser, `${harness.server.origin}/?view=${view}`, { viewport: { width, height } });

const closed = (page: Page) => page.evaluate(() => window.__harness.closed);

describe("the bottom sheet's handle", () => {
  it.each([
    [79, 0],
    [80, 1],
    [140, 1],
  ])("dragged %i px down closes the sheet %i times", async (distance, times) => {
    const { page, problems } = await open("sheet");
    const handle = page.getByTestId("sheet-handle");
    const box = await handle.boundingBox();
    if (!box) throw new Error("no handle");
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    // Half-way the sheet follows the pointer; past the handle the capture keeps the drag going.
    await page.mouse.move(x + 200, y + distance / 2, { steps: 4 });
    const moved = await page.getByTestId("bottom-sheet").evaluate((sheet) => getComputedStyle(sheet).transform);
    expect(moved).toContain(`${distance / 2}`);
    await page.mouse.move(x, y + distance, { steps: 4 });
    await page.mouse.up();
    expect(await closed(page)).toBe(times);
    if (times === 0) {
      await expect.poll(() => page.getByTestId("bottom-sheet").evaluate((sheet) => getComputedStyle(sheet).transform)).toBe("none");
    } else {
      expect(await page.getByTestId("bottom-sheet").count()).toBe(0);
    }
    await page.close();
    expect(problems).toEqual([]);
  });

  it("closes on a tap, and the backdrop closes it too", async () => {
    const { page } = await open("sheet");
    await page.getByTestId("sheet-handle").click();
    expect(await closed(page)).toBe(1);
    await page.getByTestId("open-sheet").click();
    await page.getByTestId("bottom-sheet-backdrop").click({ position: { x: 10, y: 10 } });
    expect(await closed(page)).toBe(2);
    await page.close();
  });
});

describe("menus near the window's edges", () => {
  it("a context menu opened in the bottom-right corner sits 4 px inside it, and a dropdown at the right edge too", async () => {
    const { page, problems } = await open("menus");
    await page.mouse.click(999, 699, { button: "right" });
    const menu = page.getByRole("menu", { name: "Slide" });
    const box = await menu.boundingBox();
    expect(box && [Math.round(box.x + box.width), Math.round(box.y + box.height)]).toEqual([996, 696]);
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toContain("Cut");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    expect(await page.evaluate(() => window.__harness.picked)).toEqual(["delete"]);
    expect(await menu.count()).toBe(0);
    await page.getByRole("button", { name: "Arrange" }).click();
    const dropdown = await page.getByRole("menu", { name: "Arrange" }).boundingBox();
    expect(dropdown && Math.round(dropdown.x + dropdown.width)).toBeLessThanOrEqual(996);
    expect(dropdown && dropdown.x).toBeGreaterThanOrEqual(4);
    await page.close();
    expect(problems).toEqual([]);
  });
});

describe("the compact layout", () => {
  it("holds at 899 px, not at 900, and the page global forces either way", async () => {
    const { page } = await open("layout", 899);
    const layout = () => page.getByTestId("layout").textContent();
    expect(await layout()).toBe("compact");
    await page.setViewportSize({ width: 900, height: 700 });
    await expect.poll(layout).toBe("wide");
    const force = (value: boolean | null) =>
      page.evaluate((value) => {
        if (value === null) delete window.__VELKORA_FORCE_COMPACT__;
        else window.__VELKORA_FORCE_COMPACT__ = value;
        window.dispatchEvent(new Event("velkora:force-compact"));
      }, value);
    await force(true);
    await expect.poll(layout).toBe("compact");
    await page.setViewportSize({ width: 899, height: 700 });
    await force(false);
    await expect.poll(layout).toBe("wide");
    await force(null);
    await expect.poll(layout).toBe("compact");
    await page.close();
  });
});
