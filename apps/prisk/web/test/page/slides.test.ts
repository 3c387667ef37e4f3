// The slide views on the built page over the real engine: a slide dragged in the list to another
// section, two selected slides dragged in the sorter, the compact strip's long press (its menu, and
// a reorder when the finger moves), and no thumbnail canvas drawn again after any reorder.
import type Konva from "konva";
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { EngineRelay } from "../fake-shell/engine-relay";
import { engineHolding, enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

declare global {
  interface Window {
    Konva: typeof Konva;
  }
}

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

// The engine runs in its own process, slower while the machine is busy.
const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

interface Presentation {
  readonly slides: { readonly id: number }[];
  readonly sections?: { readonly name: string; readonly slideIds: number[] }[];
}

async function presentation(engine: EngineRelay): Promise<Presentation> {
  const reply = JSON.parse(await engine.dispatch(JSON.stringify({ type: "getPresentation" }))) as { ok: { presentation: Presentation } };
  return reply.ok.presentation;
}

const addSlides = (count: number) => Array.from({ length: count }, () => ({ type: "addSlide", layout: "blank" }));

/** The page on a fresh engine holding four slides, in two sections of two when `sections`; their ids. */
async function fourSlides(sections: boolean, options: { touch?: boolean } = {}): Promise<number[]> {
  const engine = await engineHolding({ commands: addSlides(3) });
  const ids = (await presentation(engine)).slides.map((s) => s.id);
  const restoreSections = {
    type: "restoreSections",
    sections: [
      { name: "One", slideIds: ids.slice(0, 2) },
      { name: "Two", slideIds: ids.slice(2) },
    ],
  };
  opened = await pages({ engine, commands: sections ? [restoreSections] : [], ...(options.touch ? { touch: true } : {}) });
  page = opened.page;
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 4");
  return ids;
}

/** The "apply" commands the page sent after `from` dispatch calls. */
const appliedSince = (from: number) =>
  page.evaluate((skip) => {
    const calls = (window as unknown as { __fakeShell: { calls: { cmd: string; args: { request?: string } | null }[] } }).__fakeShell.calls;
    return calls
      .filter((c) => c.cmd === "dispatch")
      .slice(skip)
      .map((c) => JSON.parse(c.args?.request ?? "{}") as { type: string; command?: unknown })
      .filter((r) => r.type === "apply")
      .map((r) => r.command);
  }, from);
const dispatchCount = () =>
  page.evaluate(
    () => (window as unknown as { __fakeShell: { calls: { cmd: string }[] } }).__fakeShell.calls.filter((c) => c.cmd === "dispatch").length,
  );

/**
 * Marks the canvases and images under `scope` and counts from now on every clear of a canvas, which
 * is how a stage draws again, every picture handed to a canvas and every file given to an image,
 * which is how a thumbnail shown as a picture does; `redrawn` later gives the marked ones cleared or
 * given a picture since, and any new.
 */
async function watchCanvases(scope: string, count: number): Promise<void> {
  await poll(() => page.locator(`${scope} canvas, ${scope} img`).count()).toBe(count);
  await page.evaluate((selector) => {
    const cleared = new Set<HTMLElement>();
    (window as unknown as { __cleared: Set<HTMLElement> }).__cleared = cleared;
    const source = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, "src");
    Object.defineProperty(HTMLImageElement.prototype, "src", {
      ...source,
      set(this: HTMLImageElement, value: string) {
        cleared.add(this);
        source?.set?.call(this, value);
      },
    });
    const proto = CanvasRenderingContext2D.prototype;
    const clear = proto.clearRect;
    proto.clearRect = function (this: CanvasRenderingContext2D, ...args: Parameters<typeof clear>) {
      cleared.add(this.canvas);
      clear.apply(this, args);
    };
    const pictures = ImageBitmapRenderingContext.prototype;
    const transfer = pictures.transferFromImageBitmap;
    pictures.transferFromImageBitmap = function (this: ImageBitmapRenderingContext, bitmap: ImageBitmap | null) {
      cleared.add(this.canvas as HTMLCanvasElement);
      transfer.call(this, bitmap);
    };
    for (const shown of document.querySelectorAll<HTMLElement>(`${selector} canvas, ${selector} img`)) shown.dataset["watched"] = "";
  }, scope);
  // Draws already asked for (a stage draws in the frame after it is made) are not counted.
  await page.waitForTimeout(300);
  await page.evaluate(() => (window as unknown as { __cleared: Set<HTMLElement> }).__cleared.clear());
}

