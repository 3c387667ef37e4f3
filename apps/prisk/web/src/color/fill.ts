// Fills ready to draw: resolved from theme styles and backgrounds, written as CSS for DOM previews
// or as attributes of canvas nodes.
import type { Background, GradientFocus, GradientShape, MediaId, StyleFill, Theme } from "../model";
import { resolveColor, resolveStyleColor, rgbaCss, schemeColor } from "./color";
import { patternTileUrl } from "./patterns";

export interface GradientStopColor {
  readonly pos: number;
  readonly color: string;
  readonly alpha: number;
}

export type ResolvedFill =
  | { readonly kind: "none" }
  | { readonly kind: "solid"; readonly color: string; readonly alpha: number }
  | {
      readonly kind: "gradient";
      readonly angleDeg: number;
      readonly shape: GradientShape;
      readonly stops: readonly GradientStopColor[];
      readonly focus?: GradientFocus;
    }
  | {
      readonly kind: "picture";
      readonly media: MediaId;
      readonly tile: boolean;
      readonly alpha: number;
      readonly offsets?: readonly [number, number, number, number];
      readonly tileOffset?: readonly [number, number];
      readonly tileScale?: readonly [number, number];
    }
  | { readonly kind: "pattern"; readonly preset: string; readonly fg: string; readonly bg: string };

const none: ResolvedFill = { kind: "none" };
const clamp01 = (v: number) => Math.min(1, Math.max(0, v));
const round3 = (v: number) => Math.round(v * 1000) / 1000 + 0;

export function resolveStyleFill(theme: Theme | undefined, fill: StyleFill, placeholderHex: string): ResolvedFill {
  switch (fill.kind) {
    case "none":
      return none;
    case "solid": {
      const { rgb, alpha } = resolveStyleColor(theme, fill.value, placeholderHex);
      return { kind: "solid", color: rgb, alpha };
    }
    case "gradient":
      return {
        kind: "gradient",
        angleDeg: fill.value.angleDeg ?? 0,
        shape: fill.value.shape ?? "linear",
        stops: fill.value.stops.map((stop) => {
          const { rgb, alpha } = resolveStyleColor(theme, stop.color, placeholderHex);
          return { pos: stop.pos, color: rgb, alpha };
        }),
        ...(fill.value.focus ? { focus: fill.value.focus } : {}),
      };
  }
}

/**
 * The theme fill a style reference picks (1001 and up: the background fill styles), with its
 * placeholder colour; that colour alone when the theme has no such style.
 */
export function resolveStyleRef(theme: Theme | undefined, index: number, placeholder: string): ResolvedFill {
  const list = (index >= 1001 ? theme?.format?.bgFillStyles : theme?.format?.fillStyles) ?? [];
  const at = index >= 1001 ? index - 1001 : Math.max(0, index - 1);
  const entry = list[Math.min(at, list.length - 1)];
  return entry ? resolveStyleFill(theme, entry, placeholder) : { kind: "solid", color: placeholder, alpha: 1 };
}

export function resolveBackground(theme: Theme | undefined, background: Background): ResolvedFill {
  switch (background.kind) {
    case "fill": {
      const fill = background.value;
      return fill.kind === "solid" ? { kind: "solid", color: resolveColor(theme, fill.value), alpha: 1 } : none;
    }
    case "picture": {
      const p = background.value;
      return {
        kind: "picture",
        media: p.media,
        tile: p.tile ?? false,
        alpha: clamp01(1 - (p.transparency ?? 0)),
        ...(p.offsets ? { offsets: p.offsets } : {}),
        ...(p.tileOffset ? { tileOffset: p.tileOffset } : {}),
        ...(p.tileScale ? { tileScale: p.tileScale } : {}),
      };
    }
    case "gradient":
      return {
        kind: "gradient",
        angleDeg: background.value.angleDeg ?? 0,
        shape: background.value.shape ?? "linear",
        stops: background.value.stops.map((stop) => ({
          pos: clamp01(stop.pos),
          color: resolveColor(theme, stop.color),
          alpha: clamp01(1 - (stop.transparency ?? 0)),
        })),
      };
    case "pattern":
      return {
        kind: "pattern",
        preset: background.value.preset,
        fg: resolveColor(theme, background.value.fg),
        bg: resolveColor(theme, background.value.bg),
      };
    case "style":
      return resolveStyleRef(theme, background.value.index, resolveColor(theme, background.value.color));
  }
}

