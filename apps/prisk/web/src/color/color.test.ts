import { describe, expect, it } from "vitest";
import type { ColorMod, Theme } from "../model";
import colorTables from "../generated/color-tables.json";
import tintCases from "../generated/tint-cases.json";
import {
  applyColorMods,
  colorCss,
  defaultScheme,
  resolveColor,
  resolveStyleColor,
  rgbaCss,
  schemeColor,
  slotOrder,
  themePalette,
  tintColor,
  mixWhite,
} from "./color";

const fonts = {
  name: "F",
  majorLatin: "A",
  minorLatin: "B",
  majorEastAsian: "",
  minorEastAsian: "",
  majorComplexScript: "",
  minorComplexScript: "",
};
const theme = (colors: string[]): Theme => ({ name: "T", colors: { name: "T", colors }, fonts });

describe("tints", () => {
  it.each([
    ["4472C4", 0.4, "8FAADC"],
    ["4472C4", -0.25, "2F5597"],
    ["4472C4", 0.8, "DAE3F3"],
    ["4472c4", 0, "4472C4"],
    ["4472C4", 5, "FFFFFF"],
    ["4472C4", -5, "000000"],
    ["4472C4", Number.NaN, "4472C4"],
  ])("%s tinted by %d is %s", (hex, t, result) => {
    expect(tintColor(hex, t)).toBe(result);
  });

  it("gives the engine's colour for every generated case", () => {
    const differing = tintCases.filter((c) => tintColor(c.rgb, c.tint) !== c.result);
    expect(differing).toEqual([]);
  });

  // a:tint mixes with white in linear light: Medium Style 2's bands and whole table on the Office
  // accent 1, and a style's dark 1 at 20 % on a navy theme, which stays grey (a raised lightness
  // of that navy is a bright blue).
  it.each([
    ["4472C4", 0.6, "CFD5EA"],
    ["4472C4", 0.8, "E9EBF5"],
    ["1F3864", 0.8, "E7E8EA"],
    ["4472C4", -0.25, "2F5597"],
    ["4472C4", 0, "4472C4"],
    ["4472C4", 3, "FFFFFF"],
  ])("%s mixed with white by %d is %s", (hex, t, result) => {
    expect(mixWhite(hex, t)).toBe(result);
  });

  it("mixes with white as the engine does for every generated case", () => {
    const differing = tintCases.filter((c) => mixWhite(c.rgb, c.tint) !== c.whiteMix);
    expect(differing).toEqual([]);
  });
});

describe("modifier chains", () => {
  const mod = (kind: ColorMod["kind"], value: number): ColorMod => ({ kind, value });
  it.each<[ColorMod[], string, number]>([
    [[mod("lumMod", 75000)], "2F5597", 1],
    [[mod("lumMod", 60000), mod("lumOff", 40000)], "8FAADC", 1],
    [[mod("tint", 50000)], "A2B9E2", 1],
    [[mod("lumMod", 60000), mod("lumOff", 40000), mod("alpha", 40000)], "8FAADC", 0.4],
    [[mod("lumMod", 75000), mod("tint", 50000)], "97AACB", 1],
    [[mod("shade", 150000), mod("alpha", -5)], "4472C4", 0],
    [[mod("tint", -1)], "FFFFFF", 1],
  ])("applies %j", (mods, rgb, alpha) => {
    expect(applyColorMods("4472C4", mods)).toEqual({ rgb, alpha });
  });

  it("starts a style colour from its base", () => {
    const t = theme(["111111", "222222", "333333", "444444", "ABCDEF"]);
    expect(resolveStyleColor(t, { base: { kind: "placeholder" } }, "123456")).toEqual({ rgb: "123456", alpha: 1 });
    expect(resolveStyleColor(t, { base: { kind: "scheme", value: "accent1" } }, "000000")).toEqual({ rgb: "ABCDEF", alpha: 1 });
    expect(resolveStyleColor(t, { base: { kind: "rgb", value: "FF0000" }, mods: [mod("alpha", 50000)] }, "000000")).toEqual({
      rgb: "FF0000",
      alpha: 0.5,
    });
  });
});

describe("theme colours", () => {
  const short = theme(["#aabbcc", "ffffff"]);
  it("fills missing slots from the default scheme and reads '#' and lower case", () => {
    expect(schemeColor(short, "dark1")).toBe("AABBCC");
    expect(schemeColor(short, "accent1")).toBe("4472C4");
    expect(themePalette(short)).toEqual({ dark1: "AABBCC", light1: "FFFFFF" });
    expect(themePalette(undefined)).toEqual({});
  });

  it.each([
    [undefined, "AABBCC", undefined],
    [{ kind: "auto" } as const, "AABBCC", undefined],
    [{ kind: "rgb", value: "00ff00" } as const, "00FF00", "#00ff00"],
    [{ kind: "theme", value: { slot: "accent1", tint: 0.4 } } as const, "8FAADC", "#8FAADC"],
    [{ kind: "theme", value: { slot: "light1", tint: 0 } } as const, "FFFFFF", "#FFFFFF"],
    [{ kind: "theme", value: { slot: "accent1", tint: 0.6, whiteMix: true } } as const, "CFD5EA", "#CFD5EA"],
    [{ kind: "theme", value: { slot: "accent1", tint: -0.25, whiteMix: true } } as const, "2F5597", "#2F5597"],
  ])("resolves %j", (color, hex, css) => {
    expect(resolveColor(short, color)).toBe(hex);
    expect(colorCss(color, themePalette(short))).toBe(css);
  });

  it("keeps the engine's default scheme", () => {
    expect(slotOrder.map((slot) => defaultScheme[slot])).toEqual(colorTables.defaultScheme.colors);
    expect(slotOrder.map((slot) => defaultScheme[slot])).toEqual([
      "000000",
      "FFFFFF",
      "44546A",
      "E7E6E6",
      "4472C4",
      "ED7D31",
      "A5A5A5",
      "FFC000",
      "5B9BD5",
      "70AD47",
      "0563C1",
      "954F72",
    ]);
  });

  it.each([
    ["4472C4", 0.5, "rgba(68, 114, 196, 0.5)"],
    ["4472C4", 1, "#4472C4"],
    ["4472C4", undefined, "#4472C4"],
    ["000000", 0.33333, "rgba(0, 0, 0, 0.333)"],
  ])("writes %s at %s as %s", (hex, alpha, css) => {
    expect(rgbaCss(hex, alpha)).toBe(css);
  });
});