const redrawn = (scope: string) =>
  page.evaluate((selector) => {
    const cleared = (window as unknown as { __cleared: Set<HTMLElement> }).__cleared;
    const canvases = [...document.querySelectorAll<HTMLElement>(`${selector} canvas, ${selector} img`)];
    return {
      cleared: canvases.filter((c) => cleared.has(c)).length,
      fresh: canvases.filter((c) => c.dataset["watched"] === undefined).length,
    };
  }, scope);

const center = async (locator: Locator) => {
  const box = await locator.boundingBox();
  if (!box) throw new Error("not drawn");
  return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
};

describe("the slide list", () => {
  it("moves section 2's first slide to the top of section 1 in one step, making no thumbnail anew", async () => {
    const [a, b, c, d] = await fourSlides(true);
    const list = "[data-testid=slide-list]";
    await watchCanvases(list, 4);
    const before = await dispatchCount();
    const thumb = (id: number | undefined) => page.locator(`${list} [data-testid=thumbnail][data-slide-id="${id}"]`);
    await thumb(c).dragTo(thumb(a), { targetPosition: { x: 80, y: 10 } });
    await poll(() => appliedSince(before)).toEqual([
      {
        type: "compound",
        commands: [
          { type: "moveSlide", id: c, toIndex: 0 },
          {
            type: "restoreSections",
            sections: [
              { name: "One", slideIds: [c, a, b] },
              { name: "Two", slideIds: [d] },
            ],
          },
        ],
      },
    ]);
    await poll(() => thumb(c).getAttribute("aria-label")).toBe("Slide 1");
    await page.waitForTimeout(300);
    // Only the rows the page moved are drawn again, from the pictures they hold (a moved canvas
    // shows white in the desktop's web view until then); no thumbnail is made anew.
    const drawn = await redrawn(list);
    expect(drawn.fresh).toBe(0);
    expect(drawn.cleared).toBeLessThanOrEqual(2);
    expect(await page.locator(`${list} [data-testid=drop-indicator]`).count()).toBe(0);
    expect(opened?.problems).toEqual([]);
  });

  it("draws the opened deck's slide and each thumbnail once", async () => {
    // Every clear of a canvas from the page's start on, by canvas: a stage clears its canvas each time it draws.
    const prepare = async (p: Page) => {
      await p.addInitScript(() => {
        const proto = CanvasRenderingContext2D.prototype;
        const clear = proto.clearRect;
        proto.clearRect = function (this: CanvasRenderingContext2D, ...args: Parameters<typeof clear>) {
          const canvas = this.canvas;
          canvas.dataset["clears"] = String(Number(canvas.dataset["clears"] ?? 0) + 1);
          clear.apply(this, args);
        };
      });
    };
    opened = await pages({ commands: addSlides(3), prepare });
    page = opened.page;
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 4");
    await poll(() => page.locator("[data-testid=slide-list] [data-testid=thumbnail] canvas").count()).toBe(4);
    await page.waitForTimeout(500);
    const clears = (scope: string) =>
      page
        .locator(`[data-testid=${scope}] canvas`)
        .evaluateAll((canvases) => canvases.map((c) => (c as HTMLCanvasElement).dataset["clears"] ?? "0"));
    expect(await clears("slide-view")).toEqual(["1"]);
    expect(await clears("slide-list")).toEqual(["1", "1", "1", "1"]);
    expect(opened.problems).toEqual([]);
  });

  it("mounts the rows of a long deck near the view, and those of wherever the list is moved or scrolled to", async () => {
    const engine = await engineHolding({ commands: addSlides(59) });
    const ids = (await presentation(engine)).slides.map((s) => s.id);
    opened = await pages({ engine });
    page = opened.page;
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 60");
    const list = page.getByTestId("slide-list");
    const rows = list.locator("[data-testid=thumbnail]");
    const row = (id: number | undefined) => list.locator(`[data-testid=thumbnail][data-slide-id="${id}"]`);
    const scroller = list.locator("div.overflow-y-auto");
    const inView = async (id: number | undefined) => {
      const [box, view] = await Promise.all([row(id).boundingBox(), scroller.boundingBox()]);
      return box !== null && view !== null && box.y >= view.y - 1 && box.y + box.height <= view.y + view.height + 1;
    };
    await poll(() => rows.count()).toBeLessThan(40);
    expect(await rows.count()).toBeGreaterThan(3);
    // The rows left out keep their place: the list is as long as sixty rows.
    const rowHeight = (await row(ids[0]).boundingBox())?.height ?? 0;
    expect(await scroller.evaluate((e) => e.scrollHeight)).toBeGreaterThanOrEqual(Math.floor(60 * rowHeight));
    await list.focus();
    await page.keyboard.press("End");
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 60 of 60");
    await poll(() => inView(ids[59])).toBe(true);
    await poll(() => row(ids[0]).count()).toBe(0);
    await scroller.evaluate((e) => (e.scrollTop = 0));
    await poll(() => inView(ids[0])).toBe(true);
    await poll(() => row(ids[59]).count()).toBe(1);
    expect(await rows.count()).toBeLessThan(40);
  });
});

