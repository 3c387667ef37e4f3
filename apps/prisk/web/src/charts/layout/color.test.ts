import { describe, expect, it } from "vitest";
import type { Color } from "../../model";
import { areaFillPaint, chartColor, chartPaletteColor, dashPattern, strokeStyle } from "./color";

const slotTint = (c: Color) => (c.kind === "theme" ? `${c.value.slot} ${c.value.tint}` : c.kind);

describe("chartPaletteColor", () => {
  it.each([
    ["style 1 is a grey ramp from 0.15 to 0.85", 1, 4, ["dark1 0.15", "dark1 0.383", "dark1 0.617", "dark1 0.85"]],
    ["style 1 with one series is the middle grey", 1, 1, ["dark1 0.5"]],
    [
      "style 2 cycles the accents, then their darker shades",
      2,
      8,
      ["accent1 0", "accent2 0", "accent3 0", "accent4 0", "accent5 0", "accent6 0", "accent1 -0.4", "accent2 -0.4"],
    ],
    ["style 5 shades accent3 from -0.5 to 0.4", 5, 3, ["accent3 -0.5", "accent3 -0.05", "accent3 0.4"]],
    ["style 5 with one series is plain accent3", 5, 1, ["accent3 0"]],
    ["style 10 repeats style 2", 10, 2, ["accent1 0", "accent2 0"]],
    ["a style outside 1..48 counts as style 2", 99, 2, ["accent1 0", "accent2 0"]],
  ])("%s", (_, style, count, want) => {
    expect(Array.from({ length: count }, (_, i) => slotTint(chartPaletteColor(style, i, count)))).toEqual(want);
  });

  it("takes the ninth round of accents back to the first tint", () => {
    expect(slotTint(chartPaletteColor(undefined, 54, 60))).toBe("accent1 0");
    expect(slotTint(chartPaletteColor(undefined, 53, 60))).toBe("accent6 0.5");
  });
});

describe("chartColor", () => {
  const palette = { accent1: "112233", dark1: "1F1F1F" };
  it.each<[string, Color | undefined, string]>([
    ["no colour", undefined, "#ABCDEF"],
    ["auto", { kind: "auto" }, "#ABCDEF"],
    ["rgb, upper-cased", { kind: "rgb", value: "a1b2c3" }, "#A1B2C3"],
    ["a malformed rgb value", { kind: "rgb", value: 'red"/>' }, "#ABCDEF"],
    ["a theme slot of the palette", { kind: "theme", value: { slot: "accent1", tint: 0 } }, "#112233"],
    ["a slot the palette lacks, from the default scheme", { kind: "theme", value: { slot: "accent2", tint: 0 } }, "#ED7D31"],
    ["a tinted slot", { kind: "theme", value: { slot: "dark1", tint: 0.5 } }, "#8F8F8F"],
    [
      "the same tint read from an a:tint, mixed with white",
      { kind: "theme", value: { slot: "dark1", tint: 0.5, whiteMix: true } },
      "#BDBDBD",
    ],
  ])("%s", (_, color, want) => {
    expect(chartColor(color, palette, "#ABCDEF")).toBe(want);
  });
});

describe("dashPattern", () => {
  it.each([
    [undefined, 2, undefined],
    ["solid", 2, undefined],
    ["dot", 2, [2, 6]],
    ["lgDashDotDot", 1, [8, 3, 1, 3, 1, 3]],
    ["sysDash", 1.333, [4, 1.33]],
    ["sysDashDotDot", 0.5, [1.5, 0.5, 0.5, 0.5, 0.5, 0.5]],
  ] as const)("%s at %f px", (dash, width, want) => {
    expect(dashPattern(dash, width)).toEqual(want);
  });
});

describe("strokeStyle", () => {
  it.each([
    ["no line", { none: true }, "#111111", null],
    ["the default colour and width", {}, "#111111", { stroke: "#111111", lineWidth: 1 }],
    ["no colour at all", {}, null, null],
    [
      "its own colour, width and dash",
      { color: { kind: "rgb", value: "00FF00" }, width: 19050, dash: "dash" },
      null,
      { stroke: "#00FF00", lineWidth: 2, dash: [8, 6] },
    ],
  ] as const)("%s", (_, line, color, want) => {
    expect(strokeStyle(line, {}, color)).toEqual(want);
  });
});

/** A value with its numbers to 6 decimals, so that trigonometry compares exactly. */
const rounded = (v: unknown): Record<string, unknown> =>
  JSON.parse(JSON.stringify(v, (_, x: unknown) => (typeof x === "number" ? Math.round(x * 1e6) / 1e6 : x)));

describe("areaFillPaint", () => {
  const box = { x: 10, y: 20, w: 200, h: 100 };
  const stops = [
    { pos: 0, color: { kind: "rgb", value: "FFFFFF" } },
    { pos: 1, color: { kind: "theme", value: { slot: "accent1", tint: 0 } } },
  ] as const;
  const stopColors = [
    { pos: 0, color: "#FFFFFF" },
    { pos: 1, color: "#4472C4" },
  ];
  it.each([
    ["none", { type: "none" }, {}],
    ["solid", { type: "solid", color: { kind: "rgb", value: "123456" } }, { fill: "#123456" }],
    ["a gradient without stops", { type: "gradient", stops: [] }, {}],
    [
      "a linear gradient along x",
      { type: "gradient", stops, angle: 0 },
      { fill: "#FFFFFF", gradient: { x0: 10, y0: 70, x1: 210, y1: 70, radial: false, r: 0, stops: stopColors } },
    ],
    [
      "a linear gradient downwards, the angle taken mod 360",
      { type: "gradient", stops, angle: 450 },
      { gradient: { x0: 110, y0: 20, x1: 110, y1: 120 } },
    ],
    [
      "a radial gradient",
      { type: "gradient", stops, radial: true },
      { gradient: { x0: 110, y0: 70, x1: 110, y1: 70, radial: true, r: Math.hypot(200, 100) / 2 } },
    ],
    [
      "a tiled picture",
      { type: "picture", media: { contentType: "image/jpeg", data: "AAAA" }, tile: true },
      { image: "data:image/jpeg;base64,AAAA", tile: true },
    ],
    [
      "a picture with an odd content type",
      { type: "picture", media: { contentType: "text/html;x", data: "AAAA" } },
      { image: "data:image/png;base64,AAAA" },
    ],
    ["a picture without data", { type: "picture", media: { contentType: "image/png", data: "" } }, {}],
  ] as const)("%s", (_, fill, want) => {
    const paint = areaFillPaint(fill, box, {});
    if (Object.keys(want).length === 0) expect(paint).toEqual({});
    else expect(rounded(paint)).toMatchObject(rounded(want));
  });
});
