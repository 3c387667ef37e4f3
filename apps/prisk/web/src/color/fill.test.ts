import { describe, expect, it } from "vitest";
import type { Background, StyleFill, Theme } from "../model";
import colorTables from "../generated/color-tables.json";
import { effectShadow, fillCanvasAttrs, fillCss, linearGradientPoints, resolveBackground, type ResolvedFill } from "./fill";
import { patternPresets, patternTileUrl } from "./patterns";

const solid = (hex: string): StyleFill => ({ kind: "solid", value: { base: { kind: "rgb", value: hex } } });
const theme: Theme = {
  name: "T",
  colors: { name: "T", colors: ["000000", "FFFFFF", "44546A", "E7E6E6", "4472C4"] },
  fonts: {
    name: "F",
    majorLatin: "",
    minorLatin: "",
    majorEastAsian: "",
    minorEastAsian: "",
    majorComplexScript: "",
    minorComplexScript: "",
  },
  format: {
    name: "F",
    fillStyles: [solid("111111"), { kind: "solid", value: { base: { kind: "placeholder" }, mods: [{ kind: "alpha", value: 50000 }] } }],
    lineStyles: [],
    effectStyles: [
      {},
      {
        shadow: {
          blur: 38100,
          distance: 19050,
          directionDeg: 90,
          color: { base: { kind: "placeholder" }, mods: [{ kind: "alpha", value: 63000 }] },
        },
      },
    ],
    bgFillStyles: [solid("AAAAAA"), solid("BBBBBB")],
  },
};

describe("backgrounds", () => {
  const style = (index: number): Background => ({ kind: "style", value: { index, color: { kind: "rgb", value: "FF0000" } } });
  it.each<[string, Background, ResolvedFill]>([
    ["style 1003 on two background styles", style(1003), { kind: "solid", color: "BBBBBB", alpha: 1 }],
    ["style 0", style(0), { kind: "solid", color: "111111", alpha: 1 }],
    ["style 1", style(1), { kind: "solid", color: "111111", alpha: 1 }],
    ["style 2 with the placeholder colour", style(2), { kind: "solid", color: "FF0000", alpha: 0.5 }],
    [
      "a solid fill",
      { kind: "fill", value: { kind: "solid", value: { kind: "theme", value: { slot: "accent1", tint: -0.25 } } } },
      { kind: "solid", color: "2F5597", alpha: 1 },
    ],
    ["no fill", { kind: "fill", value: { kind: "none" } }, { kind: "none" }],
    [
      "a picture",
      { kind: "picture", value: { media: 4, transparency: 1.5, tileScale: [1, 2] } },
      { kind: "picture", media: 4, tile: false, alpha: 0, tileScale: [1, 2] },
    ],
    [
      "a gradient",
      {
        kind: "gradient",
        value: {
          stops: [
            { pos: -1, color: { kind: "rgb", value: "000000" }, transparency: 0.25 },
            { pos: 2, color: { kind: "auto" } },
          ],
        },
      },
      {
        kind: "gradient",
        angleDeg: 0,
        shape: "linear",
        stops: [
          { pos: 0, color: "000000", alpha: 0.75 },
          { pos: 1, color: "000000", alpha: 1 },
        ],
      },
    ],
    [
      "a pattern",
      { kind: "pattern", value: { preset: "cross", fg: { kind: "rgb", value: "00FF00" }, bg: { kind: "auto" } } },
      { kind: "pattern", preset: "cross", fg: "00FF00", bg: "000000" },
    ],
  ])("resolves %s", (_name, background, fill) => {
    expect(resolveBackground(theme, background)).toEqual(fill);
  });

  it("takes the placeholder colour for a style of an empty list", () => {
    expect(resolveBackground(undefined, style(1001))).toEqual({ kind: "solid", color: "FF0000", alpha: 1 });
  });
});