describe("the slide sorter", () => {
  it("drags the two selected slides behind the last one, drawing no thumbnail again", async () => {
    const [a, b, c, d] = await fourSlides(false);
    await page.getByRole("tab", { name: "View" }).click();
    await page.getByRole("button", { name: "Slide Sorter" }).click();
    const sorter = "[data-testid=slide-sorter]";
    await watchCanvases(sorter, 4);
    const thumb = (id: number | undefined) => page.locator(`${sorter} [data-testid=sorter-thumb][data-slide-id="${id}"]`);
    await thumb(a).click();
    await thumb(b).click({ modifiers: ["Control"] });
    await poll(() => page.getByText("2 selected").count()).toBe(1);
    const before = await dispatchCount();
    const from = await center(thumb(b));
    const to = await center(thumb(d));
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x + to.box.width / 4, to.y, { steps: 8 });
    await poll(() => page.locator(`${sorter} [data-testid=sorter-drop]`).count()).toBe(1);
    await page.mouse.up();
    await poll(async () => (await presentation((opened as EnginePage).relay)).slides.map((s) => s.id)).toEqual([c, d, a, b]);
    const commands = (await appliedSince(before)) as { type: string; commands?: { type: string }[] }[];
    expect(commands).toHaveLength(1);
    expect(commands[0]?.commands?.every((x) => x.type === "moveSlide")).toBe(true);
    await poll(() => thumb(a).getAttribute("data-index")).toBe("2");
    await page.waitForTimeout(300);
    expect(await redrawn(sorter)).toEqual({ cleared: 0, fresh: 0 });
    expect(await page.getByText("2 selected").count()).toBe(1);
    expect(opened?.problems).toEqual([]);
  });
});

