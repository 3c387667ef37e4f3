import { describe, expect, it } from "vitest";
import type { TextFormat } from "../../model";
import { chartTextStyle, measureChartText } from "./text";

const ctx = (textFormat?: TextFormat) => ({ textFormat, palette: { accent1: "102030" }, textColor: "#595959" });

describe("chartTextStyle", () => {
  it.each<[string, TextFormat | undefined, TextFormat | undefined, number, number]>([
    ["defaults", undefined, undefined, 12, 12],
    ["a chart-wide 18 pt doubles every default size", { size: 18 }, undefined, 12, 24],
    ["a chart-wide 18 pt doubles the title's default", { size: 18 }, undefined, 18.667, 37.334],
    ["an element's 10 pt is 13.333 px with no chart-wide size", undefined, { size: 10 }, 12, 13.333],
    ["an element's 10 pt is 13.333 px whatever the chart-wide size", { size: 18 }, { size: 10 }, 18.667, 13.333],
  ])("%s", (_, wide, own, base, want) => {
    expect(chartTextStyle(ctx(wide), base, false, own).size).toBeCloseTo(want, 3);
  });

  it("applies the chart-wide format, then each element format in turn", () => {
    const wide: TextFormat = { bold: true, italic: true, color: { kind: "theme", value: { slot: "accent1", tint: 0 } }, font: "Georgia" };
    expect(chartTextStyle(ctx(wide), 12, false)).toEqual({ size: 12, bold: true, italic: true, color: "#102030", font: "Georgia" });
    const style = chartTextStyle(
      ctx(wide),
      13.333,
      true,
      { bold: false },
      { color: { kind: "rgb", value: "FF0000" }, font: 'Evil"\\ Sans' },
    );
    expect(style).toEqual({ size: 13.333, bold: false, italic: true, color: "#FF0000", font: "Evil Sans" });
    expect(chartTextStyle(ctx(), 12, true, { color: { kind: "auto" } }).color).toBe("#595959");
  });
});

describe("measureChartText", () => {
  it.each([
    ["", 12, false, 0],
    [" ", 10, false, 2.26],
    ["0123456789", 10, false, 50.7],
    ["AZ", 10, false, 11.6],
    [".,:;'!|il", 10, false, 22.5],
    ["az", 10, false, 9.6],
    ["Ab 1", 12, true, (0.58 + 0.48 + 0.226 + 0.507) * 12 * 1.05],
    // Letters outside ASCII count as lower case; a character beyond the basic plane counts once.
    ["Éé", 10, false, 9.6],
    ["\u{1F600}1", 10, false, 4.8 + 5.07],
    ["\ud800A", 10, false, 4.8 + 5.8],
  ])("%j at %f px, bold %s", (text, size, bold, want) => {
    expect(measureChartText(text, size, bold)).toBeCloseTo(want, 9);
  });
});
