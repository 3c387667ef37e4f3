// Point editing of a shape's one outline path: its edit points, and the path after moving,
// deleting or adding a point, changing a segment's kind, smoothing a point or opening and closing
// the path. Commands are in EMU of the shape's frame.
import type { PathCmd, Shape, SubPath } from "../model";
import type { Point } from "./frame";

export interface EditPoint {
  readonly x: number;
  readonly y: number;
  /** The index of the command the point ends. */
  readonly index: number;
}

export interface EditablePath {
  readonly commands: readonly PathCmd[];
  readonly fill: boolean;
}

type Drawn = Extract<PathCmd, { x: number }>;
const isDrawn = (c: PathCmd | undefined): c is Drawn => c !== undefined && c.kind !== "arcTo" && c.kind !== "close";
const near = (a: Point, b: Point) => Math.hypot(a.x - b.x, a.y - b.y) <= 0.5;

/** The one editable path of an auto shape's outline, or none (several sub-paths, arcs, a second moveTo). */
export function editablePath(shape: Shape, outline: readonly SubPath[] | undefined): EditablePath | undefined {
  if (shape.kind.kind !== "auto" || !outline || outline.length !== 1) return undefined;
  const path = outline[0] as SubPath;
  const [first, ...rest] = path.commands;
  if (first?.kind !== "moveTo" || path.commands.length < 2) return undefined;
  if (rest.some((c) => c.kind === "arcTo" || c.kind === "moveTo")) return undefined;
  return { commands: path.commands, fill: path.fill };
}

const isClosed = (commands: readonly PathCmd[]) => commands[commands.length - 1]?.kind === "close";

/** The end points of the drawing commands; a closed path's last point on its first is left out. */
export function editPointsOf(commands: readonly PathCmd[]): EditPoint[] {
  const points: EditPoint[] = [];
  commands.forEach((c, index) => {
    if (isDrawn(c)) points.push({ x: c.x, y: c.y, index });
  });
  const first = points[0];
  const last = points[points.length - 1];
  if (isClosed(commands) && points.length > 2 && first && last && near(first, last)) points.pop();
  return points;
}

function moved(c: PathCmd, dx: number, dy: number, withControl: boolean): PathCmd {
  if (!isDrawn(c)) return c;
  const end = { ...c, x: c.x + dx, y: c.y + dy };
  return withControl && end.kind === "cubicTo" ? { ...end, x2: end.x2 + dx, y2: end.y2 + dy } : end;
}

/** Moves the point a command ends (with its control points); a closed path's start takes its end along. */
export function movePoint(commands: readonly PathCmd[], index: number, dx: number, dy: number): PathCmd[] {
  const out = [...commands];
  const c = out[index];
  if (!isDrawn(c)) return out;
  const start = c;
  out[index] = moved(c, dx, dy, true);
  const next = out[index + 1];
  if (next?.kind === "cubicTo") out[index + 1] = { ...next, x1: next.x1 + dx, y1: next.y1 + dy };
  if (c.kind === "moveTo" && isClosed(out)) {
    let last = out.length - 2;
    while (last > 0 && !isDrawn(out[last])) last--;
    const end = out[last];
    if (last > index && isDrawn(end) && (end.kind === "lineTo" || end.kind === "cubicTo") && near(end, start)) {
      out[last] = moved(end, dx, dy, true);
    }
  }
  return out;
}

/** Removes a point; none when two points or fewer are left. Deleting the start makes the next command the start. */
export function deletePoint(commands: readonly PathCmd[], index: number): PathCmd[] | undefined {
  if (editPointsOf(commands).length <= 2) return undefined;
  const c = commands[index];
  if (!isDrawn(c)) return undefined;
  if (c.kind !== "moveTo") return commands.filter((_, i) => i !== index);
  const next = commands[index + 1];
  if (!isDrawn(next)) return undefined;
  return [{ kind: "moveTo", x: next.x, y: next.y }, ...commands.slice(index + 2)];
}

const lerp = (a: Point, b: Point, t: number): Point => ({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });

function startOf(commands: readonly PathCmd[], index: number): Point | undefined {
  for (let i = index - 1; i >= 0; i--) {
    const c = commands[i];
    if (isDrawn(c)) return c;
  }
  return undefined;
}

