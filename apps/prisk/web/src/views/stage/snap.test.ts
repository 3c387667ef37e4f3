import { describe, expect, it } from "vitest";
import type { Guide, Shape } from "../../model";
import { equalSpacing, sameGuides, snapMove, type SnapOptions } from "./snapMove";
import { snapPoint } from "./snapPoint";
import { rotatedBox, snapSetOf, type Box, type SnapSet } from "./snapSet";

const PX = 9525;
/** A rectangle at x, y of w × h slide pixels. */
const rect = (id: number, x: number, y: number, w: number, h: number, more: Partial<Shape> = {}): Shape => ({
  id,
  name: `S${id}`,
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x: x * PX, y: y * PX, w: w * PX, h: h * PX },
  ...more,
});
const vertical = (px: number): Guide => ({ orient: "vertical", pos: px * PX });
const horizontal = (px: number): Guide => ({ orient: "horizontal", pos: px * PX });

// A 1000 × 500 slide; one shape 100 pixels wide at x 300.
const setOf = (shapes: readonly Shape[], guides?: readonly Guide[]) =>
  snapSetOf({ shapes, moving: new Set([99]), width: 1000, height: 500, guides });
const one = setOf([rect(1, 300, 300, 100, 50)]);
const opts = (more: Partial<SnapOptions> = {}): SnapOptions => ({ shapes: true, grid: 0, threshold: 4, ...more });
const box = (x: number, y: number, w = 30, h = 20): Box => ({ x, y, w, h });

describe("the snap set", () => {
  it("holds the slide, then each other visible shape's rotated box, then the shown guides", () => {
    const set = setOf(
      [rect(1, 300, 300, 100, 50), rect(2, 0, 0, 10, 10, { hidden: true }), rect(99, 5, 5, 5, 5)],
      [vertical(120), horizontal(40)],
    );
    expect(set.shapes.xs).toEqual([0, 500, 1000, 300, 350, 400]);
    expect(set.shapes.ys).toEqual([0, 250, 500, 300, 325, 350]);
    expect(set.guides).toEqual({ xs: [120], ys: [40] });
    expect(set.others).toEqual([{ x: 300, y: 300, w: 100, h: 50 }]);
  });

  it.each([
    [0, { x: 0, y: 0, w: 100, h: 50 }],
    [90, { x: 25, y: -25, w: 50, h: 100 }],
    [180, { x: 0, y: 0, w: 100, h: 50 }],
    [45, { x: 50 - 75 / Math.SQRT2, y: 25 - 75 / Math.SQRT2, w: 150 / Math.SQRT2, h: 150 / Math.SQRT2 }],
  ])("a frame turned by %d° has the box %j", (deg, expected) => {
    const b = rotatedBox({ x: 0, y: 0, w: 100 * PX, h: 50 * PX, rotationDeg: deg });
    for (const key of ["x", "y", "w", "h"] as const) expect(b[key]).toBeCloseTo(expected[key], 6);
  });
});

describe("snapMove", () => {
  it.each([
    ["the left edge to a shape's left", box(302, 100), -2, 0, [300]],
    ["the centre to a shape's centre", box(333, 100), 2, 0, [350]],
    ["the right edge to a shape's right", box(368, 100), 2, 0, [400]],
    ["nothing beyond 4 pixels", box(305, 100), 0, 0, []],
    // The left edge 4 below the shape's left and the right edge 4 above its centre: the left edge came first.
    ["the first of equal offsets", box(296, 100, 58), 4, 0, [300]],
    ["the slide's centre", box(484, 100), 1, 0, [500]],
  ])("snaps %s", (_, b, dx, dy, v) => {
    const { dx: x, dy: y, guides } = snapMove(b, one, opts());
    expect([x, y, guides.v]).toEqual([dx, dy, v]);
  });

  it("takes a threshold of 4 screen pixels over the scale", () => {
    expect(snapMove(box(306, 100), one, opts({ threshold: 4 / 0.5 })).dx).toBe(-6);
    expect(snapMove(box(303, 100), one, opts({ threshold: 4 / 2 })).dx).toBe(0);
  });

  it("prefers a shape line to a guide line at the same distance, and snaps to guides alone without shape snapping", () => {
    const set = setOf([rect(1, 300, 300, 100, 50)], [vertical(296)]);
    expect(snapMove(box(298, 100), set, opts()).dx).toBe(2);
    expect(snapMove(box(298, 100), set, opts({ shapes: false }))).toEqual({ dx: -2, dy: 0, guides: { v: [296], h: [] } });
    expect(snapMove(box(322, 100), set, opts({ shapes: false })).dx).toBe(0);
  });

  // Two shapes 100 wide at 100 and 250 on one row: a gap of 50.
  const pair = [rect(1, 100, 200, 100, 50), rect(2, 250, 200, 100, 50)];
  const row = setOf(pair);
  it.each([
    [
      "after the last neighbour",
      row,
      box(397, 210, 50),
      3,
      {
        axis: "x",
        at: 220,
        segments: [
          [200, 250],
          [350, 400],
        ],
      },
    ],
    [
      "before the first neighbour",
      row,
      box(13, 210, 40),
      -3,
      {
        axis: "x",
        at: 220,
        segments: [
          [50, 100],
          [200, 250],
        ],
      },
    ],
    [
      "in the middle of a wide gap",
      setOf([rect(1, 100, 200, 100, 50), rect(2, 400, 200, 100, 50)]),
      box(272, 210, 50),
      3,
      {
        axis: "x",
        at: 220,
        segments: [
          [200, 275],
          [325, 400],
        ],
      },
    ],
  ])("spaces the box equally %s", (_, set, b, dx, mark) => {
    const result = snapMove(b, set, opts());
    expect(result.dx).toBeCloseTo(dx, 9);
    expect(result.guides.spacing).toEqual([mark]);
  });

  it("leaves equal spacing out without shape snapping and on an axis that aligned", () => {
    expect(snapMove(box(397, 210, 50), row, opts({ shapes: false })).guides.spacing).toBeUndefined();
    // A guide 2 pixels off: alignment wins on x.
    const aligned = snapMove(box(397, 210, 50), setOf(pair, [vertical(399)]), opts());
    expect([aligned.dx, aligned.guides.v, aligned.guides.spacing]).toEqual([2, [399], undefined]);
  });

  it("rounds to the grid only on an axis with no guide and no spacing mark", () => {
    const grid = opts({ grid: 25 });
    // Nothing near on x: the left edge goes to 600; y meets the shape's top at 300.
    expect(snapMove(box(611, 302), one, grid)).toMatchObject({ dx: -11, dy: -2, guides: { v: [], h: [300] } });
    // An axis that already lies on a line keeps it, though the grid is elsewhere.
    expect(snapMove(box(300, 140), one, grid)).toMatchObject({ dx: 0, dy: 10, guides: { v: [300] } });
    // Spacing on x is kept over the grid (which would give -7).
    expect(snapMove(box(397, 210, 50), row, opts({ grid: 30 })).dx).toBeCloseTo(3, 9);
    expect(snapMove(box(611, 140), one, opts({ grid: 0 })).dx).toBe(0);
  });
});

