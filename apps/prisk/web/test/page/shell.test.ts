// The window's command shell in Chromium with the page's stylesheet: the switch to the compact
// shell, groups collapsing as the window narrows, the command strip's scroll memory and the touch
// long press, on a test page over test tabs.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { openHarnessPage } from "./support/harnessPage";
import { harnessSuite } from "./support/suite";

const harness = harnessSuite("shell");

const open = (width: number, height = 700, hasTouch = false, forceCompact?: boolean) =>
  openHarnessPage(harness.browser, harness.server.origin, {
    viewport: { width, height },
    hasTouch,
    ...(forceCompact === undefined
      ? {}
      : {
          prepare: (page: Page) =>
            page.addInitScript((value) => {
              window.__VELKORA_FORCE_COMPACT__ = value;
            }, forceCompact),
        }),
  });

const rootState = (page: Page) =>
  page.evaluate(() => {
    const root = document.documentElement;
    return {
      compact: root.hasAttribute("data-compact"),
      properties: ["--vk-vv-top", "--vk-vv-height", "--vk-kb-inset", "--vk-command-bar-h"].map((name) => root.style.getPropertyValue(name)),
    };
  });

describe("the ribbon shell's layouts", () => {
  it("switches to the compact shell at 899 px, and widening removes the flag and the properties", async () => {
    const { page, problems } = await open(899);
    await expect
      .poll(() => rootState(page))
      .toMatchObject({ compact: true, properties: ["0px", "700px", "0px", expect.stringMatching(/^\d+px$/)] });
    expect(await page.getByTestId("command-bar").isVisible()).toBe(true);
    expect(await page.getByTestId("ribbon").count()).toBe(0);
    await page.setViewportSize({ width: 900, height: 700 });
    await expect.poll(() => rootState(page)).toEqual({ compact: false, properties: ["", "", "", ""] });
    expect(await page.getByTestId("ribbon").isVisible()).toBe(true);
    await page.close();
    expect(problems).toEqual([]);
  });
});

// The test page's Home groups, their priorities and the order they collapse in.
const labels = ["Clipboard", "Slides", "Font", "Paragraph", "Drawing", "Arrange", "Editing", "Voice"];
const collapseOrder = ["Voice", "Editing", "Drawing", "Arrange", "Slides", "Paragraph", "Font", "Clipboard"];

/** The toolbar's collapsed count over ten frames, the collapsed labels and its overflow. */
const toolbarOverFrames = (page: Page) =>
  page.evaluate(async () => {
    const bar = document.querySelector<HTMLElement>("[data-testid=ribbon-panel] [role=toolbar]");
    if (!bar) throw new Error("no toolbar");
    const counts: string[] = [];
    for (let frame = 0; frame < 10; frame += 1) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
      counts.push(bar.dataset["collapsedGroups"] ?? "");
    }
    const collapsed = [...bar.querySelectorAll("[data-collapsed-group] button")].map((button) => button.getAttribute("title"));
    return { counts, collapsed, overflow: bar.scrollWidth - bar.clientWidth };
  });

describe("the desktop ribbon's groups", () => {
  it("collapse in collapse order from 1400 to 600 px and hold still at each width", async () => {
    // The desktop ribbon stays at every width here, narrower than the compact switch too.
    const { page, problems } = await open(1400, 700, false, false);
    let before = -1;
    const seen: number[] = [];
    for (let width = 1400; width >= 600; width -= 50) {
      await page.setViewportSize({ width, height: 700 });
      await expect.poll(() => page.getByRole("toolbar").getAttribute("data-width")).not.toBe(null);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const { counts, collapsed, overflow } = await toolbarOverFrames(page);
      const count = Number(counts[0]);
      expect(new Set(counts).size, `still at ${width} px`).toBe(1);
      expect(collapsed).toEqual(
        collapseOrder
          .slice(0, count)
          .filter((label) => labels.includes(label))
          .sort((a, b) => labels.indexOf(a) - labels.indexOf(b)),
      );
      expect(overflow, `fits at ${width} px`).toBeLessThanOrEqual(1);
      expect(count).toBeGreaterThanOrEqual(before);
      before = count;
      seen.push(count);
    }
    // The page's groups need several steps to collapse from all expanded to nearly all collapsed.
    expect(seen[0]).toBe(0);
    expect(new Set(seen).size).toBeGreaterThan(3);
    // A collapsed group's popup stays inside the window.
    await page.getByRole("button", { name: "Voice" }).click();
    const popup = await page.getByTestId("ribbon-group-popup").boundingBox();
    expect(popup && popup.x + popup.width).toBeLessThanOrEqual(596);
    expect(popup && popup.x).toBeGreaterThanOrEqual(4);
    await page.close();
    expect(problems).toEqual([]);
  });
});

describe("the compact command strip", () => {
  it("gives the Home strip its scroll position back after Insert", async () => {
    const { page } = await open(600);
    const strip = page.locator("[data-compact-strip]");
    await strip.evaluate((element) => {
      element.scrollLeft = 240;
    });
    await expect.poll(() => strip.evaluate((element) => element.scrollLeft)).toBe(240);
    await page.getByRole("tab", { name: "Insert" }).click();
    await expect.poll(() => page.getByRole("toolbar").getAttribute("aria-label")).toBe("Insert");
    expect(await strip.evaluate((element) => element.scrollLeft)).toBe(0);
    await page.getByRole("tab", { name: "Home" }).click();
    await expect.poll(() => strip.evaluate((element) => element.scrollLeft)).toBe(240);
    await page.close();
  });
});

describe("the touch long press", () => {
  async function touch(page: Page, moves: readonly { x: number; y: number }[], holdMs: number) {
    const cdp = await page.context().newCDPSession(page);
    const [start, ...rest] = moves;
    if (!start) throw new Error("no touch point");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [start] });
    for (const point of rest) await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
    await page.waitForTimeout(holdMs);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(400);
  }

  it("opens the context menu after 600 ms, and the lift clicks nothing in it", async () => {
    const { page, problems } = await open(1000, 700, true);
    await touch(page, [{ x: 300, y: 400 }], 600);
    expect(await page.getByRole("menu", { name: "Slide" }).isVisible()).toBe(true);
    expect(await page.evaluate(() => window.__shellHarness)).toEqual({ picked: [], menus: 1 });
    await page.close();
    expect(problems).toEqual([]);
  });

  it("opens nothing when the finger moves 15 px", async () => {
    const { page } = await open(1000, 700, true);
    await touch(
      page,
      [
        { x: 300, y: 400 },
        { x: 308, y: 400 },
        { x: 315, y: 400 },
      ],
      600,
    );
    expect(await page.getByRole("menu", { name: "Slide" }).count()).toBe(0);
    expect(await page.evaluate(() => window.__shellHarness.menus)).toBe(0);
    await page.close();
  });
});
