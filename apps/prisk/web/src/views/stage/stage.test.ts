import { describe, expect, it } from "vitest";
import type { Guide, Presentation, Shape, Slide } from "../../model";
import { anchorHitRect, enabledAnchors } from "./anchors";
import { gridLines, gridStep } from "./grid";
import { guideLabel } from "./guideLabel";
import { initialState, type MasterTarget } from "../../store/EditorState";
import { editableGuides, inheritedGuides } from "../../store/queries";
import { hitShape, type HitNode } from "./hit";
import { marqueeShapes } from "./marquee";
import { angleChange, pinchTransform, type NodeAttrs } from "./pinch";

const PX = 9525;

describe("pinchTransform", () => {
  const start: NodeAttrs[] = [
    { x: 110, y: 100, rotation: 10, scaleX: 1, scaleY: 1 },
    { x: 90, y: 100, rotation: 0, scaleX: 2, scaleY: 1 },
  ];
  const centre = { x: 100, y: 100 };
  const move = { x: 0, y: 0 };
  const cos80 = Math.cos((80 * Math.PI) / 180);
  const sin80 = Math.sin((80 * Math.PI) / 180);
  it.each([
    ["scales positions and sizes about the centre", 2, 0, move, [{ x: 120, y: 100, rotation: 10, scaleX: 2, scaleY: 2 }]],
    ["keeps a factor of at least 0.05", 0.001, 0, move, [{ x: 100.5, y: 100, rotation: 10, scaleX: 0.05, scaleY: 0.05 }]],
    ["moves with the midpoint", 1, 0, { x: 5, y: -5 }, [{ x: 115, y: 95, rotation: 10, scaleX: 1, scaleY: 1 }]],
    // The first node at 10° turned by 78° would stand at 88°: it snaps to 90, a turn of 80°.
    ["snaps the first node to a right angle within 3°", 1, 78, move, [{ x: 100 + 10 * cos80, y: 100 + 10 * sin80, rotation: 90 }]],
    ["leaves a turn that ends 4° off a right angle", 1, 76, move, [{ rotation: 86 }]],
  ])("%s", (_, factor, angle, translation, expected) => {
    const out = pinchTransform({ start, centre, translation, factor, angle });
    expect(out[0]).toMatchObject(Object.fromEntries(Object.entries(expected[0] ?? {}).map(([k, v]) => [k, expect.closeTo(v, 9)])));
  });

  it("turns every node by the first node's snapped change", () => {
    const [, second] = pinchTransform({ start, centre, translation: move, factor: 1, angle: 78 });
    expect(second?.rotation).toBeCloseTo(80, 9);
    expect(second?.y).toBeCloseTo(100 - 10 * sin80, 9);
  });

  it.each([
    [170, -170, 20],
    [-170, 170, -20],
    [0, 180, 180],
    [10, 30, 20],
  ])("wraps the change from %d° to %d° into %d°", (from, to, change) => {
    expect(angleChange(from, to)).toBe(change);
  });
});

describe("the grid", () => {
  it.each([
    // 76200 EMU is 8 slide pixels.
    ["at 100 %", 76200, 1, 8],
    ["widened to 6 screen pixels at a small zoom", 76200, 0.25, 24],
    ["widened by a whole multiple", 76200, 0.7, 16],
    ["no grid for a spacing of 0", 0, 1, 0],
    ["no grid for a negative spacing", -9525, 1, 0],
    ["no grid for a spacing that is no number", Number.NaN, 1, 0],
  ])("steps %s", (_, spacing, scale, step) => {
    expect(gridStep(spacing, scale)).toBe(step);
  });

  it("draws lines strictly inside the slide", () => {
    expect(gridLines(25, 100)).toEqual([25, 50, 75]);
    expect(gridLines(30, 100)).toEqual([30, 60, 90]);
    expect(gridLines(0, 100)).toEqual([]);
  });
});

describe("the stage's guides", () => {
  const g = (orient: Guide["orient"], pos: number, color?: string): Guide => ({ orient, pos, ...(color ? { color } : {}) });
  const pres = {
    slideSize: { width: 12192000, height: 6858000 },
    slides: [{ id: 1, layout: "title", shapes: [] }],
    master: { guides: [g("vertical", 100)] },
    layouts: [{ kind: "title", guides: [g("horizontal", 200)] }, { kind: "blank" }],
    theme: {},
    media: [],
    view: { guides: [g("vertical", 300, "FF0000")] },
  } as unknown as Presentation;
  const slide = pres.slides[0] as Slide;
  it.each([
    ["a slide", undefined, [g("vertical", 300, "FF0000")], [g("horizontal", 200), g("vertical", 100)]],
    ["a layout", { kind: "layout", value: "title" } as const, [g("horizontal", 200)], [g("vertical", 100)]],
    ["a layout without guides", { kind: "layout", value: "blank" } as const, [], [g("vertical", 100)]],
    ["the master", { kind: "master" } as const, [g("vertical", 100)], []],
  ])("on %s", (_, masterView: MasterTarget | undefined, editable, inherited) => {
    const base = initialState([]);
    const state = { doc: { ...base.doc, pres }, ui: { ...base.ui, current: slide.id, masterView } };
    expect([editableGuides(state), inheritedGuides(state)]).toEqual([editable, inherited]);
  });

  it.each([
    [g("vertical", 6096000 + 914400), "en-US", "1.00 in"],
    [g("vertical", 6096000 - 1143000), "en-GB", "1.25 in"],
    [g("horizontal", 3429000 - 720000), "de", "2,00 cm"],
    [g("horizontal", 3429000 + 36000), "fr", "0,10 cm"],
  ])("labels %j in %s as %s", (guide, language, text) => {
    expect(guideLabel(guide, pres.slideSize, language)).toBe(text);
  });
});

