// The freehand recorder: pointer input to freeform and scribble paths. Each step gives a new
// recorder; a finished one (`done` set) is left as it is.
import type { GeomPath, PathCmd, Transform } from "../model";
import type { FreehandMode } from "./tools";
import type { Point } from "./frame";

export interface RecordedPoint extends Point {
  /** Recorded while dragging; otherwise a corner. */
  readonly free: boolean;
}

export interface Recorder {
  readonly mode: FreehandMode;
  readonly points: readonly RecordedPoint[];
  readonly down: boolean;
  readonly downAt: Point | undefined;
  readonly dragged: boolean;
  readonly cursor: Point | undefined;
  readonly done: { readonly closed: boolean } | undefined;
}

export interface RecorderOptions {
  /** The least distance between recorded points. */
  readonly step: number;
  /** The distance within which the end closes onto the start. */
  readonly snap: number;
}

const distance = (a: Point, b: Point) => Math.hypot(a.x - b.x, a.y - b.y);
const corner = (p: Point): RecordedPoint => ({ x: p.x, y: p.y, free: false });

export function newRecorder(mode: FreehandMode): Recorder {
  return { mode, points: [], down: false, downAt: undefined, dragged: false, cursor: undefined, done: undefined };
}

export function pointerDown(r: Recorder, p: Point): Recorder {
  if (r.done) return r;
  return { ...r, points: r.points.length === 0 ? [corner(p)] : r.points, down: true, downAt: p, dragged: false, cursor: p };
}

export function pointerMove(r: Recorder, p: Point, { step }: RecorderOptions): Recorder {
  if (r.done) return r;
  const last = r.points[r.points.length - 1];
  if (!r.down || (last && distance(last, p) < step)) return { ...r, cursor: p };
  return { ...r, points: [...r.points, { x: p.x, y: p.y, free: true }], dragged: true, cursor: p };
}

function closesOnStart(points: readonly Point[], snap: number): boolean {
  const first = points[0];
  const last = points[points.length - 1];
  return points.length >= 3 && first !== undefined && last !== undefined && distance(first, last) <= snap;
}

export function pointerUp(r: Recorder, p: Point, { step, snap }: RecorderOptions): Recorder {
  if (r.done || !r.down) return r;
  const up = { ...r, down: false, cursor: p };
  if (r.mode === "scribble") {
    if (!r.dragged) return newRecorder(r.mode);
    return { ...up, done: { closed: closesOnStart(r.points, snap) } };
  }
  if (r.dragged) return { ...up, dragged: false };
  const first = r.points[0];
  const last = r.points[r.points.length - 1];
  if (first && r.points.length >= 3 && distance(first, p) <= snap) return { ...up, done: { closed: true } };
  if (last && distance(last, p) <= step / 4) return up;
  return { ...up, points: [...r.points, corner(p)] };
}

/** Finishing a freeform by double click or key. */
export function finishFreeform(r: Recorder, { step, snap }: RecorderOptions): Recorder {
  if (r.done) return r;
  const points: RecordedPoint[] = [];
  for (const p of r.points) {
    const previous = points[points.length - 1];
    if (!previous || distance(previous, p) > step / 4) points.push(p);
  }
  if (points.length < 2) return newRecorder(r.mode);
  const closed = closesOnStart(points, snap);
  if (closed) points.pop();
  return { ...r, points, down: false, done: { closed } };
}

/** The line to preview: the points, and the cursor of a freeform while the button is up. */
export function previewPoints(r: Recorder): Point[] {
  const points: Point[] = [...r.points];
  if (r.mode === "freeform" && !r.down && !r.done && r.cursor) points.push(r.cursor);
  return points;
}

function lineDistance(p: Point, a: Point, b: Point): number {
  const length = distance(a, b);
  if (length === 0) return distance(p, a);
  return Math.abs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / length;
}

