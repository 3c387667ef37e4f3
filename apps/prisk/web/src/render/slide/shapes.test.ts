import { describe, expect, it } from "vitest";
import type { ArrowEnd, Color, Line, Shape, Theme } from "../../model";
import { styleFillOf } from "./AutoShapeNode";
import { arrowEndShape, endDirections } from "./arrows";
import { lineStyleOf, openOutlineStroke } from "./line";
import { contrastFactors, cropRect, ProcessedPictureCache, processedKey, processedSize, recolorPixels } from "./picture";

const palette = { accent1: "4472C4" };
const line = (extra: Partial<Line> = {}): Line => ({
  fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent1", tint: 0 } } },
  width: 19050,
  dash: "solid",
  ...extra,
});

describe("strokes", () => {
  it.each([
    { name: "solid", line: line(), want: { color: "#4472C4", width: 2, dash: undefined } },
    { name: "dashed", line: line({ dash: "dash" }), want: { color: "#4472C4", width: 2, dash: [8, 6] } },
    { name: "dotted hairline", line: line({ dash: "dot", width: 1000 }), want: { color: "#4472C4", width: 0.5, dash: [0.5, 0.5] } },
    { name: "compound drawn single", line: line({ compound: "double" }), want: { color: "#4472C4", width: 2, dash: undefined } },
    { name: "no fill", line: line({ fill: { kind: "none" } }), want: { color: undefined, width: 2, dash: undefined } },
  ])("lineStyleOf: $name", ({ line: l, want }) => {
    expect(lineStyleOf(l, palette)).toEqual(want);
  });

  it("strokes open outlines black only without a line; a none line draws nothing but stays hittable", () => {
    expect(openOutlineStroke(undefined, palette)).toEqual({ stroke: "#000000", strokeWidth: 1, dash: undefined, hitStrokeWidth: 10 });
    expect(openOutlineStroke(line({ fill: { kind: "none" }, width: 190500 }), palette)).toEqual({
      stroke: undefined,
      strokeWidth: 20,
      dash: undefined,
      hitStrokeWidth: 20,
    });
    expect(openOutlineStroke(line(), palette).stroke).toBe("#4472C4");
  });
});

describe("arrow ends", () => {
  const end = (kind: ArrowEnd["kind"], width: ArrowEnd["width"] = "medium", length: ArrowEnd["length"] = "medium"): ArrowEnd => ({
    kind,
    width,
    length,
  });
  const tip = { x: 10, y: 0 };
  const right = { x: 1, y: 0 };
  it.each([
    { end: end("triangle"), want: { kind: "polygon", points: [10, 0, 4, 3, 4, -3] } },
    { end: end("stealth"), want: { kind: "polygon", points: [10, 0, 4, 3, 6.4, 0, 4, -3] } },
    { end: end("arrow"), want: { kind: "polyline", points: [4, 3, 10, 0, 4, -3] } },
    { end: end("diamond"), want: { kind: "polygon", points: [13, 0, 10, 3, 7, 0, 10, -3] } },
    { end: end("oval", "small", "large"), want: { kind: "ellipse", x: 10, y: 0, radiusX: 5, radiusY: 2 } },
    { end: end("triangle", "large", "small"), want: { kind: "polygon", points: [10, 0, 6, 5, 6, -5] } },
  ])("$end.kind $end.width × $end.length at stroke 2", ({ end: e, want }) => {
    const got = arrowEndShape(e, tip, right, 2);
    expect(got?.kind).toBe(want.kind);
    const points = "points" in want ? (want.points as readonly number[]) : undefined;
    if (got && "points" in got && points) got.points.forEach((v, i) => expect(v).toBeCloseTo(points[i] as number));
    else expect(got).toEqual(want);
  });

  it("draws nothing for none, and sizes thin lines by one pixel", () => {
    expect(arrowEndShape(end("none"), tip, right, 2)).toBeUndefined();
    expect(arrowEndShape(end("oval"), tip, right, 0.25)).toEqual({ kind: "ellipse", x: 10, y: 0, radiusX: 1.5, radiusY: 1.5 });
  });

  it("finds end directions past coinciding points", () => {
    expect(endDirections([{ x: 0, y: 0 }])).toBeUndefined();
    expect(
      endDirections([
        { x: 0, y: 0 },
        { x: 0, y: 0 },
        { x: 0, y: 10 },
        { x: 5, y: 10 },
        { x: 5, y: 10 },
      ]),
    ).toEqual({ start: { x: 0, y: -1 }, end: { x: 1, y: 0 } });
    expect(
      endDirections([
        { x: 3, y: 3 },
        { x: 3, y: 3 },
      ]),
    ).toEqual({ start: { x: 1, y: 0 }, end: { x: 1, y: 0 } });
  });
});

