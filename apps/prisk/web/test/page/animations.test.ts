// Editing animations on the built page over the real engine: the pane's drag and keys, a custom
// path drawn, a path vertex dragged, a badge clicked, the preview, and the compact Timing sheet.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { deckFixture, enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

const onEngine = enginePages(builtPageSuite());
let opened: EnginePage;
let page: Page;
const applied = () => opened.applied();

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });
const slideW = 1280;

interface Deck {
  readonly slides: { readonly animations?: unknown[] }[];
}

/**
 * The page on the first two slides of the animation deck, a fade and a fifth animation added to the
 * first (its shapes: Enters, Leaves, Moves with a path to the right, Points with four paragraphs).
 */
async function openDeck(width = 1280): Promise<void> {
  const deck = deckFixture<Deck>("anim.json");
  const first = deck.slides[0];
  const fifth = { id: 105, shape: 11, kind: "emphasis", effect: "pulse", trigger: "onClick", durationMs: 500 };
  const transition = { kind: "fade", durationMs: 700 };
  opened = await onEngine({
    deck: { ...deck, slides: [{ ...first, transition, animations: [...(first?.animations ?? []), fifth] }, deck.slides[1]] },
    name: "Anim.pptx",
  });
  page = opened.page;
  page.setDefaultTimeout(5000);
  await page.setViewportSize({ width, height: 800 });
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 2");
  await page.getByTestId("slide-view").locator("canvas").first().waitFor();
}

async function animationsTab(): Promise<void> {
  await page.getByRole("tab", { name: "Animations" }).click();
}

/** The window point of a slide point. */
async function at(x: number, y: number): Promise<{ x: number; y: number }> {
  const box = await page.getByTestId("editor-stage").boundingBox();
  if (!box) throw new Error("no stage");
  const scale = box.width / slideW;
  return { x: box.x + x * scale, y: box.y + y * scale };
}

async function dragBetween(a: { x: number; y: number }, b: { x: number; y: number }): Promise<void> {
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
  await page.mouse.move(b.x, b.y, { steps: 4 });
  await page.mouse.up();
}

const rows = () => page.getByTestId("anim-row");
const selectionCount = () => page.getByTestId("editor-stage").getAttribute("data-selection-count");

describe("the animation pane", () => {
  it("moves the first of five rows below the last with one reorder, and an on-click row later with Alt+ArrowDown", async () => {
    await openDeck();
    await animationsTab();
    await page.getByRole("button", { name: "Animation pane" }).click();
    await poll(() => rows().count()).toBe(5);
    const grip = await page.getByTestId("anim-grip").first().boundingBox();
    const last = await rows().last().boundingBox();
    if (!grip || !last) throw new Error("no rows");
    await dragBetween(
      { x: grip.x + grip.width / 2, y: grip.y + grip.height / 2 },
      { x: grip.x + grip.width / 2, y: last.y + last.height + 8 },
    );
    await poll(() => applied()).toEqual([{ type: "reorderAnimation", id: 101, index: 4 }]);
    await poll(() => rows().first().getAttribute("aria-label")).toBe("1 Leaves: Fade");

    // Dropped on its own place: nothing.
    const second = await page.getByTestId("anim-grip").nth(1).boundingBox();
    if (!second) throw new Error("no row");
    await dragBetween({ x: second.x + 4, y: second.y + 4 }, { x: second.x + 4, y: second.y + second.height / 2 + 2 });
    expect(applied()).toHaveLength(1);

    await rows().first().click();
    await page.keyboard.press("Alt+ArrowDown");
    await poll(() => applied().map((c) => c.type)).toEqual(["reorderAnimation", "setAnimationOrder"]);
  });
});

describe("motion paths on the stage", () => {
  it("draws a custom path for the selected shape with one addAnimation", async () => {
    await openDeck();
    await animationsTab();
    // Clicked until the shape is drawn and takes the click.
    const shape = await at(220, 165);
    await poll(async () => {
      await page.mouse.click(shape.x, shape.y);
      return selectionCount();
    }).toBe("1");
    await page.getByRole("button", { name: "Add animation" }).click();
    await page.getByTestId("animation-gallery").getByRole("button", { name: "Custom Path" }).click();
    await page.getByTestId("custom-path-draw").waitFor();
    await dragBetween(await at(600, 600), await at(800, 650));
    await poll(() => applied().length).toBe(1);
    expect(applied()[0]).toMatchObject({ type: "addAnimation", animation: { shape: 11, kind: "path", effect: "pathCustom" } });
    expect((applied()[0]?.["animation"] as { path: string }).path).toMatch(/^M 0 0 L .* E$/);
    await poll(() => page.getByTestId("custom-path-draw").count()).toBe(0);
  });

  it("drags the end vertex of the selected path and sends its new text", async () => {
    await openDeck();
    await animationsTab();
    await poll(() => page.getByTestId("motion-path").count()).toBe(1);
    // The path runs right from the centre of Moves (200, 410) by a quarter of the slide.
    const path = await at(360, 410);
    await page.mouse.click(path.x, path.y);
    await page.getByTestId("path-vertex").waitFor();
    expect(await page.getByTestId("motion-path").getAttribute("data-animation")).toBe("103");
    await dragBetween(await at(520, 410), await at(560, 450));
    await poll(() => applied()).toEqual([{ type: "updateAnimation", id: 103, patch: { path: "M 0 0 L 0.28125 0.05556 E" } }]);
  });

  it("selects a badge's animation without moving its shape", async () => {
    await openDeck();
    await animationsTab();
    const badges = page.getByTestId("anim-badge");
    await poll(() => badges.count()).toBe(5);
    const pulse = page.getByRole("button", { name: "Animation 5" });
    await pulse.click();
    await poll(() => pulse.getAttribute("aria-pressed")).toBe("true");
    expect(await selectionCount()).toBe("1");
    await page.waitForTimeout(200);
    expect(applied()).toEqual([]);
  });
});

describe("the preview on the stage", () => {
  it("plays the animations until Escape, and a transition by itself", async () => {
    await openDeck();
    await animationsTab();
    await page.getByRole("button", { name: "Preview" }).click();
    const preview = page.getByTestId("stage-preview");
    await poll(() => preview.getAttribute("data-kind")).toBe("animations");
    await preview.locator("canvas").first().waitFor();
    await page.keyboard.press("Escape");
    await poll(() => preview.count()).toBe(0);
    expect(await selectionCount()).toBe("0");

    // The first slide fades in from black.
    await page.getByRole("tab", { name: "Transitions" }).click();
    await page.getByRole("button", { name: "Preview" }).click();
    await poll(() => preview.getAttribute("data-kind")).toBe("transition");
    await poll(() => preview.count()).toBe(0);
    expect(applied()).toEqual([]);
  });
});

describe("the compact Timing sheet", () => {
  it("has rows of at least 44 px", async () => {
    await openDeck(800);
    await animationsTab();
    await page.getByRole("button", { name: "Timing…" }).click();
    const sheet = page.getByTestId("timing-sheet");
    await sheet.waitFor();
    const heights = await sheet.locator("[data-sheet-row]").evaluateAll((rows) => rows.map((r) => r.getBoundingClientRect().height));
    expect(heights.length).toBeGreaterThanOrEqual(6);
    expect(heights.filter((h) => h < 44)).toEqual([]);
    await expect.poll(() => sheet.getByTestId("touch-spin-Delay (s)").count()).toBe(1);
  });
});
