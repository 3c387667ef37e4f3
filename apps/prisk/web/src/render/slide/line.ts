// Strokes of outlines and connectors.
import type { Line } from "../../model";
import { colorCss, type Palette } from "../../color/color";
import { EMU_PER_PX } from "../text/types";

export interface LineStyle {
  /** None when the line paints nothing. */
  readonly color: string | undefined;
  readonly width: number;
  /** Canvas dash lengths; none for a solid line. */
  readonly dash: readonly [number, number] | undefined;
}

/** A solid line's colour, its width (at least half a pixel) and dash; compound lines stroke single. */
export function lineStyleOf(line: Line | undefined, palette: Palette): LineStyle {
  const width = Math.max(0.5, (line?.width ?? EMU_PER_PX) / EMU_PER_PX);
  const color = line?.fill.kind === "solid" ? colorCss(line.fill.value, palette) : undefined;
  const dash = line?.dash === "dash" ? ([4 * width, 3 * width] as const) : line?.dash === "dot" ? ([width, width] as const) : undefined;
  return { color, width, dash };
}

export interface OutlineStroke {
  readonly stroke: string | undefined;
  readonly strokeWidth: number;
  readonly dash: readonly [number, number] | undefined;
  /** The width the outline is hit over; none to hit as drawn. */
  readonly hitStrokeWidth: number | undefined;
}

/**
 * The stroke of an outline no sub-path fills (lines, arcs) and of a connector: black only when the
 * shape has no line at all; a line whose fill is none draws nothing but keeps its hit width.
 */
export function openOutlineStroke(line: Line | undefined, palette: Palette): OutlineStroke {
  const style = lineStyleOf(line, palette);
  const stroke = line === undefined ? "#000000" : style.color;
  return { stroke, strokeWidth: style.width, dash: style.dash, hitStrokeWidth: Math.max(10, style.width) };
}