/** Adds a point at t on the segment the command draws: a lineTo is split, a cubicTo split by de Casteljau. */
export function addPoint(commands: readonly PathCmd[], index: number, t = 0.5): PathCmd[] {
  const c = commands[index];
  const p0 = startOf(commands, index);
  if (!c || !p0) return [...commands];
  if (c.kind === "lineTo") {
    const m = lerp(p0, c, t);
    return [...commands.slice(0, index), { kind: "lineTo", x: m.x, y: m.y }, ...commands.slice(index)];
  }
  if (c.kind !== "cubicTo") return [...commands];
  const p1 = { x: c.x1, y: c.y1 };
  const p2 = { x: c.x2, y: c.y2 };
  const a = lerp(p0, p1, t);
  const b = lerp(p1, p2, t);
  const d = lerp(p2, c, t);
  const e = lerp(a, b, t);
  const f = lerp(b, d, t);
  const m = lerp(e, f, t);
  return [
    ...commands.slice(0, index),
    { kind: "cubicTo", x1: a.x, y1: a.y, x2: e.x, y2: e.y, x: m.x, y: m.y },
    { kind: "cubicTo", x1: f.x, y1: f.y, x2: d.x, y2: d.y, x: c.x, y: c.y },
    ...commands.slice(index + 1),
  ];
}

/** "straight" makes a curve a line to its end; "curved" a line a cubic with its control points on the line. */
export function setSegmentKind(commands: readonly PathCmd[], index: number, kind: "straight" | "curved"): PathCmd[] {
  const out = [...commands];
  const c = out[index];
  const p0 = startOf(out, index);
  if (kind === "straight" && (c?.kind === "cubicTo" || c?.kind === "quadTo")) out[index] = { kind: "lineTo", x: c.x, y: c.y };
  if (kind === "curved" && c?.kind === "lineTo" && p0) {
    const a = lerp(p0, c, 1 / 3);
    const b = lerp(p0, c, 2 / 3);
    out[index] = { kind: "cubicTo", x1: a.x, y1: a.y, x2: b.x, y2: b.y, x: c.x, y: c.y };
  }
  return out;
}

/** Makes the segments on both sides of a point (index > 0) curved, with one tangent through it. */
export function smoothPoint(commands: readonly PathCmd[], index: number): PathCmd[] {
  if (index <= 0) return [...commands];
  let out = setSegmentKind(commands, index, "curved");
  let nextIndex = index + 1;
  while (nextIndex < out.length && !isDrawn(out[nextIndex])) nextIndex++;
  if (nextIndex < out.length) out = setSegmentKind(out, nextIndex, "curved");
  const c = out[index];
  const prev = startOf(out, index);
  if (!isDrawn(c) || c.kind !== "cubicTo" || !prev) return out;
  const next = out[nextIndex];
  const nextPoint = isDrawn(next) ? next : c;
  const dx = nextPoint.x - prev.x;
  const dy = nextPoint.y - prev.y;
  const length = Math.hypot(dx, dy) || 1;
  const tx = dx / length;
  const ty = dy / length;
  const before = Math.hypot(c.x - prev.x, c.y - prev.y) / 3;
  out[index] = { ...c, x2: c.x - tx * before, y2: c.y - ty * before };
  if (isDrawn(next) && next.kind === "cubicTo") {
    const after = Math.hypot(next.x - c.x, next.y - c.y) / 3;
    out[nextIndex] = { ...next, x1: c.x + tx * after, y1: c.y + ty * after };
  }
  return out;
}

/** Removes a final close, or appends one. */
export function toggleClosed(commands: readonly PathCmd[]): PathCmd[] {
  return isClosed(commands) ? commands.slice(0, -1) : [...commands, { kind: "close" }];
}

/** The segment nearest the point within the tolerance, sampled at t = 1/20 … 19/20. */
export function hitOutline(commands: readonly PathCmd[], point: Point, tolerance: number): { index: number; t: number } | undefined {
  let best: { index: number; t: number; d: number } | undefined;
  commands.forEach((c, index) => {
    if (c.kind !== "lineTo" && c.kind !== "cubicTo") return;
    const p0 = startOf(commands, index);
    if (!p0) return;
    for (let k = 1; k < 20; k++) {
      const t = k / 20;
      const u = 1 - t;
      const s =
        c.kind === "lineTo"
          ? lerp(p0, c, t)
          : {
              x: u * u * u * p0.x + 3 * u * u * t * c.x1 + 3 * u * t * t * c.x2 + t * t * t * c.x,
              y: u * u * u * p0.y + 3 * u * u * t * c.y1 + 3 * u * t * t * c.y2 + t * t * t * c.y,
            };
      const d = Math.hypot(s.x - point.x, s.y - point.y);
      if (d <= tolerance && (!best || d < best.d)) best = { index, t, d };
    }
  });
  return best && { index: best.index, t: best.t };
}
