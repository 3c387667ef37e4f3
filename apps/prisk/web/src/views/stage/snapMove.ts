// Snapping a moved box: alignment to shape and guide lines first, equal spacing between shapes
// next, the grid last. Every value is in slide pixels.
import { candidates, type Box, type SnapSet } from "./snapSet";

export interface SpacingMark {
  readonly axis: "x" | "y";
  /** Where the mark is drawn on the other axis. */
  readonly at: number;
  readonly segments: readonly (readonly [number, number])[];
}

/** The snap lines and spacing marks a gesture shows. */
export interface SnapGuides {
  readonly v: readonly number[];
  readonly h: readonly number[];
  readonly spacing?: readonly SpacingMark[];
}

export const noGuides: SnapGuides = { v: [], h: [] };

export interface SnapOptions {
  readonly shapes: boolean;
  /** The grid's spacing, 0 for none. */
  readonly grid: number;
  readonly threshold: number;
}

export interface SnapResult {
  readonly dx: number;
  readonly dy: number;
  readonly guides: SnapGuides;
}

const round2 = (v: number) => Math.round(v * 100) / 100;
const near = 0.01;

/** The smallest offset from one of the positions to one of the lines, first found among equals. */
function align(positions: readonly number[], lines: readonly number[], threshold: number): number {
  let best = 0;
  let bestAbs = Infinity;
  for (const at of positions) {
    for (const line of lines) {
      const offset = line - at;
      const abs = Math.abs(offset);
      if (abs <= threshold && abs < bestAbs) {
        best = offset;
        bestAbs = abs;
      }
    }
  }
  return best;
}

function touching(positions: readonly number[], lines: readonly number[]): number[] {
  const hit = new Set<number>();
  for (const line of lines) if (positions.some((p) => Math.abs(line - p) <= near)) hit.add(round2(line));
  return [...hit].sort((a, b) => a - b);
}

const xsOf = (b: Box) => [b.x, b.x + b.w / 2, b.x + b.w];
const ysOf = (b: Box) => [b.y, b.y + b.h / 2, b.y + b.h];

interface Extent {
  readonly start: number;
  readonly end: number;
}

/**
 * The offset on one axis that spaces the box as evenly as its neighbours there are spaced, with
 * the mark that shows it; none when no candidate lies within the threshold.
 */
export function equalSpacing(
  box: Box,
  others: readonly Box[],
  axis: "x" | "y",
  threshold: number,
): { readonly offset: number; readonly mark: SpacingMark } | undefined {
  const onA = (b: Box): Extent => (axis === "x" ? { start: b.x, end: b.x + b.w } : { start: b.y, end: b.y + b.h });
  const onB = (b: Box): Extent => (axis === "x" ? { start: b.y, end: b.y + b.h } : { start: b.x, end: b.x + b.w });
  const own = onA(box);
  const cross = onB(box);
  const neighbours = others
    .filter((o) => {
      const e = onB(o);
      return e.start < cross.end && e.end > cross.start;
    })
    .map(onA)
    .sort((a, b) => a.start - b.start);
  const length = own.end - own.start;
  const c = own.start + length / 2;
  const before = neighbours.filter((n) => n.end <= c);
  const after = neighbours.filter((n) => n.start >= c);
  const largestEnd = (list: readonly Extent[]) => list.reduce<Extent | undefined>((m, n) => (!m || n.end > m.end ? n : m), undefined);
  const smallestStart = (list: readonly Extent[]) =>
    list.reduce<Extent | undefined>((m, n) => (!m || n.start < m.start ? n : m), undefined);
  const p = largestEnd(before);
  const n = smallestStart(after);
  const found: { start: number; segments: [number, number][] }[] = [];
  if (p) {
    const q = largestEnd(before.filter((o) => o !== p && o.end <= p.start));
    if (q) {
      const gap = p.start - q.end;
      found.push({
        start: p.end + gap,
        segments: [
          [q.end, p.start],
          [p.end, p.end + gap],
        ],
      });
    }
  }
  if (n) {
    const r = smallestStart(after.filter((o) => o !== n && o.start >= n.end));
    if (r) {
      const gap = r.start - n.end;
      found.push({
        start: n.start - gap - length,
        segments: [
          [n.start - gap, n.start],
          [n.end, r.start],
        ],
      });
    }
  }
  if (p && n && n.start - p.end > length) {
    const start = (p.end + n.start - length) / 2;
    found.push({
      start,
      segments: [
        [p.end, start],
        [start + length, n.start],
      ],
    });
  }
  let best: (typeof found)[number] | undefined;
  for (const candidate of found) {
    const d = Math.abs(candidate.start - own.start);
    if (d <= threshold && (!best || d < Math.abs(best.start - own.start))) best = candidate;
  }
  if (!best) return undefined;
  const at = cross.start + (cross.end - cross.start) / 2;
  const segments = best.segments.map(([a, b]) => [round2(a), round2(b)] as const);
  return { offset: best.start - own.start, mark: { axis, at, segments } };
}

export function snapMove(box: Box, set: SnapSet, { shapes, grid, threshold }: SnapOptions): SnapResult {
  const lines = candidates(set, shapes);
  let dx = align(xsOf(box), lines.xs, threshold);
  let dy = align(ysOf(box), lines.ys, threshold);
  const shifted = { ...box, x: box.x + dx, y: box.y + dy };
  const v = touching(xsOf(shifted), lines.xs);
  const h = touching(ysOf(shifted), lines.ys);
  const spacing: SpacingMark[] = [];
  if (shapes) {
    const onX = dx === 0 ? equalSpacing(shifted, set.others, "x", threshold) : undefined;
    const onY = dy === 0 ? equalSpacing(shifted, set.others, "y", threshold) : undefined;
    if (onX) {
      dx = onX.offset;
      spacing.push(onX.mark);
    }
    if (onY) {
      dy = onY.offset;
      spacing.push(onY.mark);
    }
  }
  if (grid > 0) {
    const marked = (axis: "x" | "y") => spacing.some((m) => m.axis === axis);
    if (dx === 0 && v.length === 0 && !marked("x")) dx = Math.round(box.x / grid) * grid - box.x;
    if (dy === 0 && h.length === 0 && !marked("y")) dy = Math.round(box.y / grid) * grid - box.y;
  }
  return { dx, dy, guides: spacing.length > 0 ? { v, h, spacing } : { v, h } };
}

/** Whether two snap displays show the same lines and marks. */
export function sameGuides(a: SnapGuides, b: SnapGuides): boolean {
  const same = (p: readonly number[], q: readonly number[]) => p.length === q.length && p.every((v, i) => v === q[i]);
  const sa = a.spacing ?? [];
  const sb = b.spacing ?? [];
  return (
    same(a.v, b.v) &&
    same(a.h, b.h) &&
    sa.length === sb.length &&
    sa.every((m, i) => {
      const o = sb[i];
      return (
        o !== undefined &&
        o.axis === m.axis &&
        o.at === m.at &&
        o.segments.length === m.segments.length &&
        m.segments.every((s, j) => s[0] === o.segments[j]?.[0] && s[1] === o.segments[j]?.[1])
      );
    })
  );
}
