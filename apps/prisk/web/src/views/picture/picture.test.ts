import { describe, expect, it } from "vitest";
import type { Color, Line, PictureProps } from "../../model";
import { borderOfColor, borderOfWeight, hasBorderWeight } from "./border";
import { dragCropEdge, fullImageBox, panCropImage } from "./cropGeometry";
import { correctionText, pictureFilterCss, recolorMatrix } from "./pictureFilter";
import { correctionSteps, recolorPresets } from "./presets";

const black = { kind: "rgb", value: "000000" } as const;
const shadow = (directionDeg: number, color: Color = black) => ({ color, alpha: 0.4, blur: 50800, distance: 38100, directionDeg });
const colorOf = (c: Color) => (c.kind === "rgb" ? c.value : "4472C4");

describe("pictureFilterCss", () => {
  it.each<[string, PictureProps | undefined, string]>([
    ["no props", undefined, ""],
    ["empty props", {}, ""],
    ["zero corrections and no recolour", { brightness: 0, contrast: 0, transparency: 0, recolor: { kind: "none" } }, ""],
    ["grayscale", { recolor: { kind: "grayscale" } }, "grayscale(1)"],
    ["black and white", { recolor: { kind: "blackWhite", value: { threshold: 0.25 } } }, "grayscale(1) contrast(100)"],
    ["duotone as sepia", { recolor: { kind: "duotone", value: { dark: "182845", light: "FFFFFF" } } }, "sepia(1)"],
    ["brighter, more contrast", { brightness: 0.2, contrast: 0.4 }, "brightness(1.2) contrast(1.667)"],
    ["darker, less contrast", { brightness: -0.4, contrast: -0.4 }, "brightness(0.6) contrast(0.6)"],
    ["transparency", { transparency: 0.15 }, "opacity(0.85)"],
    [
      "sepia with a shadow",
      { recolor: { kind: "sepia" }, shadow: shadow(45) },
      "sepia(1) drop-shadow(2.828px 2.828px 2.667px rgba(0, 0, 0, 0.4))",
    ],
    ["a shadow straight down has no sideways offset", { shadow: shadow(90) }, "drop-shadow(0px 4px 2.667px rgba(0, 0, 0, 0.4))"],
    ["a shadow to the left", { shadow: shadow(180) }, "drop-shadow(-4px 0px 2.667px rgba(0, 0, 0, 0.4))"],
    [
      "a theme-coloured shadow",
      { shadow: shadow(0, { kind: "theme", value: { slot: "accent1", tint: 0 } }) },
      "drop-shadow(4px 0px 2.667px rgba(68, 114, 196, 0.4))",
    ],
  ])("%s", (_, props, css) => {
    expect(pictureFilterCss(props, colorOf)).toBe(css);
  });
});

describe("recolorMatrix", () => {
  it.each([
    ["sepia: black to D9C3A5", { kind: "sepia" } as const, "0.254 0.5 0.097 0 0 0.229 0.449 0.087 0 0 0.193 0.38 0.074 0 0 0 0 0 1 0"],
    [
      "duotone: 182845 to white",
      { kind: "duotone", value: { dark: "182845", light: "FFFFFF" } } as const,
      "0.271 0.532 0.103 0 0.094 0.252 0.495 0.096 0 0.157 0.218 0.428 0.083 0 0.271 0 0 0 1 0",
    ],
  ])("%s", (_, recolor, values) => {
    expect(recolorMatrix(recolor)).toBe(values);
  });

  it("has none for the other recolourings", () => {
    expect([undefined, { kind: "grayscale" } as const, { kind: "none" } as const].map(recolorMatrix)).toEqual([
      undefined,
      undefined,
      undefined,
    ]);
  });
});

