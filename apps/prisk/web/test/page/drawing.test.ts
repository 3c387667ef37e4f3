// The drawing tools on the stage, over the real engine: each tool is armed as the shape library
// arms it (the store's draw mode, set on the harness page, which keeps its store in reach), and
// each gesture sends the one request named.
import { describe, expect, it } from "vitest";
import { PX, poll, stageDrivers, type Command, type StageDriver } from "./stageDriver";
import { harnessSuite } from "./support/suite";

const rect = (id: number, x: number, y: number, w: number, h: number) => ({
  id,
  name: `Shape ${id}`,
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x: x * PX, y: y * PX, w: w * PX, h: h * PX },
});

const deck = {
  slideSize: { width: 1280 * PX, height: 720 * PX },
  slides: [{ id: 1, layout: "blank", shapes: [rect(31, 200, 200, 100, 100), rect(32, 600, 200, 100, 100)] }],
};

const openStage = stageDrivers(harnessSuite("stage"));
let stage: StageDriver;

/** The stage with a tool armed. */
async function armed(tool: string): Promise<StageDriver> {
  stage = await openStage(deck);
  await stage.page.evaluate((id) => {
    (window as unknown as { __stageStore: { set(change: object): void } }).__stageStore.set({ ui: { drawMode: id } });
  }, tool);
  await poll(() => stage.attr("data-draw-mode")).toBe(tool);
  return stage;
}

type Added = { slide: number; shape: { transform: { x: number; y: number; w: number; h: number }; kind: { kind: string; value: never } } };

async function added(s: StageDriver): Promise<Added> {
  const [command, ...rest] = await s.appliedOnce();
  expect(rest).toEqual([]);
  expect(command?.type).toBe("addShape");
  return command as unknown as Added;
}

const kindsOf = (a: Added) =>
  (a.shape.kind.value as { geometry: { custom: { paths: { fill: boolean; commands: Command[] }[] } } }).geometry.custom.paths[0];

type HarnessStore = {
  set(change: object): void;
  getState(): { doc: { pres: { slides: { shapes: { id: number; transform: object }[] }[] } } };
};

/**
 * Changes the store, then presses and releases at a window point in the same task, before the
 * canvas draws its next frame; true once the press was sent.
 */
async function pressAtOnce(s: StageDriver, change: "arm" | "move", x: number, y: number): Promise<boolean> {
  return s.page.evaluate(
    async ([what, cx, cy]) => {
      const konva = window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"));
      const store = (window as unknown as { __stageStore: HarnessStore }).__stageStore;
      const pres = store.getState().doc.pres;
      const before = konva?.findOne("#shape-31")?.x();
      if (what === "arm") store.set({ ui: { drawMode: "rect" } });
      else {
        // The first shape, 700 px to the right.
        const [first, ...rest] = pres.slides[0]?.shapes ?? [];
        const moved = first && { ...first, transform: { ...first.transform, x: 900 * 9525 } };
        store.set({ doc: { pres: { ...pres, slides: [{ ...pres.slides[0], shapes: [moved, ...rest] }, ...pres.slides.slice(1)] } } });
      }
      const ready = () => (what === "arm" ? konva?.findOne(".draw-surface") : konva?.findOne("#shape-31")?.x() !== before);
      for (let i = 0; i < 20 && !ready(); i++) await Promise.resolve();
      const content = konva?.content;
      if (!ready() || !content) return false;
      const at = { clientX: cx, clientY: cy, bubbles: true, cancelable: true, button: 0, view: window };
      content.dispatchEvent(new PointerEvent("pointerdown", at));
      content.dispatchEvent(new MouseEvent("mousedown", at));
      window.dispatchEvent(new PointerEvent("pointerup", at));
      window.dispatchEvent(new MouseEvent("mouseup", at));
      return true;
    },
    [change, x, y] as const,
  );
}

// The canvas draws its hit regions with the frame after a change: a press before it must meet the
// shapes as they are now, not select nothing or the shape that was there.
describe("a press before the next frame", () => {
  it("draws when it comes at once after the arming, over a shape", async () => {
    stage = await openStage(deck);
    const { x, y, scale } = await stage.at(250, 250);
    expect(await pressAtOnce(stage, "arm", x, y)).toBe(true);
    const a = await added(stage);
    expect(a.shape.transform).toMatchObject({ w: 914400, h: 914400 });
    for (const v of [a.shape.transform.x, a.shape.transform.y]) expect(Math.abs(v - 250 * PX)).toBeLessThanOrEqual(PX / scale);
  });

  it("selects a shape where it has just moved", async () => {
    stage = await openStage(deck);
    const { x, y } = await stage.at(950, 250);
    expect(await pressAtOnce(stage, "move", x, y)).toBe(true);
    await poll(() => stage.attr("data-selection-box")).toBe(`${900 * PX},${200 * PX},${100 * PX},${100 * PX},0`);
  });
});