describe("the slide sorter's pictures", () => {
  it("shows each drawn thumbnail as an image of exactly its drawing once the pictures are written, and writes none again on a move", async () => {
    const [a, b, c, d] = await fourSlides(false);
    const sorter = "[data-testid=slide-sorter]";
    await page.getByRole("tab", { name: "View" }).click();
    await page.getByRole("button", { name: "Slide Sorter" }).click();
    await poll(() => page.locator(`${sorter} [data-testid=sorter-thumb]`).count()).toBe(4);
    // Opened again once the page's picture writer has answered its first question.
    await page.getByRole("button", { name: "Normal", exact: true }).click();
    await page.getByRole("button", { name: "Slide Sorter" }).click();
    await watchCanvases(sorter, 4);
    expect(await page.locator(`${sorter} canvas`).count()).toBe(0);
    // Each image holds the pixels its stage drew, read back through a canvas of the image's size.
    const differences = () =>
      page.evaluate((selector) => {
        const stages = window.Konva.stages;
        return [...document.querySelectorAll<HTMLImageElement>(`${selector} img`)].map((image) => {
          const stage = stages.find((st) => st.container().contains(image));
          const drawn = stage?.getLayers()[0]?.getCanvas()._canvas;
          if (!drawn || !image.complete || image.naturalWidth !== drawn.width || image.naturalHeight !== drawn.height) return -1;
          const read = (source: CanvasImageSource) => {
            const canvas = document.createElement("canvas");
            canvas.width = drawn.width;
            canvas.height = drawn.height;
            const context = canvas.getContext("2d");
            context?.drawImage(source, 0, 0);
            return context?.getImageData(0, 0, drawn.width, drawn.height).data ?? new Uint8ClampedArray();
          };
          const [shown, own] = [read(image), read(drawn)];
          let differing = 0;
          for (let i = 0; i < own.length; i++) if (Math.abs((own[i] ?? 0) - (shown[i] ?? 0)) > 1) differing++;
          return differing;
        });
      }, sorter);
    await poll(differences).toEqual([0, 0, 0, 0]);
    // A move redraws nothing and writes no picture again.
    await page.locator(`${sorter} [data-testid=sorter-thumb][data-slide-id="${a}"]`).click();
    await page.keyboard.press("Control+ArrowDown");
    await poll(async () => (await presentation((opened as EnginePage).relay)).slides.map((s) => s.id)).toEqual([b, a, c, d]);
    await page.waitForTimeout(300);
    expect(await redrawn(sorter)).toEqual({ cleared: 0, fresh: 0 });
    expect(opened?.problems).toEqual([]);
  });
});

describe("the slide strip", () => {
  async function touch(points: readonly { x: number; y: number }[], holdMs: number) {
    const cdp = await page.context().newCDPSession(page);
    const [start, ...rest] = points;
    if (!start) throw new Error("no touch point");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [start] });
    await page.waitForTimeout(holdMs);
    for (const point of rest) await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(300);
  }

  async function compactStrip(): Promise<{ ids: number[]; thumb: (id: number | undefined) => Locator }> {
    const ids = await fourSlides(false, { touch: true });
    await page.setViewportSize({ width: 600, height: 700 });
    const strip = page.getByTestId("slide-strip-list");
    await poll(() => strip.locator("button[data-slide-id]").count()).toBe(4);
    return { ids, thumb: (id) => strip.locator(`button[data-slide-id="${id}"]`) };
  }

  it("opens the touch menu on a long press held still, and its Layout… item gives the layouts", async () => {
    const { ids, thumb } = await compactStrip();
    const at = await center(thumb(ids[1]));
    await touch([at], 700);
    const menu = page.getByRole("menu", { name: "Slide actions" });
    await poll(() => menu.isVisible()).toBe(true);
    expect(await menu.getByRole("menuitem").allTextContents()).toEqual([
      "New slide",
      "Duplicate slide",
      "Delete slide",
      "Hide slide",
      "Layout…",
      "Transition…",
    ]);
    await menu.getByRole("menuitem", { name: "Layout…" }).click();
    await poll(() => menu.getByRole("menuitem", { name: "Layout: Blank ✓" }).count()).toBe(1);
    expect(opened?.problems).toEqual([]);
  });

  it("moves a slide on a long press and a move, making no thumbnail anew", async () => {
    const { ids, thumb } = await compactStrip();
    const [a, b, c, d] = ids;
    const strip = "[data-testid=slide-strip-list]";
    await watchCanvases(strip, 4);
    const from = await center(thumb(a));
    const past = await center(thumb(c));
    const steps = [1, 2, 3, 4, 5].map((i) => ({ x: from.x + ((past.x + 10 - from.x) * i) / 5, y: from.y }));
    await touch([from, ...steps], 700);
    await poll(async () => (await presentation((opened as EnginePage).relay)).slides.map((s) => s.id)).toEqual([b, c, a, d]);
    expect(await page.getByRole("menu", { name: "Slide actions" }).count()).toBe(0);
    await poll(() => thumb(a).getAttribute("aria-label")).toBe("Slide 3");
    await page.waitForTimeout(300);
    // Only the moved row is drawn again, from the picture it holds; no thumbnail is made anew.
    const drawn = await redrawn(strip);
    expect(drawn.fresh).toBe(0);
    expect(drawn.cleared).toBeLessThanOrEqual(1);
    expect(opened?.problems).toEqual([]);
  });
});
