// The Set Up Show dialog on the built page over the real engine, by keyboard alone: Tab stays inside
// it, OK sends the settings once, and Escape closes it with nothing sent and the focus back on the
// ribbon button that opened it.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

const deck = {
  slideSize: { width: 12192000, height: 6858000 },
  slides: [1, 2, 3].map((id) => ({ id, layout: "blank", shapes: [] })),
};

/** What the page sent the engine, by type. */
async function openDeck(): Promise<() => string[]> {
  const one = (opened = await pages({ deck }));
  page = one.page;
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
  return () => one.sent.map((r) => r.command?.type ?? "").filter((t) => t !== "");
}

const focusIn = () => page.evaluate(() => document.activeElement?.closest("[role=dialog]") !== null);
const focusedText = () =>
  page.evaluate(() => {
    const at = document.activeElement;
    return at?.closest("label")?.textContent?.trim() ?? at?.textContent?.trim() ?? "";
  });

async function tabTo(text: string): Promise<void> {
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press("Tab");
    expect(await focusIn()).toBe(true);
    if ((await focusedText()) === text) return;
  }
  throw new Error(`Tab never reached ${text}`);
}

describe("Set Up Show by keyboard", () => {
  it("keeps Tab inside, sends one setShowSettings on OK, and closes on Escape with the focus back", async () => {
    const commands = await openDeck();
    await page.getByRole("tab", { name: "Slide Show" }).click();
    const opener = page.getByRole("button", { name: "Set Up Slide Show" });
    await opener.focus();
    await page.keyboard.press("Enter");
    await page.getByTestId("setup-show-dialog").waitFor();
    await tabTo("Show without narration");
    await page.keyboard.press("Space");
    await tabTo("OK");
    await page.keyboard.press("Enter");
    await poll(() => page.getByTestId("setup-show-dialog").count()).toBe(0);
    await poll(commands).toEqual(["setShowSettings"]);

    await opener.focus();
    await page.keyboard.press("Enter");
    await page.getByTestId("setup-show-dialog").waitFor();
    expect(await page.getByRole("checkbox", { name: "Show without narration" }).isChecked()).toBe(true);
    await tabTo("Show without animation");
    await page.keyboard.press("Escape");
    await poll(() => page.getByTestId("setup-show-dialog").count()).toBe(0);
    expect(await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))).toBe("Set Up Slide Show");
    expect(commands()).toEqual(["setShowSettings"]);
    expect(opened?.problems).toEqual([]);
  });
});