describe("equalSpacing", () => {
  const others = [
    { x: 0, y: 0, w: 100, h: 50 },
    { x: 150, y: 0, w: 100, h: 50 },
    // Not on the box's row: never a neighbour.
    { x: 320, y: 200, w: 10, h: 10 },
  ];
  it.each([
    [
      "the next gap after two",
      box(302, 10),
      -2,
      [
        [100, 150],
        [250, 300],
      ],
    ],
    ["nothing when no candidate is near", box(320, 10), undefined, undefined],
    ["nothing without two neighbours on a side or a gap around", box(-200, 200), undefined, undefined],
  ])("gives %s", (_, b, offset, segments) => {
    const found = equalSpacing(b, others, "x", 4);
    expect(found?.offset).toBe(offset);
    expect(found?.mark.segments).toEqual(segments);
  });

  it("works on y for a column, drawn at the box's centre on x", () => {
    const column = [
      { x: 0, y: 0, w: 50, h: 40 },
      { x: 0, y: 60, w: 50, h: 40 },
    ];
    expect(equalSpacing(box(10, 121, 20, 20), column, "y", 4)).toEqual({
      offset: -1,
      mark: {
        axis: "y",
        at: 20,
        segments: [
          [40, 60],
          [100, 120],
        ],
      },
    });
  });
});

describe("snapPoint", () => {
  const set: SnapSet = setOf([rect(1, 300, 300, 100, 50)], [horizontal(120)]);
  it.each([
    ["bottom-right", { x: 398, y: 352 }, { x: 400, y: 350, guides: { v: [400], h: [350] } }],
    ["middle-right", { x: 398, y: 352 }, { x: 400, y: 352, guides: { v: [400], h: [] } }],
    ["top-center", { x: 398, y: 118 }, { x: 398, y: 120, guides: { v: [], h: [120] } }],
    ["middle-left", { x: 303, y: 118 }, { x: 300, y: 118, guides: { v: [300], h: [] } }],
    ["bottom-left", { x: 310, y: 330 }, { x: 310, y: 330, guides: { v: [], h: [] } }],
  ])("moves the %s anchor only along its axes", (anchor, point, expected) => {
    expect(snapPoint(point, anchor, set, opts())).toEqual(expected);
  });

  it("falls back to the grid on an axis that met no line", () => {
    expect(snapPoint({ x: 398, y: 207 }, "bottom-right", set, opts({ grid: 25 }))).toEqual({ x: 400, y: 200, guides: { v: [400], h: [] } });
  });
});

it("compares snap displays by value", () => {
  const mark = { axis: "x" as const, at: 3, segments: [[1, 2]] as const };
  expect(sameGuides({ v: [1], h: [] }, { v: [1], h: [] })).toBe(true);
  expect(sameGuides({ v: [1], h: [], spacing: [mark] }, { v: [1], h: [], spacing: [{ ...mark, at: 4 }] })).toBe(false);
  expect(sameGuides({ v: [1], h: [] }, { v: [1, 2], h: [] })).toBe(false);
});
