// The colour picker's tables and rules: the theme grid (ten slots by six tints), the standard
// row, and the hex field.
import type { Color, ThemeColorSlot } from "../../model";
import { colorCss, type Palette } from "../../color/color";

export const themeColorColumns: readonly ThemeColorSlot[] = [
  "light1",
  "dark1",
  "light2",
  "dark2",
  "accent1",
  "accent2",
  "accent3",
  "accent4",
  "accent5",
  "accent6",
];
export const themeTintRows: readonly number[] = [0, 0.8, 0.6, 0.4, -0.25, -0.5];
export const standardColors: readonly string[] = [
  "C00000",
  "FF0000",
  "FFC000",
  "FFFF00",
  "92D050",
  "00B050",
  "00B0F0",
  "0070C0",
  "002060",
  "7030A0",
];

export interface ColorCell {
  readonly color: Color;
  /** The cell's fill, "#RRGGBB". */
  readonly css: string;
  /** The catalog key and parameters of its name. */
  readonly name: { readonly key: string; readonly params: Readonly<Record<string, string>> };
}

/** Every cell of the picker in focus order: the theme grid row by row, then the standard row. */
export function colorCells(palette: Palette): ColorCell[] {
  const theme = themeTintRows.flatMap((tint) =>
    themeColorColumns.map((slot): ColorCell => {
      const color: Color = { kind: "theme", value: { slot, tint } };
      return { color, css: colorCss(color, palette) ?? "", name: { key: "color.themeCell", params: { slot, tint: String(tint) } } };
    }),
  );
  const standard = standardColors.map((hex): ColorCell => {
    const color: Color = { kind: "rgb", value: hex };
    return { color, css: colorCss(color, palette) ?? "", name: { key: "color.standardCell", params: { hex } } };
  });
  return [...theme, ...standard];
}

/** The six hex digits of a hex field's text in upper case ("#00b0f0" reads "00B0F0"), or null. */
export function hexOfField(text: string): string | null {
  const digits = text.startsWith("#") ? text.slice(1) : text;
  return /^[0-9a-fA-F]{6}$/.test(digits) ? digits.toUpperCase() : null;
}
