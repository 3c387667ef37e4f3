// Snapping the dragged anchor of a resize: on the axes the anchor moves along, the nearest shape or
// guide line within the threshold, else the grid. Every value is in slide pixels.
import type { SnapGuides, SnapOptions } from "./snapMove";
import { candidates, type SnapSet } from "./snapSet";

/** The axes an anchor acts on, from its name ("top-left", "middle-right", …). */
export function anchorAxes(anchor: string): { readonly x: boolean; readonly y: boolean } {
  return { x: anchor.includes("left") || anchor.includes("right"), y: anchor.includes("top") || anchor.includes("bottom") };
}

function nearest(at: number, lines: readonly number[], threshold: number): number | undefined {
  let best: number | undefined;
  for (const line of lines) {
    if (Math.abs(line - at) <= threshold && (best === undefined || Math.abs(line - at) < Math.abs(best - at))) best = line;
  }
  return best;
}

const round2 = (v: number) => Math.round(v * 100) / 100;

export function snapPoint(
  point: { readonly x: number; readonly y: number },
  anchor: string,
  set: SnapSet,
  { shapes, grid, threshold }: SnapOptions,
): { readonly x: number; readonly y: number; readonly guides: SnapGuides } {
  const axes = anchorAxes(anchor);
  const lines = candidates(set, shapes);
  const axis = (on: boolean, at: number, list: readonly number[]) => {
    if (!on) return { at, shown: [] as number[] };
    const line = nearest(at, list, threshold);
    let to = line ?? at;
    const shown = [...new Set(list.filter((l) => Math.abs(l - to) <= 0.01).map(round2))].sort((a, b) => a - b);
    if (grid > 0 && shown.length === 0) to = Math.round(to / grid) * grid;
    return { at: to, shown };
  };
  const x = axis(axes.x, point.x, lines.xs);
  const y = axis(axes.y, point.y, lines.ys);
  return { x: x.at, y: y.at, guides: { v: x.shown, h: y.shown } };
}