describe("gradients in both outputs", () => {
  const stops = [
    { pos: 0, color: "FF0000", alpha: 1 },
    { pos: 1, color: "0000FF", alpha: 0.5 },
  ];
  const gradient = (shape: "linear" | "circle" | "rect" | "shape", angleDeg = 0): ResolvedFill => ({
    kind: "gradient",
    angleDeg,
    shape,
    stops,
  });
  const radial = {
    fillRadialGradientStartPoint: { x: 50, y: 25 },
    fillRadialGradientEndPoint: { x: 50, y: 25 },
    fillRadialGradientStartRadius: 0,
    fillRadialGradientEndRadius: Math.hypot(100, 50) / 2,
  };
  const colorStops = [0, "#FF0000", 1, "rgba(0, 0, 255, 0.5)"];
  it.each([
    [
      "linear",
      300,
      "linear-gradient(30deg, #FF0000 0%, rgba(0, 0, 255, 0.5) 100%)",
      { fillLinearGradientStartPoint: linearGradientPoints(300, 100, 50).start },
    ],
    ["circle", 0, "radial-gradient(circle, #FF0000 0%, rgba(0, 0, 255, 0.5) 100%)", radial],
    ["shape", 0, "radial-gradient(circle, #FF0000 0%, rgba(0, 0, 255, 0.5) 100%)", radial],
    ["rect", 0, "radial-gradient(closest-side, #FF0000 0%, rgba(0, 0, 255, 0.5) 100%)", radial],
  ] as const)("draws a %s gradient", (shape, angle, css, attrs) => {
    const fill = gradient(shape, angle);
    expect(fillCss(fill)).toBe(css);
    const canvas = fillCanvasAttrs(fill, 100, 50);
    expect(canvas).toMatchObject(attrs);
    expect(canvas["fillLinearGradientColorStops"] ?? canvas["fillRadialGradientColorStops"]).toEqual(colorStops);
  });

  it.each([
    { focus: { left: 100000, top: 100000, right: 0, bottom: 0 }, centre: { x: 100, y: 50 }, reach: Math.hypot(100, 50) },
    { focus: { left: 0, top: 0, right: 100000, bottom: 100000 }, centre: { x: 0, y: 0 }, reach: Math.hypot(100, 50) },
    { focus: { left: 50000, top: 0, right: 50000, bottom: 100000 }, centre: { x: 50, y: 0 }, reach: Math.hypot(50, 50) },
  ])("starts a path gradient at its focus $centre.x, $centre.y", ({ focus, centre, reach }) => {
    expect(fillCanvasAttrs({ ...gradient("circle"), focus } as ResolvedFill, 100, 50)).toMatchObject({
      fillRadialGradientStartPoint: centre,
      fillRadialGradientEndPoint: centre,
      fillRadialGradientEndRadius: reach,
    });
  });

  it.each([
    [45, 100, 50, { x: 12.5, y: -12.5 }, { x: 87.5, y: 62.5 }],
    [0, 100, 50, { x: 0, y: 25 }, { x: 100, y: 25 }],
    [90, 100, 50, { x: 50, y: 0 }, { x: 50, y: 50 }],
  ])("runs a %d° gradient across %d × %d", (angle, w, h, start, end) => {
    const points = linearGradientPoints(angle, w, h);
    expect(points).toEqual({ start, end });
    expect(Object.is(points.start.x, -0)).toBe(false);
  });

  it("draws solids and nothing for pictures and patterns", () => {
    expect(fillCanvasAttrs({ kind: "solid", color: "4472C4", alpha: 0.5 }, 1, 1)).toEqual({ fill: "rgba(68, 114, 196, 0.5)" });
    expect(fillCanvasAttrs({ kind: "pattern", preset: "pct5", fg: "000000", bg: "FFFFFF" }, 1, 1)).toEqual({});
    expect(fillCss({ kind: "picture", media: 1, tile: false, alpha: 1 })).toBeUndefined();
    expect(fillCss({ kind: "pattern", preset: "pct5", fg: "000000", bg: "FFFFFF" })).toBe(
      `url("${patternTileUrl("pct5", "000000", "FFFFFF", 2)}") repeat`,
    );
  });
});

describe("shadows", () => {
  it.each([
    [undefined, undefined],
    [0, undefined],
    [1, undefined],
    [2, { shadowColor: "#4472C4", shadowOpacity: 0.63, shadowBlur: 4, shadowOffsetX: 0, shadowOffsetY: 2, shadowForStrokeEnabled: false }],
    [7, { shadowColor: "#4472C4", shadowOpacity: 0.63, shadowBlur: 4, shadowOffsetX: 0, shadowOffsetY: 2, shadowForStrokeEnabled: false }],
  ])("of effect %s", (ref, attrs) => {
    expect(effectShadow(theme, ref, 9525)).toEqual(attrs);
  });
});

describe("patterns", () => {
  /** The set bits of a tile read back from its SVG. */
  function tileBits(url: string): number[] {
    const svg = decodeURIComponent(url.replace("data:image/svg+xml,", ""));
    const rows = [0, 0, 0, 0, 0, 0, 0, 0];
    for (const m of svg.matchAll(/<rect x="(\d+)" y="(\d+)" width="3"/g))
      rows[Number(m[2]) / 3] = (rows[Number(m[2]) / 3] ?? 0) | (0x80 >> (Number(m[1]) / 3));
    return rows;
  }

  it.each(["pct5", "wdDnDiag", "sphere", "diagCross"])("draws the bits of %s", (name) => {
    expect(tileBits(patternTileUrl(name, "000000", "FFFFFF", 3))).toEqual(patternPresets.get(name));
  });

  it("draws the 50 % pattern for an unknown name, over its background", () => {
    const url = patternTileUrl("nope", "111111", "EEEEEE", 3);
    expect(tileBits(url)).toEqual(patternPresets.get("pct50"));
    expect(decodeURIComponent(url)).toContain('width="24" height="24" fill="#EEEEEE"');
  });

  it("knows exactly the engine's 48 patterns", () => {
    expect([...patternPresets.keys()].sort()).toEqual([...colorTables.patternPresets].sort());
  });
});
