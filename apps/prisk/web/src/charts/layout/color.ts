// Colours, fills and line styles of chart elements: model colours over the theme palette, the
// automatic colours of the chart styles, area fills against a rectangle and line strokes.
import type { AreaFill, ChartFill, ChartLineDash, Color, LineFormat, ThemeColorSlot } from "../../model";
import { defaultScheme, themeTint, type Palette } from "../../color/color";
import type { Box, SceneGradient } from "./types";

const emuPerPx = 9525;
const hex6 = /^[0-9A-Fa-f]{6}$/;

/** "#RRGGBB" of a model colour; no colour, "auto" and a malformed value give the fallback. */
export function chartColor(color: Color | undefined, palette: Palette, fallback = "#000000"): string {
  if (!color || color.kind === "auto") return fallback;
  if (color.kind === "rgb") return hex6.test(color.value) ? `#${color.value.toUpperCase()}` : fallback;
  const own = palette[color.value.slot];
  const base = own && hex6.test(own) ? own : (defaultScheme[color.value.slot] ?? "000000");
  return tinted(base, color.value.tint, color.value.whiteMix === true);
}

// Charts tint a few theme colours by a few amounts, layout after layout: each one is worked out once.
const tints = new Map<string, string>();
const mostTints = 512;

function tinted(base: string, tint: number | undefined, whiteMix: boolean): string {
  const key = `${base}/${tint}/${whiteMix}`;
  let found = tints.get(key);
  if (found === undefined) {
    if (tints.size >= mostTints) tints.clear();
    found = `#${themeTint(base, { tint: tint ?? 0, whiteMix }).toUpperCase()}`;
    tints.set(key, found);
  }
  return found;
}

const round3 = (v: number) => Math.round(v * 1000) / 1000 || 0;
const accentTints = [0, -0.4, 0.2, -0.2, 0.4, -0.5, 0.3, -0.3, 0.5];

/**
 * The automatic colour of series (or point) `index` of `count` under a chart style: a grey ramp,
 * the six accents in turn with shades for later rounds, or the shades of one accent.
 */
export function chartPaletteColor(style: number | undefined, index: number, count: number): Color {
  const s = style ?? 2;
  const variant = s >= 1 && s <= 48 ? (Math.floor(s) - 1) % 8 : 1;
  const spread = (a: number, b: number) => (count <= 1 ? (a + b) / 2 : a + ((b - a) * Math.min(index, count - 1)) / (count - 1));
  const theme = (slot: ThemeColorSlot, tint: number): Color => ({ kind: "theme", value: { slot, tint } });
  if (variant === 0) return theme("dark1", round3(spread(0.15, 0.85)));
  if (variant === 1) return theme(`accent${(index % 6) + 1}` as ThemeColorSlot, accentTints[Math.floor(index / 6) % 9] ?? 0);
  return theme(`accent${variant - 1}` as ThemeColorSlot, count <= 1 ? 0 : round3(spread(-0.5, 0.4)));
}

/** A series, marker or point fill: undefined when none is given, null for "none", else its colour. */
export function simpleFill(fill: ChartFill | undefined, palette: Palette): string | null | undefined {
  if (!fill) return undefined;
  return fill.type === "none" ? null : chartColor(fill.color, palette);
}

/** How an area fill paints a rectangle; nothing for no fill. */
export interface AreaPaint {
  readonly fill?: string;
  readonly gradient?: SceneGradient;
  readonly image?: string;
  readonly tile?: boolean;
}

export function areaFillPaint(fill: AreaFill, box: Box, palette: Palette): AreaPaint {
  switch (fill.type) {
    case "none":
      return {};
    case "solid":
      return { fill: chartColor(fill.color, palette) };
    case "gradient": {
      const first = fill.stops[0];
      if (!first) return {};
      const stops = fill.stops.map((s) => ({ pos: s.pos, color: chartColor(s.color, palette) }));
      const cx = box.x + box.w / 2;
      const cy = box.y + box.h / 2;
      if (fill.radial) {
        return {
          fill: stops[0]?.color as string,
          gradient: { x0: cx, y0: cy, x1: cx, y1: cy, radial: true, r: Math.hypot(box.w, box.h) / 2, stops },
        };
      }
      const a = ((((fill.angle ?? 0) % 360) + 360) % 360) * (Math.PI / 180);
      const cos = Math.cos(a);
      const sin = Math.sin(a);
      const l = (Math.abs(box.w * cos) + Math.abs(box.h * sin)) / 2;
      return {
        fill: stops[0]?.color as string,
        gradient: { x0: cx - cos * l, y0: cy - sin * l, x1: cx + cos * l, y1: cy + sin * l, radial: false, r: 0, stops },
      };
    }
    case "picture": {
      if (!fill.media.data) return {};
      const type = /^[\w.+-]+\/[\w.+-]+$/.test(fill.media.contentType) ? fill.media.contentType : "image/png";
      return { image: `data:${type};base64,${fill.media.data}`, ...(fill.tile ? { tile: true } : {}) };
    }
  }
}

const dashes: Readonly<Record<Exclude<ChartLineDash, "solid">, readonly number[]>> = {
  dot: [1, 3],
  dash: [4, 3],
  lgDash: [8, 3],
  dashDot: [4, 3, 1, 3],
  lgDashDot: [8, 3, 1, 3],
  lgDashDotDot: [8, 3, 1, 3, 1, 3],
  sysDash: [3, 1],
  sysDot: [1, 1],
  sysDashDot: [3, 1, 1, 1],
  sysDashDotDot: [3, 1, 1, 1, 1, 1],
};

/** The dash lengths of a preset dash at a line width; nothing for solid lines. */
export function dashPattern(dash: ChartLineDash | undefined, width: number): number[] | undefined {
  if (!dash || dash === "solid") return undefined;
  const pattern = dashes[dash];
  return pattern ? pattern.map((v) => Math.round(v * width * 100) / 100) : undefined;
}

export interface StrokeStyle {
  readonly stroke: string;
  readonly lineWidth: number;
  readonly dash?: readonly number[];
}

/** A line format as a stroke over a default colour and width; null when it draws no line. */
export function strokeStyle(line: LineFormat, palette: Palette, color: string | null, width = 1): StrokeStyle | null {
  if (line.none) return null;
  const stroke = line.color && line.color.kind !== "auto" ? chartColor(line.color, palette) : color;
  if (!stroke) return null;
  const lineWidth = line.width !== undefined && Number.isFinite(line.width) ? line.width / emuPerPx : width;
  const dash = dashPattern(line.dash, lineWidth);
  return { stroke, lineWidth, ...(dash ? { dash } : {}) };
}

/** The width in px of an EMU line width. */
export function emuLineWidth(emu: number): number {
  return emu / emuPerPx;
}