/** CSS background text of a fill for DOM previews; none for pictures and no fill. */
export function fillCss(fill: ResolvedFill): string | undefined {
  switch (fill.kind) {
    case "none":
    case "picture":
      return undefined;
    case "pattern":
      return `url("${patternTileUrl(fill.preset, fill.fg, fill.bg, 2)}") repeat`;
    case "solid":
      return rgbaCss(fill.color, fill.alpha);
    case "gradient": {
      const stops = fill.stops.map((s) => `${rgbaCss(s.color, s.alpha)} ${Math.round(s.pos * 100)}%`).join(", ");
      if (fill.shape === "rect") return `radial-gradient(closest-side, ${stops})`;
      if (fill.shape === "linear") return `linear-gradient(${(((fill.angleDeg + 90) % 360) + 360) % 360}deg, ${stops})`;
      return `radial-gradient(circle, ${stops})`;
    }
  }
}

export interface Point {
  readonly x: number;
  readonly y: number;
}

/** The ends of a linear gradient at an angle across a w × h box (0° left to right, 90° top down). */
export function linearGradientPoints(angleDeg: number, w: number, h: number): { start: Point; end: Point } {
  const a = (angleDeg * Math.PI) / 180;
  const c = Math.cos(a);
  const s = Math.sin(a);
  const l = (Math.abs(w * c) + Math.abs(h * s)) / 2;
  return {
    start: { x: round3(w / 2 - c * l), y: round3(h / 2 - s * l) },
    end: { x: round3(w / 2 + c * l), y: round3(h / 2 + s * l) },
  };
}

/** Fill attributes of a canvas node; empty for fills drawn as separate images. */
export function fillCanvasAttrs(fill: ResolvedFill, w: number, h: number): Record<string, unknown> {
  if (fill.kind === "solid") return { fill: rgbaCss(fill.color, fill.alpha) };
  if (fill.kind !== "gradient") return {};
  const stops = fill.stops.flatMap((s) => [clamp01(s.pos), rgbaCss(s.color, s.alpha)]);
  if (fill.shape !== "linear") {
    // From the middle of the focus rectangle out to the box's farthest corner.
    const f = fill.focus ?? { left: 50000, top: 50000, right: 50000, bottom: 50000 };
    const centre = { x: round3(((f.left + 100000 - f.right) / 200000) * w), y: round3(((f.top + 100000 - f.bottom) / 200000) * h) };
    const reach = Math.hypot(Math.max(centre.x, w - centre.x), Math.max(centre.y, h - centre.y));
    return {
      fillRadialGradientStartPoint: centre,
      fillRadialGradientEndPoint: centre,
      fillRadialGradientStartRadius: 0,
      fillRadialGradientEndRadius: reach,
      fillRadialGradientColorStops: stops,
    };
  }
  const { start, end } = linearGradientPoints(fill.angleDeg, w, h);
  return { fillLinearGradientStartPoint: start, fillLinearGradientEndPoint: end, fillLinearGradientColorStops: stops };
}

export interface ShadowAttrs {
  readonly shadowColor: string;
  readonly shadowOpacity: number;
  readonly shadowBlur: number;
  readonly shadowOffsetX: number;
  readonly shadowOffsetY: number;
  readonly shadowForStrokeEnabled: false;
}

/** The theme effect style's shadow as canvas attributes, or none. */
export function effectShadow(theme: Theme | undefined, effectRef: number | undefined, emuPerUnit: number): ShadowAttrs | undefined {
  if (!effectRef) return undefined;
  const styles = theme?.format?.effectStyles ?? [];
  const shadow = (styles[effectRef - 1] ?? styles[styles.length - 1])?.shadow;
  if (!shadow) return undefined;
  const { rgb, alpha } = resolveStyleColor(theme, shadow.color, schemeColor(theme, "accent1"));
  const a = (shadow.directionDeg * Math.PI) / 180;
  const d = shadow.distance / emuPerUnit;
  return {
    shadowColor: `#${rgb}`,
    shadowOpacity: alpha,
    shadowBlur: round3(shadow.blur / emuPerUnit),
    shadowOffsetX: round3(d * Math.cos(a)),
    shadowOffsetY: round3(d * Math.sin(a)),
    shadowForStrokeEnabled: false,
  };
}
