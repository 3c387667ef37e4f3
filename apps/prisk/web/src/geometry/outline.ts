// Reading the engine's evaluated outlines: text rectangles, SVG path data and control points.
import type { PathCmd, ShapePaths, Transform } from "../model";
import type { Point } from "./frame";

export interface Rect {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

/** The text rectangle of an outline drawn at w × h; the whole box without one. */
export function textRectOf(entry: ShapePaths | null | undefined, frame: Transform, w: number, h: number): Rect {
  const rect = entry?.textRect;
  if (!rect || frame.w === 0 || frame.h === 0) return { x: 0, y: 0, w, h };
  const sx = w / frame.w;
  const sy = h / frame.h;
  return { x: rect.l * sx, y: rect.t * sy, w: Math.max(0, (rect.r - rect.l) * sx), h: Math.max(0, (rect.b - rect.t) * sy) };
}

const number = (v: number, scale: number) => String(Math.round((v / scale) * 100) / 100 + 0);

/** SVG path text of commands at a scale (EMU per unit; 9525 gives pixels); arcs are left out. */
export function pathData(commands: readonly PathCmd[], scale = 9525): string {
  const n = (...values: number[]) => values.map((v) => number(v, scale)).join(" ");
  let out = "";
  for (const c of commands) {
    switch (c.kind) {
      case "moveTo":
        out += `M${n(c.x, c.y)}`;
        break;
      case "lineTo":
        out += `L${n(c.x, c.y)}`;
        break;
      case "quadTo":
        out += `Q${n(c.x1, c.y1, c.x, c.y)}`;
        break;
      case "cubicTo":
        out += `C${n(c.x1, c.y1, c.x2, c.y2, c.x, c.y)}`;
        break;
      case "close":
        out += "Z";
        break;
      case "arcTo":
        break;
    }
  }
  return out;
}

/** End points of the commands, each curve's control points before its end point. */
export function controlPoints(commands: readonly PathCmd[]): Point[] {
  const points: Point[] = [];
  for (const c of commands) {
    if (c.kind === "quadTo") points.push({ x: c.x1, y: c.y1 });
    if (c.kind === "cubicTo") points.push({ x: c.x1, y: c.y1 }, { x: c.x2, y: c.y2 });
    if (c.kind === "moveTo" || c.kind === "lineTo" || c.kind === "quadTo" || c.kind === "cubicTo") points.push({ x: c.x, y: c.y });
  }
  return points;
}