describe("the transformer's anchors", () => {
  it.each([
    [false, 40, 40, 8],
    [true, 88, 200, 8],
    [true, 87, 200, 4],
    [true, 200, 60, 4],
  ])("touch %s, a box of %d × %d offers %d anchors", (touch, w, h, count) => {
    expect(enabledAnchors(touch, w, h)).toHaveLength(count);
    if (count === 4) expect(enabledAnchors(touch, w, h)).toEqual(["top-left", "top-right", "bottom-left", "bottom-right"]);
  });

  it.each([
    ["rotater", 200, 200, { x: -22, y: -22, width: 44, height: 44 }],
    ["top-left", 200, 40, { x: -22, y: -22, width: 44, height: 32 }],
    ["bottom-right", 200, 40, { x: -22, y: -10, width: 44, height: 32 }],
    ["middle-right", 200, 40, { x: -22, y: -10, width: 44, height: 20 }],
    ["top-center", 40, 200, { x: -10, y: -22, width: 20, height: 44 }],
    ["top-center", 0, 200, { x: -0, y: -22, width: 0, height: 44 }],
  ])("gives %s on a %d × %d box the hit area %j", (name, w, h, rect) => {
    expect(anchorHitRect(name, w, h)).toEqual(rect);
  });
});

describe("the marquee", () => {
  const rect = (id: number, x: number, y: number, w: number, h: number, more: Partial<Shape> = {}): Shape => ({
    id,
    name: `S${id}`,
    kind: { kind: "auto", value: { geometry: "rect" } },
    transform: { x: x * PX, y: y * PX, w: w * PX, h: h * PX },
    ...more,
  });
  const shapes = [
    rect(1, 10, 10, 20, 20),
    rect(2, 50, 10, 20, 20),
    // Upright it would fit; turned by 45° its box pokes out above.
    { ...rect(3, 10, 40, 40, 10), transform: { x: 10 * PX, y: 40 * PX, w: 40 * PX, h: 10 * PX, rotationDeg: 45 } },
    rect(4, 10, 10, 5, 5, { hidden: true }),
  ];
  it.each([
    ["takes the shapes wholly inside", { x0: 0, y0: 0, x1: 40, y1: 60 }, [1]],
    ["works dragged up and left, with a hundredth of tolerance", { x0: 70.005, y0: 30.005, x1: 9.995, y1: 9.995 }, [1, 2]],
    ["takes a rotated shape by its rotated box", { x0: 0, y0: 20, x1: 60, y1: 75 }, [3]],
    ["selects nothing under 2 × 2 pixels", { x0: 10, y0: 10, x1: 11.9, y1: 11.9 }, undefined],
    ["selects a thin strip 2 pixels wide", { x0: 0, y0: 0, x1: 2, y1: 1 }, []],
  ])("%s", (_, m, ids) => {
    expect(marqueeShapes({ ...m, add: false }, shapes)).toEqual(ids);
  });
});

describe("hitShape", () => {
  const node = (name: string, attrs: Record<string, unknown>, parent: HitNode | null, className = "Group"): HitNode => ({
    name: () => name,
    getAttr: (a) => attrs[a],
    getParent: () => parent,
    getClassName: () => className,
  });
  const layer = node("", {}, null, "Layer");
  const group = node("shape", { shapeId: 20 }, layer);
  const child = node("child", { shapeId: 21 }, group);
  const path = node("", {}, child, "Path");
  it.each([
    ["a shape inside a group", path, { kind: "shape", leaf: 21, top: 20 }],
    ["a top-level shape", node("", {}, group, "Rect"), { kind: "shape", leaf: 20, top: 20 }],
    ["the background", layer, { kind: "none" }],
    ["nothing", null, { kind: "none" }],
    ["an anchor of the transformer", node("top-left _anchor", {}, node("", {}, layer, "Transformer"), "Rect"), { kind: "handle" }],
    ["a handle drawn on a shape", node("edit-handle", {}, group, "Circle"), { kind: "handle" }],
  ])("on %s", (_, target, hit) => {
    expect(hitShape(target)).toEqual(hit);
  });
});
