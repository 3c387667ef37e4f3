import { describe, expect, it } from "vitest";
import type { PathCmd, Shape, SubPath } from "../model";
import {
  addPoint,
  deletePoint,
  editablePath,
  editPointsOf,
  hitOutline,
  movePoint,
  setSegmentKind,
  smoothPoint,
  toggleClosed,
} from "./editPoints";

const auto: Shape = { id: 1, name: "", kind: { kind: "auto", value: { geometry: "rect" } }, transform: { x: 0, y: 0, w: 100, h: 100 } };
const sub = (commands: PathCmd[], fill = true): SubPath => ({ fill, stroke: true, commands });
const triangle: PathCmd[] = [
  { kind: "moveTo", x: 0, y: 100 },
  { kind: "lineTo", x: 50, y: 0 },
  { kind: "lineTo", x: 100, y: 100 },
  { kind: "lineTo", x: 0, y: 100 },
  { kind: "close" },
];

describe("which outlines have edit points", () => {
  it.each([
    ["a freeform of one path", [sub(triangle)], true],
    ["a preset with an arc", [sub([{ kind: "moveTo", x: 0, y: 0 }, { kind: "arcTo", wR: 5 }, { kind: "close" }])], false],
    ["an outline of two sub-paths", [sub(triangle), sub(triangle, false)], false],
    ["a path with a second moveTo", [sub([...triangle, { kind: "moveTo", x: 1, y: 1 }, { kind: "lineTo", x: 2, y: 2 }])], false],
    ["a lone moveTo", [sub([{ kind: "moveTo", x: 0, y: 0 }])], false],
  ])("%s: %s", (_name, outline, editable) => {
    expect(editablePath(auto, outline) !== undefined).toBe(editable);
  });
});

describe("editing points", () => {
  it("shows a closed triangle's three points, loses one, then refuses", () => {
    expect(editPointsOf(triangle).map((p) => p.index)).toEqual([0, 1, 2]);
    const two = deletePoint(triangle, 1);
    expect(two).toBeDefined();
    expect(editPointsOf(two ?? []).length).toBe(2);
    expect(deletePoint(two ?? [], 0)).toBeUndefined();
  });

  it("turns the next point into the start when the start is deleted", () => {
    expect(deletePoint(triangle, 0)?.slice(0, 2)).toEqual([
      { kind: "moveTo", x: 50, y: 0 },
      { kind: "lineTo", x: 100, y: 100 },
    ]);
  });

  it("moves the first point of a closed path together with the last, keeping it closed", () => {
    const out = movePoint(triangle, 0, 10, -5);
    expect(out[0]).toEqual({ kind: "moveTo", x: 10, y: 95 });
    expect(out[3]).toEqual({ kind: "lineTo", x: 10, y: 95 });
    expect(out[4]).toEqual({ kind: "close" });
  });

  it("moves a cubic's end with its second control point and the next curve's first", () => {
    const curves: PathCmd[] = [
      { kind: "moveTo", x: 0, y: 0 },
      { kind: "cubicTo", x1: 1, y1: 1, x2: 2, y2: 2, x: 3, y: 3 },
      { kind: "cubicTo", x1: 4, y1: 4, x2: 5, y2: 5, x: 6, y: 6 },
    ];
    const out = movePoint(curves, 1, 10, 0);
    expect(out[1]).toEqual({ kind: "cubicTo", x1: 1, y1: 1, x2: 12, y2: 2, x: 13, y: 3 });
    expect(out[2]).toMatchObject({ x1: 14, x2: 5 });
  });

  it("keeps a line's shape when it becomes curved, and makes it straight again", () => {
    const curved = setSegmentKind(triangle, 1, "curved");
    const c = curved[1] as Extract<PathCmd, { kind: "cubicTo" }>;
    expect([c.kind, c.x, c.y]).toEqual(["cubicTo", 50, 0]);
    // Both control points lie on the line from (0, 100) to (50, 0), at a third and two thirds.
    [c.x1, c.y1, c.x2, c.y2].forEach((v, i) => expect(v).toBeCloseTo([50 / 3, 200 / 3, 100 / 3, 100 / 3][i] ?? NaN));
    expect(setSegmentKind(curved, 1, "straight")[1]).toEqual(triangle[1]);
  });

  it("adds the middle of a line, and splits a cubic into two that meet on it", () => {
    expect(addPoint(triangle, 1)[1]).toEqual({ kind: "lineTo", x: 25, y: 50 });
    const cubic: PathCmd[] = [
      { kind: "moveTo", x: 0, y: 0 },
      { kind: "cubicTo", x1: 0, y1: 100, x2: 100, y2: 100, x: 100, y: 0 },
    ];
    const split = addPoint(cubic, 1);
    expect(split).toHaveLength(3);
    expect(split[1]).toMatchObject({ kind: "cubicTo", x: 50, y: 75 });
    expect(split[2]).toMatchObject({ kind: "cubicTo", x1: 75, y1: 75, x: 100, y: 0 });
  });

  it("smooths a point with one tangent through it", () => {
    const out = smoothPoint(triangle, 1);
    const [a, b] = [out[1], out[2]] as [Extract<PathCmd, { kind: "cubicTo" }>, Extract<PathCmd, { kind: "cubicTo" }>];
    expect(a.kind).toBe("cubicTo");
    expect(b.kind).toBe("cubicTo");
    // The tangent runs from the previous point (0, 100) to the next (100, 100): level.
    expect([a.y2, b.y1]).toEqual([0, 0]);
    expect(a.x2).toBeCloseTo(50 - Math.hypot(50, 100) / 3);
    expect(b.x1).toBeCloseTo(50 + Math.hypot(50, 100) / 3);
  });

  it("opens and closes a path, and hits its outline within the tolerance", () => {
    expect(toggleClosed(triangle)).toHaveLength(4);
    expect(toggleClosed(toggleClosed(triangle))).toEqual(triangle);
    expect(hitOutline(triangle, { x: 51, y: 100 }, 3)).toEqual({ index: 3, t: 0.5 });
    expect(hitOutline(triangle, { x: 50, y: 60 }, 3)).toBeUndefined();
  });
});
