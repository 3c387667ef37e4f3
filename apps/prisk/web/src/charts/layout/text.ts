// Text sizes, weights and colours of chart texts, and the font-independent width estimate that
// keeps every scene the same whatever fonts are installed.
import type { TextFormat } from "../../model";
import type { Palette } from "../../color/color";
import { chartColor } from "./color";

export const pxPerPt = 4 / 3;
export const lineHeightFactor = 1.2;

export interface ChartTextStyle {
  /** px. */
  readonly size: number;
  readonly bold: boolean;
  readonly italic: boolean;
  readonly color: string;
  readonly font?: string;
}

/** What a text style is resolved against: the chart-wide format, the palette and the default colour. */
export interface ChartTextContext {
  readonly textFormat?: TextFormat | undefined;
  readonly palette: Palette;
  readonly textColor: string;
}

/** A family name safe to hand to a font text: quotes and backslashes removed. */
export function cleanFontName(name: string): string {
  return name.replace(/["\\]/g, "").trim();
}

/**
 * The style of a text whose default size is `base` px: a chart-wide size scales every default,
 * then the chart-wide format and each element format in turn set what they carry (an element's
 * size replaces the size).
 */
export function chartTextStyle(
  ctx: ChartTextContext,
  base: number,
  bold: boolean,
  ...formats: readonly (TextFormat | undefined)[]
): ChartTextStyle {
  const wide = ctx.textFormat;
  let size = base;
  if (wide?.size !== undefined && Number.isFinite(wide.size) && wide.size > 0) size = (wide.size * pxPerPt * base) / 12;
  let isBold = bold;
  let italic = false;
  let color = ctx.textColor;
  let font: string | undefined;
  [wide, ...formats].forEach((format, i) => {
    if (!format) return;
    if (i > 0 && format.size !== undefined && Number.isFinite(format.size) && format.size > 0) size = format.size * pxPerPt;
    if (format.bold !== undefined) isBold = format.bold;
    if (format.italic !== undefined) italic = format.italic;
    if (format.color) color = chartColor(format.color, ctx.palette, color);
    if (format.font !== undefined) {
      const clean = cleanFontName(format.font);
      font = clean === "" ? undefined : clean;
    }
  });
  return { size, bold: isBold, italic, color, ...(font !== undefined ? { font } : {}) };
}

const narrow = ".,:;'!|il";

/** The width factor of each ASCII character; every other character counts as 0.48. */
const asciiFactors = Float64Array.from({ length: 128 }, (_, code) => {
  const c = String.fromCharCode(code);
  if (c === " ") return 0.226;
  if (c >= "0" && c <= "9") return 0.507;
  if (c >= "A" && c <= "Z") return 0.58;
  if (narrow.includes(c)) return 0.25;
  return 0.48;
});
const otherFactor = 0.48;

/** The width in px of a text at a size, from per-character factors. */
export function measureChartText(text: string, size: number, bold: boolean): number {
  let sum = 0;
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code < 128) sum += asciiFactors[code] as number;
    else {
      sum += otherFactor;
      // A character beyond the basic plane is one character in two code units.
      if (code >= 0xd800 && code <= 0xdbff) {
        const next = text.charCodeAt(i + 1);
        if (next >= 0xdc00 && next <= 0xdfff) i++;
      }
    }
  }
  return sum * size * (bold ? 1.05 : 1);
}

/** The scene fields of a text style. */
export function textFields(style: ChartTextStyle): { size: number; color: string; bold?: boolean; italic?: boolean; font?: string } {
  const fields: { size: number; color: string; bold?: boolean; italic?: boolean; font?: string } = { size: style.size, color: style.color };
  if (style.bold) fields.bold = true;
  if (style.italic) fields.italic = true;
  if (style.font !== undefined) fields.font = style.font;
  return fields;
}