describe("the Picture Format tab's values", () => {
  it("labels the correction steps with a sign and a rounded percentage", () => {
    expect(correctionSteps.map(correctionText)).toEqual(["−40 %", "−20 %", "0 %", "+20 %", "+40 %"]);
  });

  it("darkens each accent to 35 % for its duotone, towards white", () => {
    const presets = recolorPresets(["4472C4", "ED7D31"]);
    expect(presets.map((p) => p.id)).toEqual([
      "none",
      "grayscale",
      "sepia",
      "bw25",
      "bw50",
      "bw75",
      "duo1",
      "duo2",
      "duo3",
      "duo4",
      "duo5",
      "duo6",
    ]);
    expect(presets.find((p) => p.id === "duo1")?.recolor).toEqual({ kind: "duotone", value: { dark: "182845", light: "FFFFFF" } });
    expect(presets.find((p) => p.id === "duo2")?.recolor).toEqual({ kind: "duotone", value: { dark: "532C11", light: "FFFFFF" } });
  });

  const solid = (width: number): Line => ({ fill: { kind: "solid", value: { kind: "rgb", value: "1F4E79" } }, width, dash: "dash" });
  const red = { kind: "rgb", value: "FF0000" } as const;

  it.each<[string, Line | undefined, number]>([
    ["no border: 1 pt", undefined, 12700],
    ["a border of no fill: 1 pt", { fill: { kind: "none" }, width: 38100, dash: "solid" }, 12700],
    ["a solid border of 0: 1 pt", solid(0), 12700],
    ["3 pt stays 3 pt", solid(38100), 38100],
  ])("a border colour on %s", (_, line, width) => {
    expect(borderOfColor(line, red)).toEqual({ fill: { kind: "solid", value: red }, width, dash: line?.dash ?? "solid" });
  });

  it("keeps the border's colour for a weight, black without one, and checks the weight within 1 EMU", () => {
    expect(borderOfWeight(solid(12700), 2.25)).toEqual({ ...solid(28575) });
    expect(borderOfWeight(undefined, 0.75)).toEqual({ fill: { kind: "solid", value: black }, width: 9525, dash: "solid" });
    expect([9524, 9525, 9526, 9527].map((w) => hasBorderWeight(solid(w), 0.75))).toEqual([true, true, true, false]);
    expect(hasBorderWeight({ fill: { kind: "none" }, width: 9525, dash: "solid" }, 0.75)).toBe(false);
    expect(hasBorderWeight(undefined, 0.75)).toBe(false);
  });
});

describe("crop geometry", () => {
  // The image is 1,000,000 EMU square; 10 % is cut left and right, 5 % top and bottom.
  const crop = { left: 0.1, top: 0.05, right: 0.1, bottom: 0.05 };
  const box = { x: 1_000_000, y: 500_000, w: 800_000, h: 900_000 };

  const whole = (c: typeof crop, b: typeof box) => {
    const r = fullImageBox(c, b);
    return { x: Math.round(r.x), y: Math.round(r.y), w: Math.round(r.w), h: Math.round(r.h) };
  };

  it("finds the whole image behind the frame, also for a crop past the image", () => {
    expect(whole(crop, box)).toEqual({ x: 900_000, y: 450_000, w: 1_000_000, h: 1_000_000 });
    expect(whole({ left: -0.25, top: 0, right: -0.25, bottom: 0 }, { x: 0, y: 0, w: 1_500_000, h: 1_000_000 })).toEqual({
      x: 250_000,
      y: 0,
      w: 1_000_000,
      h: 1_000_000,
    });
  });

  it("pans the image under the frame", () => {
    expect(panCropImage(crop, box, 50_000, -20_000)).toEqual({ left: 0.05, top: 0.07, right: 0.15, bottom: 0.03 });
  });

  it.each([
    [
      "the left handle past the right edge keeps 1 %",
      "l",
      2_000_000,
      0,
      { left: 0.89, top: 0.05, right: 0.1, bottom: 0.05 },
      { x: 1_790_000, y: 500_000, w: 10_000, h: 900_000 },
    ],
    [
      "an outer corner outwards cuts below zero",
      "br",
      300_000,
      150_000,
      { left: 0.1, top: 0.05, right: -0.2, bottom: -0.1 },
      { x: 1_000_000, y: 500_000, w: 1_100_000, h: 1_050_000 },
    ],
    [
      "the top-left corner outwards moves the frame",
      "tl",
      -200_000,
      -100_000,
      { left: -0.1, top: -0.05, right: 0.1, bottom: 0.05 },
      { x: 800_000, y: 400_000, w: 1_000_000, h: 1_000_000 },
    ],
    [
      "the top edge ignores sideways moves",
      "t",
      70_000,
      100_000,
      { left: 0.1, top: 0.15, right: 0.1, bottom: 0.05 },
      { x: 1_000_000, y: 600_000, w: 800_000, h: 800_000 },
    ],
    [
      "the right edge leaves x",
      "r",
      -100_000,
      40_000,
      { left: 0.1, top: 0.05, right: 0.2, bottom: 0.05 },
      { x: 1_000_000, y: 500_000, w: 700_000, h: 900_000 },
    ],
  ] as const)("%s", (_, handle, dx, dy, wantCrop, wantBox) => {
    expect(dragCropEdge(crop, box, handle, dx, dy)).toEqual({ crop: wantCrop, box: wantBox });
  });
});
