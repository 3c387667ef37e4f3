import { describe, expect, it } from "vitest";
import type { PathCmd } from "../model";
import { controlPoints, pathData, textRectOf } from "./outline";
import { effectiveAdjust, presetDefaults } from "./presetDefaults";

describe("path data", () => {
  it.each<[PathCmd[], number | undefined, string]>([
    [[{ kind: "moveTo", x: 9525, y: 19050 }], undefined, "M1 2"],
    [[{ kind: "moveTo", x: 0, y: 0 }, { kind: "lineTo", x: 1000, y: -1 }, { kind: "close" }], 100, "M0 0L10 -0.01Z"],
    [
      [
        { kind: "quadTo", x1: 1, y1: 2, x: 3, y: 4 },
        { kind: "arcTo", wR: 1 },
      ],
      1,
      "Q1 2 3 4",
    ],
    [[{ kind: "cubicTo", x1: 1.234, y1: 2.5, x2: 3, y2: 4, x: 5.005, y: -0.001 }], 1, "C1.23 2.5 3 4 5.01 0"],
  ])("writes %j", (commands, scale, text) => {
    expect(pathData(commands, scale)).toBe(text);
  });

  it("lists control points before their end point", () => {
    const commands: PathCmd[] = [
      { kind: "moveTo", x: 0, y: 0 },
      { kind: "cubicTo", x1: 1, y1: 1, x2: 2, y2: 2, x: 3, y: 3 },
      { kind: "close" },
    ];
    expect(controlPoints(commands)).toEqual([
      { x: 0, y: 0 },
      { x: 1, y: 1 },
      { x: 2, y: 2 },
      { x: 3, y: 3 },
    ]);
  });
});

describe("text rectangles", () => {
  const entry = { paths: [], sites: [], textRect: { l: 10, t: 20, r: 90, b: 10 } };
  const frame = { x: 0, y: 0, w: 100, h: 100 };
  it.each([
    ["scaled to the drawing size", entry, frame, { x: 20, y: 10, w: 160, h: 0 }],
    ["the whole box without an outline", null, frame, { x: 0, y: 0, w: 200, h: 50 }],
    ["the whole box for a frame without size", entry, { ...frame, w: 0 }, { x: 0, y: 0, w: 200, h: 50 }],
  ])("is %s", (_name, e, f, rect) => {
    expect(textRectOf(e, f, 200, 50)).toEqual(rect);
  });
});

describe("preset defaults", () => {
  it.each([
    ["roundRect", { adj: 16667 }],
    ["star5", { adj: 19098, hf: 105146, vf: 110557 }],
    ["circularArrow", { adj1: 12500, adj2: 1142319, adj3: 20457681, adj4: 10800000, adj5: 12500 }],
    ["wedgeRectCallout", { adj1: -20833, adj2: 62500 }],
    ["rect", {}],
    ["line", {}],
  ])("gives %s its defaults", (name, values) => {
    expect(presetDefaults[name]).toEqual(values);
  });

  it("holds the 177 presets and lays a shape's own values over the defaults", () => {
    expect(Object.keys(presetDefaults)).toHaveLength(177);
    expect(effectiveAdjust("blockArc", { adj3: 1 })).toEqual({ adj1: 10800000, adj2: 0, adj3: 1 });
  });
});
