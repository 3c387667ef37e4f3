// Chart editing in the built page on the real engine: a chart deck's chart turned into a pie
// through Chart Design and the Change Chart Type dialog, and a chart inserted from the Insert tab.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { compareScreenshot } from "./screenshots";
import { deckFixture, enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

/** The page on a fresh engine holding the deck (none: a new presentation); gives the commands applied. */
async function onEngine(deck?: string): Promise<() => string[]> {
  const one = (opened = await pages(deck ? { deck: deckFixture(deck), name: "Charts.pptx" } : {}));
  page = one.page;
  page.setDefaultTimeout(5000);
  await page.setViewportSize({ width: 1280, height: 800 });
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
  return () => one.applied().map((command) => command.type);
}

describe("chart editing", () => {
  it("takes the deck chart's legend away, then turns it into a pie with a bottom legend through Change Chart Type", async () => {
    const applied = await onEngine("corpus-cht-charts.json");
    // The deck was saved in the slide sorter; charts are edited in the normal view.
    await page.getByRole("tab", { name: "View" }).click();
    await page.getByRole("button", { name: "Normal", exact: true }).click();
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await page.keyboard.press("Control+a");
    await page.getByRole("tab", { name: "Chart Design" }).click();
    await page.getByRole("button", { name: "Add Chart Element" }).click();
    const legendNone = page.locator('[role="separator"]:has-text("Legend") + [role="menuitemradio"]');
    expect(await legendNone.textContent()).toBe("None");
    expect(await legendNone.getAttribute("aria-checked")).toBe("false");
    await legendNone.click();
    await poll(applied).toEqual(["updateChart"]);
    await page.getByRole("button", { name: "Change Chart Type" }).click();
    const dialog = page.getByTestId("chart-type-dialog");
    await dialog.getByRole("option", { name: "Pie" }).click();
    await poll(() => dialog.getByRole("radio", { checked: true }).getAttribute("data-preset")).toBe("pie");
    await dialog.getByRole("button", { name: "OK" }).click();
    await poll(applied).toEqual(["updateChart", "updateChart"]);
    await poll(() => page.getByTestId("chart-type-dialog").count()).toBe(0);
    // The pie is drawn once the engine's reply is in the mirror.
    await page.waitForTimeout(300);
    await poll(async () => compareScreenshot("chart-edit-pie", await page.getByTestId("slide-view").screenshot())).toBeLessThanOrEqual(
      0.005,
    );
    expect(await page.getByTestId("toasts").textContent()).toBe("");
    expect(opened?.problems).toEqual([]);
  });

  it("inserts a chart from the Insert tab's dialog, selected and with Chart Design shown", async () => {
    const applied = await onEngine();
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await page.getByRole("tab", { name: "Insert" }).click();
    await page.getByRole("button", { name: "Chart", exact: true }).click();
    const dialog = page.getByTestId("insert-chart-dialog");
    await dialog.getByRole("option", { name: "Line" }).click();
    expect(await dialog.locator("[data-preset] [data-picture]").count()).toBe(6);
    await dialog.getByRole("radio", { name: "Line with Markers", exact: true }).click();
    await dialog.getByRole("button", { name: "OK" }).click();
    await poll(applied).toEqual(["insertChart"]);
    await poll(() => page.getByRole("tab", { name: "Chart Design", selected: true }).count()).toBe(1);
    await page.getByRole("tab", { name: "Format" }).click();
    await page.getByRole("button", { name: "Format pane" }).click();
    await page.getByTestId("chart-format-pane").waitFor();
    expect(await page.getByRole("combobox", { name: "Series" }).locator("option").allTextContents()).toEqual([
      "Series “Series 1”",
      "Series “Series 2”",
      "Series “Series 3”",
    ]);
    // Opened again it starts on the first column chart, and once closed nothing of it is shown,
    // reached or in the way of the pointer.
    await page.getByRole("tab", { name: "Insert" }).click();
    await page.getByRole("button", { name: "Chart", exact: true }).click();
    const again = page.getByRole("dialog", { name: "Insert Chart" });
    expect(await again.getByRole("radio", { checked: true }).getAttribute("data-preset")).toBe("colClustered");
    expect(await again.evaluate((box) => box.contains(document.activeElement))).toBe(true);
    await again.getByRole("button", { name: "Cancel" }).click();
    expect(await page.getByRole("dialog").count()).toBe(0);
    await page.getByRole("tab", { name: "Home" }).click();
    await poll(() => page.getByRole("tab", { name: "Home", selected: true }).count()).toBe(1);
    expect(opened?.problems).toEqual([]);
  });
});
