import { describe, expect, it } from "vitest";
import type { Shape, Slide } from "../../model";
import { formatDialogCommands, formatDialogValues } from "./formatDialog";
import { hyperlinkCommands, linkAt, wordAt } from "./links";
import { duplicateShapes } from "../duplicateShapes";
import { dropIndex, selectionPaneRows, transformerCommand, zOrderSteps } from "./shapes";

const box = (id: number, more: Partial<Shape> = {}): Shape => ({
  id,
  name: `S${id}`,
  kind: { kind: "auto", value: { geometry: "rect", text: { props: { anchor: "top" }, paragraphs: [{ runs: [{ text: "t" }] }] } } },
  transform: { x: 360000, y: 720000, w: 1800000, h: 900000 },
  ...more,
});
const group: Shape = {
  id: 9,
  name: "G",
  kind: { kind: "group", value: { children: [box(5), box(6)] } },
  transform: { x: 0, y: 0, w: 1, h: 1 },
};
const slide: Slide = { id: 1, layout: "blank", shapes: [box(1), box(2, { hidden: true }), group] };

describe("links in text", () => {
  it.each([
    ["see example.com/x now", 11, { from: 4, to: 17 }],
    ["see example.com/x now", 3, { from: 0, to: 3 }],
    ["a  b", 2, undefined],
    ["mail me@x.org", 13, { from: 5, to: 13 }],
  ])("the word in %j at %d is %j", (text, caret, word) => {
    expect(wordAt(text, caret)).toEqual(word);
  });

  it("links the word at a caret, or each paragraph's piece of a range in code points", () => {
    const link = { target: { kind: "url" as const, value: "https://example.com/x" } };
    expect(hyperlinkCommands(3, "x\nsee example.com/x now", 13, 13, link)).toEqual([
      { type: "setHyperlink", shape: 3, paragraph: 1, from: 4, to: 17, link },
    ]);
    expect(hyperlinkCommands(3, "😀ab\ncd", 2, 6, null)).toEqual([
      { type: "setHyperlink", shape: 3, paragraph: 0, from: 1, to: 3, link: null },
      { type: "setHyperlink", shape: 3, paragraph: 1, from: 0, to: 1, link: null },
    ]);
    expect(hyperlinkCommands(3, "a  b", 2, 2, link)).toEqual([]);
    const body = { props: {}, paragraphs: [{ runs: [{ text: "ab", hyperlink: link }, { text: "cd" }] }] };
    expect([0, 2, 3].map((at) => linkAt(body, at))).toEqual([link, link, undefined]);
  });
});

describe("the selection pane and stacking", () => {
  it("lists the topmost shape first and a group's children after it, one deeper", () => {
    expect(selectionPaneRows(slide).map((r) => [r.id, r.depth, r.top, r.hidden])).toEqual([
      [9, 0, 9, false],
      [6, 1, 9, false],
      [5, 1, 9, false],
      [2, 0, 2, true],
      [1, 0, 1, false],
    ]);
  });

  it("moves a shape three places up as three single steps in one compound, clamped to the list", () => {
    const four: Slide = { ...slide, shapes: [box(1), box(2), box(3), box(4)] };
    const up = zOrderSteps(four, 1, 3);
    expect(up).toEqual({ type: "compound", commands: Array(3).fill({ type: "zOrder", shapes: [1], op: "bringForward" }) });
    expect(zOrderSteps(four, 3, -5)).toEqual({
      type: "compound",
      commands: Array(2).fill({ type: "zOrder", shapes: [3], op: "sendBackward" }),
    });
    expect(zOrderSteps(four, 4, 9)).toBeUndefined();
  });

  it.each([
    [0, 2, false, 1],
    [0, 2, true, 2],
    [3, 0, false, 0],
    [1, 1, false, undefined],
    [1, 0, true, undefined],
  ])("item %d dropped at %d (behind: %s) lands at %j", (t, e, behind, j) => {
    expect(dropIndex(t, e, behind)).toBe(j);
  });
});