describe("the shape and connector tools", () => {
  it("places a rectangle of 914400 × 914400 EMU at a click and disarms", async () => {
    const s = await armed("rect");
    await s.click(400, 420);
    const a = await added(s);
    const { scale } = await s.at(0, 0);
    expect(a.shape.transform).toMatchObject({ w: 914400, h: 914400 });
    // The corner at the click, to a screen pixel.
    expect(Math.abs(a.shape.transform.x - 400 * PX)).toBeLessThanOrEqual(PX / scale);
    expect(Math.abs(a.shape.transform.y - 420 * PX)).toBeLessThanOrEqual(PX / scale);
    await poll(() => s.attr("data-draw-mode")).toBe(null);
    await poll(() => s.attr("data-selection-count")).toBe("1");
  });

  it("attaches both ends of a connector dragged from one shape's site to another's", async () => {
    const s = await armed("lineArrow");
    // From beside the first shape's right middle to beside the second's left middle.
    await s.drag({ x: 303, y: 252 }, { x: 597, y: 248 });
    const a = await added(s);
    expect(a.shape.kind).toMatchObject({
      kind: "connector",
      value: { kind: "straight", start: { shape: 31 }, end: { shape: 32 }, tail: { kind: "triangle" } },
    });
    expect(a.shape.transform).toMatchObject({ x: 300 * PX, y: 250 * PX, w: 300 * PX, h: 0 });
  });

  it("turns a free end to 45° steps with Shift, and shows the sites of the shape under the pointer", async () => {
    const s = await armed("line");
    const from = await s.at(400, 450);
    const over = await s.at(650, 250);
    const to = await s.at(500, 540);
    await s.page.mouse.move(from.x, from.y);
    await s.page.mouse.down();
    await s.page.mouse.move(over.x, over.y, { steps: 4 });
    // Each move looks the sites up again.
    let wiggle = 0;
    await poll(async () => {
      await s.page.mouse.move(over.x + (wiggle++ % 2), over.y);
      return s.count(".site-dot");
    }).toBe(5);
    expect(await s.count(".connector-preview")).toBe(1);
    await s.page.keyboard.down("Shift");
    await s.page.mouse.move(to.x, to.y, { steps: 4 });
    await s.page.mouse.up();
    await s.page.keyboard.up("Shift");
    const a = await added(s);
    const { w, h } = a.shape.transform;
    expect(w).toBeGreaterThan(80 * PX);
    expect(Math.abs(w - h)).toBeLessThanOrEqual(1);
    expect(a.shape.kind).toMatchObject({ kind: "connector", value: { kind: "straight" } });
    expect((a.shape.kind.value as { start?: unknown }).start).toBeUndefined();
  });

  it("makes a dragged text box wrap at the dragged width and enters its text", async () => {
    const s = await armed("textBox");
    await s.drag({ x: 700, y: 500 }, { x: 900, y: 560 });
    const a = await added(s);
    const { scale } = await s.at(0, 0);
    expect(Math.abs(a.shape.transform.w - 200 * PX)).toBeLessThanOrEqual(PX / scale);
    expect(a.shape.transform.h).toBe(369332);
    expect(a.shape.kind).toMatchObject({ kind: "auto", value: { text: { props: { wrap: true, autofit: "resize" } } } });
    await poll(() => s.attr("data-editing")).not.toBeNull();
    expect(await s.attr("data-draw-mode")).toBeNull();
  });
});

describe("the freehand tools", () => {
  const corners = [
    { x: 100, y: 400 },
    { x: 250, y: 450 },
    { x: 150, y: 600 },
  ];
  async function clickAll(s: StageDriver, points: readonly { x: number; y: number }[]): Promise<void> {
    for (const p of points) {
      await s.click(p.x, p.y);
      await s.page.waitForTimeout(80);
    }
  }

  // Escape finishes it as well, before the key map could disarm the tool.
  it.each(["Enter", "Escape"])("makes three clicks and %s an open path of two straight segments", async (key) => {
    const s = await armed("freeform");
    await clickAll(s, corners);
    await poll(() => s.count(".freeform-preview")).toBe(1);
    expect(s.applied()).toEqual([]);
    await s.page.keyboard.press(key);
    const path = kindsOf(await added(s));
    expect(path?.commands.map((c) => c["kind"])).toEqual(["moveTo", "lineTo", "lineTo"]);
    expect(path?.fill).toBe(false);
    await poll(() => s.count(".freeform-preview")).toBe(0);
    await poll(() => s.attr("data-draw-mode")).toBe(null);
  });

  it("closes and finishes the path at a fourth click near the first point", async () => {
    const s = await armed("freeform");
    await clickAll(s, [...corners, { x: 103, y: 402 }]);
    const path = kindsOf(await added(s));
    expect(path?.commands.map((c) => c["kind"])).toEqual(["moveTo", "lineTo", "lineTo", "close"]);
    expect(path?.fill).toBe(true);
  });

  it("finishes a freeform at a double click", async () => {
    const s = await armed("freeform");
    await clickAll(s, corners.slice(0, 2));
    const last = await s.at(200, 600);
    await s.page.mouse.dblclick(last.x, last.y);
    const path = kindsOf(await added(s));
    expect(path?.commands.map((c) => c["kind"])).toEqual(["moveTo", "lineTo", "lineTo"]);
  });

  it("draws nothing for a scribble press without movement and keeps the tool armed; a stroke makes a curve", async () => {
    const s = await armed("scribble");
    await s.click(500, 500);
    await s.page.waitForTimeout(300);
    expect(s.applied()).toEqual([]);
    expect(await s.attr("data-draw-mode")).toBe("scribble");
    await s.drag({ x: 500, y: 500 }, { x: 700, y: 600 });
    const path = kindsOf(await added(s));
    expect(path?.commands[0]?.["kind"]).toBe("moveTo");
    expect(path?.commands.slice(1).every((c) => c["kind"] === "cubicTo")).toBe(true);
  });
});
