// The shapes series are drawn from: sectors and rings of pies and doughnuts, the markers at line
// and scatter points, and the runs of a line with its gaps, straight or smoothed.
import type { ChartLayoutContext, PathData } from "../layout";
import type { ResolvedMarker } from "../layout/types";

const fullTurn = 2 * Math.PI - 1e-9;

/** The point at angle `a` (radians clockwise from 12 o'clock) on a circle. */
function onCircle(cx: number, cy: number, r: number, a: number): [number, number] {
  return [cx + r * Math.sin(a), cy - r * Math.cos(a)];
}

/**
 * A sector from angle a0 to a1 between radii r0 and r1; a full turn is two half circles (and two
 * more the other way round the hole, which even-odd filling leaves empty).
 */
export function sectorPath(d: PathData, cx: number, cy: number, r0: number, r1: number, a0: number, a1: number): PathData {
  const sweep = a1 - a0;
  if (sweep >= fullTurn) {
    d.moveTo(cx, cy - r1)
      .arcTo(r1, true, true, cx, cy + r1)
      .arcTo(r1, true, true, cx, cy - r1)
      .close();
    if (r0 > 0) {
      d.moveTo(cx, cy - r0)
        .arcTo(r0, true, false, cx, cy + r0)
        .arcTo(r0, true, false, cx, cy - r0)
        .close();
    }
    return d;
  }
  const large = sweep > Math.PI;
  const outerEnd = onCircle(cx, cy, r1, a1);
  if (r0 <= 0)
    return d
      .moveTo(cx, cy)
      .lineTo(...onCircle(cx, cy, r1, a0))
      .arcTo(r1, large, true, ...outerEnd)
      .close();
  const innerStart = onCircle(cx, cy, r0, a0);
  return d
    .moveTo(...onCircle(cx, cy, r1, a0))
    .arcTo(r1, large, true, ...outerEnd)
    .lineTo(...onCircle(cx, cy, r0, a1))
    .arcTo(r0, large, false, ...innerStart)
    .close();
}

const lineOnly = new Set(["x", "plus", "star"]);

/** Draws a marker of size z centred on (x, y). */
export function drawMarker(ctx: ChartLayoutContext, marker: ResolvedMarker, x: number, y: number, z: number): void {
  const { scene } = ctx;
  const d = scene.pathData();
  const s = z / 2;
  switch (marker.symbol) {
    case "square":
      d.moveTo(x - s, y - s)
        .lineTo(x + s, y - s)
        .lineTo(x + s, y + s)
        .lineTo(x - s, y + s)
        .close();
      break;
    case "diamond":
      d.moveTo(x, y - s)
        .lineTo(x + s, y)
        .lineTo(x, y + s)
        .lineTo(x - s, y)
        .close();
      break;
    case "triangle":
      d.moveTo(x, y - s)
        .lineTo(x + s, y + s)
        .lineTo(x - s, y + s)
        .close();
      break;
    case "x":
      d.line(x - s, y - s, x + s, y + s).line(x - s, y + s, x + s, y - s);
      break;
    case "plus":
      d.line(x - s, y, x + s, y).line(x, y - s, x, y + s);
      break;
    case "star":
      d.line(x - s, y - s, x + s, y + s)
        .line(x - s, y + s, x + s, y - s)
        .line(x, y - s, x, y + s);
      break;
    case "dash":
      d.moveTo(x - s, y - z / 8)
        .lineTo(x + s, y - z / 8)
        .lineTo(x + s, y + z / 8)
        .lineTo(x - s, y + z / 8)
        .close();
      break;
    case "dot":
      sectorPath(d, x, y, 0, z / 4, 0, 2 * Math.PI);
      break;
    default:
      sectorPath(d, x, y, 0, s, 0, 2 * Math.PI);
  }
  if (lineOnly.has(marker.symbol)) {
    const stroke = marker.stroke ?? marker.fill;
    if (stroke) scene.path({ d, stroke });
    return;
  }
  if (!marker.fill && !marker.stroke) return;
  scene.path({ d, ...(marker.fill ? { fill: marker.fill } : {}), ...(marker.stroke ? { stroke: marker.stroke } : {}) });
}

export type Point = readonly [number, number];

/** The runs of a line: gaps (null) end a run, or are stepped over when the line spans them. */
export function lineRuns(points: readonly (Point | null)[], span: boolean): Point[][] {
  const runs: Point[][] = [];
  let run: Point[] = [];
  for (const p of points) {
    if (p) run.push(p);
    else if (!span && run.length > 0) {
      runs.push(run);
      run = [];
    }
  }
  if (run.length > 0) runs.push(run);
  return runs;
}

/** Adds a run as a polyline, or as a smooth curve through its points (three or more). */
export function addRun(d: PathData, run: readonly Point[], smooth: boolean): void {
  const first = run[0];
  if (!first) return;
  d.moveTo(...first);
  const m = run.length - 1;
  if (!smooth || run.length < 3) {
    for (let i = 1; i <= m; i++) d.lineTo(...(run[i] as Point));
    return;
  }
  const at = (i: number) => run[Math.min(m, Math.max(0, i))] as Point;
  for (let i = 0; i < m; i++) {
    const [p0, p1, p2, p3] = [at(i - 1), at(i), at(i + 1), at(i + 2)];
    d.curveTo(
      p1[0] + (p2[0] - p0[0]) / 6,
      p1[1] + (p2[1] - p0[1]) / 6,
      p2[0] - (p3[0] - p1[0]) / 6,
      p2[1] - (p3[1] - p1[1]) / 6,
      p2[0],
      p2[1],
    );
  }
}
