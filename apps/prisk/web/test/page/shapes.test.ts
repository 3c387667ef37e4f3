// The Shapes menu in Chromium over the real engine: opening it asks every icon's outline in one
// request and draws each icon from its outline.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { enginePages } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

const onEngine = enginePages(builtPageSuite());

describe("the Shapes menu", () => {
  it("sends exactly one shapePaths request and draws every icon", async () => {
    const opened = await onEngine();
    const requests = () => opened.sent.map((request) => request.type);
    const page: Page = opened.page;
    await expect.poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await page.getByRole("tab", { name: "Insert" }).click();
    // What the start asked has been answered before the menu opens.
    await expect.poll(() => page.locator("[data-shape-icon][data-waiting]").count()).toBe(0);
    opened.sent = [];
    await page.getByRole("button", { name: "Shapes", exact: true }).click();
    const library = page.getByTestId("shape-library");
    await library.waitFor();
    await expect.poll(() => library.locator("[data-shape-icon]").count()).toBeGreaterThan(150);
    await expect.poll(() => library.locator("[data-waiting]").count()).toBe(0);
    expect(requests()).toEqual(["shapePaths"]);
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