describe("the transformer's result", () => {
  // A 10 × 10 pixel shape at the top-left corner: its centre is at (5, 5).
  const at = (transform: Partial<Shape["transform"]> = {}) => box(1, { transform: { x: 0, y: 0, w: 95250, h: 95250, ...transform } });
  const node = (more: Partial<{ x: number; y: number; scaleX: number; scaleY: number; rotation: number }>) => ({
    id: 1,
    x: 5,
    y: 5,
    scaleX: 1,
    scaleY: 1,
    rotation: 0,
    ...more,
  });
  it.each([
    ["an unchanged node is left out", at(), node({}), undefined],
    ["360 is written as 0 and left out", at(), node({ rotation: 360 }), undefined],
    ["359.9996 rounds to 0 and is left out", at(), node({ rotation: 359.9996 }), undefined],
    [
      "a scale goes into the size, about the centre",
      at(),
      node({ scaleX: -2, x: 10 }),
      { x: 0, y: 0, w: 190500, h: 95250, rotationDeg: 0 },
    ],
    ["a turn is brought into [0, 360)", at(), node({ rotation: -90.00049 }), { x: 0, y: 0, w: 95250, h: 95250, rotationDeg: 270 }],
    ["a move keeps the flips", at({ flipH: true }), node({ x: 6 }), { x: 9525, y: 0, w: 95250, h: 95250, rotationDeg: 0, flipH: true }],
    ["a third of a pixel rounds to whole EMU", at(), node({ scaleY: 1 / 3 }), { x: 0, y: 31750, w: 95250, h: 31750, rotationDeg: 0 }],
  ])("%s", (_, shape, moved, frame) => {
    expect(transformerCommand([shape], [moved])).toEqual(frame && { type: "setTransform", shapes: [[1, frame]] });
  });

  it("lists every changed shape in one command and skips shapes that are gone", () => {
    const shapes = [at(), box(2, { transform: { x: 0, y: 0, w: 95250, h: 95250 } })];
    const nodes = [node({ x: 15 }), { ...node({ x: 15 }), id: 2 }, { ...node({ x: 15 }), id: 3 }];
    expect(transformerCommand(shapes, nodes)).toMatchObject({
      shapes: [
        [1, { x: 95250 }],
        [2, { x: 95250 }],
      ],
    });
  });
});

describe("the format dialog", () => {
  const shape = box(1);
  const before = formatDialogValues(shape);

  it("reads centimetres and points with two decimals", () => {
    expect(before).toMatchObject({ x: 1, y: 2, w: 5, h: 2.5, lineWidthPt: 1, anchor: "top", insets: { left: 0.25, top: 0.13 } });
  });

  it("sends only what changed", () => {
    const red = { kind: "rgb", value: "FF0000" } as const;
    expect(formatDialogCommands([shape], before, { ...before, fill: red })).toEqual({
      type: "setShapeStyle",
      shapes: [1],
      fill: { kind: "solid", value: red },
    });
    expect(formatDialogCommands([shape], before, { ...before, line: red, lineWidthPt: -2 })).toMatchObject({
      line: { fill: { kind: "solid", value: red }, width: 0, dash: "solid" },
    });
    expect(formatDialogCommands([shape], before, { ...before, w: -1, rotation: 370 })).toEqual({
      type: "setTransform",
      shapes: [[1, { ...shape.transform, w: 0, rotationDeg: 10 }]],
    });
    const moved = formatDialogCommands([shape], before, { ...before, anchor: "bottom", insets: { ...before.insets, left: 1 } });
    expect(moved).toMatchObject({ type: "setTextBody", body: { props: { anchor: "bottom", insets: { left: 360000, top: 46800 } } } });
    expect(formatDialogCommands([shape], before, before)).toBeUndefined();
  });
});

describe("copies of shapes", () => {
  it("keeps a copied connector's attachment only to shapes copied with it, and moves only top-level frames", () => {
    const connector: Shape = {
      id: 30,
      name: "C",
      kind: { kind: "connector", value: { kind: "straight", start: { shape: 1, site: 3 }, end: { shape: 2, site: 1 } } },
      transform: { x: 10, y: 10, w: 100, h: 0 },
    };
    let next = 0;
    const { command, ids } = duplicateShapes(7, [box(1), connector, group], () => --next);
    expect(ids).toEqual([-1, -2, -3]);
    const added = command?.type === "compound" ? command.commands.map((c) => (c.type === "addShape" ? c.shape : undefined)) : [];
    expect(added[1]?.kind).toEqual({ kind: "connector", value: { kind: "straight", start: { shape: -1, site: 3 } } });
    expect(added.map((s) => [s?.name, s?.transform.x])).toEqual([
      ["", 360000 + 190500],
      ["", 10 + 190500],
      ["", 190500],
    ]);
    const children = added[2]?.kind.kind === "group" ? added[2].kind.value.children : [];
    expect(children.map((c) => [c.id, c.transform.x])).toEqual([
      [-4, 360000],
      [-5, 360000],
    ]);
  });
});