/** Ramer–Douglas–Peucker simplification within a tolerance. */
export function simplify<P extends Point>(points: readonly P[], tolerance: number): P[] {
  const first = points[0];
  const last = points[points.length - 1];
  if (points.length <= 2 || !first || !last) return [...points];
  let far = 0;
  let farthest = -1;
  points.forEach((p, i) => {
    if (i === 0 || i === points.length - 1) return;
    const d = lineDistance(p, first, last);
    if (d > farthest) {
      farthest = d;
      far = i;
    }
  });
  if (farthest <= tolerance) return [first, last];
  return [...simplify(points.slice(0, far + 1), tolerance).slice(0, -1), ...simplify(points.slice(far), tolerance)];
}

function smooth(points: readonly Point[], into: PathCmd[]): void {
  points.forEach((p1, i) => {
    const p2 = points[i + 1];
    if (!p2) return;
    const p0 = points[i - 1] ?? p1;
    const p3 = points[i + 2] ?? p2;
    into.push({
      kind: "cubicTo",
      x1: p1.x + (p2.x - p0.x) / 6,
      y1: p1.y + (p2.y - p0.y) / 6,
      x2: p2.x - (p3.x - p1.x) / 6,
      y2: p2.y - (p3.y - p1.y) / 6,
      x: p2.x,
      y: p2.y,
    });
  });
}

/** The path commands of a finished recorder, in the points' coordinates. */
export function recordedCommands(r: Recorder, tolerance: number): PathCmd[] | undefined {
  const first = r.points[0];
  if (!r.done || !first || r.points.length < 2) return undefined;
  const commands: PathCmd[] = [{ kind: "moveTo", x: first.x, y: first.y }];
  // A run of free points starts at the point before it and is drawn as one smooth curve.
  let run: Point[] = [];
  const endRun = () => {
    if (run.length > 1) smooth(simplify(run, tolerance), commands);
    run = [];
  };
  r.points.forEach((p, i) => {
    if (i === 0) return;
    if (p.free) {
      if (run.length === 0) run.push(r.points[i - 1] ?? p);
      run.push(p);
      return;
    }
    endRun();
    commands.push({ kind: "lineTo", x: p.x, y: p.y });
  });
  endRun();
  if (r.done.closed) commands.push({ kind: "close" });
  return commands;
}

function commandPoints(c: PathCmd): Point[] {
  switch (c.kind) {
    case "moveTo":
    case "lineTo":
      return [c];
    case "quadTo":
      return [{ x: c.x1, y: c.y1 }, c];
    case "cubicTo":
      return [{ x: c.x1, y: c.y1 }, { x: c.x2, y: c.y2 }, c];
    default:
      return [];
  }
}

/** The path and frame of a finished recorder, ready for a new freeform shape. */
export function recordedShape(r: Recorder, tolerance: number): { path: GeomPath; frame: Transform } | undefined {
  const commands = recordedCommands(r, tolerance);
  if (!commands || !r.done) return undefined;
  const points = commands.flatMap(commandPoints);
  const x = Math.floor(Math.min(...points.map((p) => p.x)));
  const y = Math.floor(Math.min(...points.map((p) => p.y)));
  const w = Math.max(1, Math.ceil(Math.max(...points.map((p) => p.x)) - x));
  const h = Math.max(1, Math.ceil(Math.max(...points.map((p) => p.y)) - y));
  const move = (p: Point) => ({ x: Math.round(p.x - x), y: Math.round(p.y - y) });
  const moved = commands.map((c): PathCmd => {
    switch (c.kind) {
      case "moveTo":
      case "lineTo":
        return { kind: c.kind, ...move(c) };
      case "cubicTo": {
        const [c1, c2, end] = [move({ x: c.x1, y: c.y1 }), move({ x: c.x2, y: c.y2 }), move(c)];
        return { kind: "cubicTo", x1: c1.x, y1: c1.y, x2: c2.x, y2: c2.y, x: end.x, y: end.y };
      }
      default:
        return c;
    }
  });
  return { path: { w, h, fill: r.done.closed, stroke: true, commands: moved }, frame: { x, y, w, h, rotationDeg: 0 } };
}