describe("picture processing", () => {
  it("crops, with a negative crop reaching past the image", () => {
    expect(cropRect({ left: 0.1, right: 0.2, top: -0.25 }, 200, 100)).toEqual({ x: 20, y: -25, width: 140, height: 125 });
    expect(processedSize({ width: 3200, height: 800 })).toEqual({ width: 1600, height: 400, scale: 0.5 });
    expect(processedSize({ width: 0.2, height: 0.2 })).toEqual({ width: 1, height: 1, scale: 1 });
  });

  it.each([
    { brightness: undefined, contrast: undefined, k: 1, offset: 0 },
    { brightness: 0.2, contrast: 0.5, k: 2, offset: -0.3 },
    { brightness: -3, contrast: -0.5, k: 0.5, offset: -0.75 },
    { brightness: 0, contrast: 5, k: 100, offset: -49.5 },
  ])("contrastFactors($brightness, $contrast)", ({ brightness, contrast, k, offset }) => {
    const got = contrastFactors(brightness, contrast);
    expect(got.k).toBeCloseTo(k);
    expect(got.offset).toBeCloseTo(offset);
  });

  it.each([
    {
      recolor: { kind: "grayscale" },
      want: [
        [76, 76, 76, 9],
        [255, 255, 255, 200],
      ],
    },
    {
      recolor: { kind: "blackWhite", value: { threshold: 0.5 } },
      want: [
        [0, 0, 0, 9],
        [255, 255, 255, 200],
      ],
    },
    {
      recolor: { kind: "sepia" },
      want: [
        [65, 58, 49, 9],
        [217, 195, 165, 200],
      ],
    },
    {
      recolor: { kind: "duotone", value: { dark: "000080", light: "FFFF00" } },
      want: [
        [76, 76, 90, 9],
        [255, 255, 0, 200],
      ],
    },
    {
      recolor: { kind: "none" },
      contrast: 0.5,
      want: [
        [255, 0, 0, 9],
        [255, 255, 255, 200],
      ],
    },
    {
      recolor: undefined,
      brightness: -0.5,
      want: [
        [128, 0, 0, 9],
        [128, 128, 128, 200],
      ],
    },
  ] as const)("recolorPixels: $recolor.kind", ({ recolor, want, ...rest }) => {
    const pixels = [255, 0, 0, 9, 255, 255, 255, 200];
    recolorPixels(pixels, recolor, "brightness" in rest ? rest.brightness : undefined, "contrast" in rest ? rest.contrast : undefined);
    expect([pixels.slice(0, 4), pixels.slice(4)]).toEqual(want);
  });

  it("keys on the whole URL and the properties", () => {
    const tail = "A".repeat(64);
    expect(processedKey(`data:image/png;base64,x${tail}`, {})).not.toBe(processedKey(`data:image/png;base64,y${tail}`, {}));
    expect(processedKey("u", { crop: { left: 0.1 } })).not.toBe(processedKey("u", { crop: { left: 0.2 } }));
    expect(processedKey("u", { transparency: 0.5 })).toBe(processedKey("u", {}));
  });

  it("drops the oldest canvases past 200 entries or the pixel budget", () => {
    const cache = new ProcessedPictureCache<{ width: number; height: number }>(3, 100);
    cache.set("a", { width: 5, height: 10 });
    cache.set("b", null);
    cache.set("c", { width: 5, height: 8 });
    expect([cache.size, cache.pixelCount]).toEqual([3, 90]);
    cache.set("d", { width: 2, height: 5 });
    expect([cache.has("a"), cache.has("b"), cache.has("c"), cache.pixelCount]).toEqual([false, true, true, 50]);
    cache.set("e", { width: 10, height: 9 });
    expect(["a", "b", "c", "d", "e"].filter((k) => cache.has(k))).toEqual(["d", "e"]);
    expect(cache.get("e")).toEqual({ width: 10, height: 9 });
  });
});

describe("a style's theme fill", () => {
  const placeholder = { base: { kind: "placeholder" as const } };
  const theme: Theme = {
    name: "T",
    colors: { name: "T", colors: ["000000", "FFFFFF", "44546A", "E7E6E6", "4472C4", "ED7D31"] },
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
      fillStyles: [
        { kind: "solid", value: placeholder },
        { kind: "none" },
        {
          kind: "gradient",
          value: {
            stops: [
              { pos: 0, color: placeholder },
              { pos: 1, color: { base: { kind: "rgb", value: "000000" } } },
            ],
            angleDeg: 90,
          },
        },
      ],
      lineStyles: [],
      effectStyles: [],
      bgFillStyles: [],
    },
  };
  const shape = (fillRef?: Shape["fillRef"]): Shape => ({
    id: 1,
    name: "Box",
    kind: { kind: "auto", value: { geometry: { kind: "named", value: "rect" } } } as unknown as Shape["kind"],
    transform: { x: 0, y: 0, w: 100, h: 50 },
    fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent2", tint: 0 } } },
    ...(fillRef ? { fillRef } : {}),
  });
  const accent2: Color = { kind: "theme", value: { slot: "accent2", tint: 0 } };
  const palette = { accent2: "ED7D31" };

  it.each([
    {
      name: "a gradient, in the reference's colour",
      index: 3,
      want: { gradient: { fillLinearGradientColorStops: [0, "#ED7D31", 1, "#000000"] } },
    },
    { name: "a solid style", index: 1, want: { color: "#ED7D31" } },
    { name: "a style of no fill", index: 2, want: {} },
    { name: "past the list: its last style", index: 7, want: { gradient: { fillLinearGradientColorStops: [0, "#ED7D31", 1, "#000000"] } } },
  ])("draws $name", ({ index, want }) => {
    expect(styleFillOf(shape({ index, color: accent2 }), 100, 50, theme, palette)).toMatchObject(want);
  });

  it("leaves a shape without a reference to its own fill", () => {
    expect(styleFillOf(shape(), 100, 50, theme, palette)).toBeUndefined();
  });
});
