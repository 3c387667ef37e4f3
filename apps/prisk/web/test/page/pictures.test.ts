// Pictures on the built page over the real engine: crop mode on the stage (handles dragged, Enter,
// Escape and a press outside) and the Corrections gallery drawn on the picture.
import type Konva from "konva";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { compareScreenshot } from "./screenshots";
import { deckFixture, enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

declare global {
  interface Window {
    Konva: typeof Konva;
  }
}

const PX = 9525;
const slideW = 1280;
// The cropped picture of the deck: 10 % cut left and right, 5 % top and bottom, at (100, 100) px.
const picture = { id: 140, x: 952500, y: 952500, w: 3048000, h: 2286000 };
const imageW = picture.w / 0.8;

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });
const applied = () => (opened as EnginePage).applied();
const stage = () => page.getByTestId("editor-stage");

/** The window point of a slide point (in slide pixels). */
async function at(x: number, y: number): Promise<{ x: number; y: number }> {
  const box = await stage().boundingBox();
  if (!box) throw new Error("no stage");
  const scale = box.width / slideW;
  return { x: box.x + x * scale, y: box.y + y * scale };
}

/** The page over an engine holding the deck, the picture selected and the Picture Format tab shown. */
async function openPicture(): Promise<void> {
  opened = await pages({ deck: deckFixture("media.json") });
  page = opened.page;
  await stage().waitFor();
  const centre = { x: (picture.x + picture.w / 2) / PX, y: (picture.y + picture.h / 2) / PX };
  const drawn = () =>
    page.evaluate(
      ([p, width, id]) => {
        const s = window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"));
        if (!s) return false;
        const scale = s.width() / width;
        const hit = s.getIntersection({ x: p.x * scale, y: p.y * scale });
        return hit !== null && s.findOne(`#shape-${id}`)?.isAncestorOf(hit) === true;
      },
      [centre, slideW, picture.id] as const,
    );
  await poll(drawn).toBe(true);
  const c = await at(centre.x, centre.y);
  await page.mouse.click(c.x, c.y);
  await poll(() => stage().getAttribute("data-selection-count")).toBe("1");
  await page.getByRole("tab", { name: "Picture Format" }).click();
}

async function startCrop(): Promise<void> {
  await page.getByRole("button", { name: "Crop", exact: true }).click();
  await page.getByTestId("crop-overlay").waitFor();
}

/** Drags the handle's centre by (dx, dy) slide pixels. */
async function dragHandle(id: string, dx: number, dy: number): Promise<void> {
  const box = await page.getByTestId(`crop-handle-${id}`).boundingBox();
  const origin = await at(0, 0);
  const step = await at(dx, dy);
  if (!box) throw new Error(`no handle ${id}`);
  const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + (step.x - origin.x) / 2, from.y + (step.y - origin.y) / 2, { steps: 3 });
  await page.mouse.move(from.x + step.x - origin.x, from.y + step.y - origin.y, { steps: 3 });
  await page.mouse.up();
}

const crops = () => applied().filter((c) => c.type === "cropPicture");

describe("crop mode", () => {
  it("sends one crop with the new frame after the left handle is dragged and Enter pressed", async () => {
    await openPicture();
    await startCrop();
    expect(await page.getByTestId("crop-overlay").getAttribute("data-crop")).toBe("0.1,0.05,0.1,0.05");
    await dragHandle("l", 32, 0);
    const [left] = ((await page.getByTestId("crop-overlay").getAttribute("data-crop")) ?? "").split(",").map(Number);
    expect(left).toBeCloseTo(0.18, 2);
    expect(applied()).toEqual([]);
    await page.keyboard.press("Enter");
    await poll(() => crops().length).toBe(1);
    const [sentCrop] = crops();
    const frame = sentCrop?.["transform"] as { x: number; y: number; w: number; h: number };
    expect(sentCrop?.["crop"]).toEqual({ left: expect.closeTo(0.18, 2) as unknown, top: 0.05, right: 0.1, bottom: 0.05 });
    // The crop is kept to five decimals: 38 EMU of this image.
    const cut = ((sentCrop?.["crop"] as { left: number }).left - 0.1) * imageW;
    expect(Math.abs(frame.x - (picture.x + cut))).toBeLessThanOrEqual(20);
    expect(Math.abs(frame.x + frame.w - (picture.x + picture.w))).toBeLessThanOrEqual(1);
    expect([frame.y, frame.h]).toEqual([picture.y, picture.h]);
    await page.getByTestId("crop-overlay").waitFor({ state: "detached" });
    expect(applied()).toHaveLength(1);
    expect(opened?.problems).toEqual([]);
  });

  it("leaves with Escape sending nothing, the picture drawn as it was", async () => {
    await openPicture();
    const before = await stage().screenshot();
    await startCrop();
    await dragHandle("br", -40, -30);
    expect(await page.getByTestId("crop-overlay").getAttribute("data-crop")).not.toBe("0.1,0.05,0.1,0.05");
    await page.keyboard.press("Escape");
    await page.getByTestId("crop-overlay").waitFor({ state: "detached" });
    await poll(async () => (await stage().screenshot()).equals(before)).toBe(true);
    expect(applied()).toEqual([]);
    expect(await stage().getAttribute("data-selection-count")).toBe("1");
  });

  it("applies the crop on a press outside the frame, and pans the image with the frame's body", async () => {
    await openPicture();
    await startCrop();
    const frame = await page.getByTestId("crop-frame").boundingBox();
    if (!frame) throw new Error("no frame");
    const origin = await at(0, 0);
    const step = await at(20, 0);
    const from = { x: frame.x + frame.width / 2, y: frame.y + frame.height / 2 };
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + step.x - origin.x, from.y, { steps: 4 });
    await page.mouse.up();
    const [left, , right] = ((await page.getByTestId("crop-overlay").getAttribute("data-crop")) ?? "").split(",").map(Number);
    expect(left).toBeLessThan(0.1);
    expect((left ?? 0) + (right ?? 0)).toBeCloseTo(0.2, 4);
    const away = await at(1100, 650);
    await page.mouse.click(away.x, away.y);
    await poll(() => crops().length).toBe(1);
    expect(crops()[0]?.["transform"]).toMatchObject({ x: picture.x, y: picture.y, w: picture.w, h: picture.h });
  });
});

describe("the Corrections gallery", () => {
  it("shows the 25 corrections on the picture, loaded once", async () => {
    await openPicture();
    await page.getByRole("button", { name: "Corrections" }).click();
    const gallery = page.getByTestId("picture-corrections");
    await gallery.waitFor();
    const images = gallery.locator("img");
    expect(await images.count()).toBe(25);
    await poll(() =>
      images.evaluateAll((list) => list.every((img) => (img as HTMLImageElement).complete && (img as HTMLImageElement).naturalWidth > 0)),
    ).toBe(true);
    const sources = await images.evaluateAll((list) => new Set(list.map((img) => img.getAttribute("src"))).size);
    expect(sources).toBe(1);
    expect(compareScreenshot("picture-corrections", await gallery.screenshot())).toBeLessThan(0.01);
  });
});
