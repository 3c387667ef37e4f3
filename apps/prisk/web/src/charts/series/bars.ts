// Bars and columns of a category chart, the primary group first, then the secondary one: each
// series a bar per point in its share of the category slot, from its base to its segment's end.
import { chartColor } from "../layout";
import type { CategoryPlot, PlottedSeries } from "../layout";
import { pointColor } from "../layout/series";
import type { RectPaint } from "../layout/scene";
import { isStacked, plottedSeries } from "./category";

type Mutable<T> = { -readonly [K in keyof T]: T[K] };

/** Where the bars of one group sit in their category slot, in category units. */
export interface BarSlots {
  readonly stacked: boolean;
  /** The start of series j's bar at point i, and its thickness. */
  start(i: number, j: number): number;
  readonly thickness: number;
}

export function barSlots(plot: CategoryPlot, group: readonly PlottedSeries[], defaultOverlap?: number): BarSlots {
  const chart = plot.ctx.chart;
  const first = group[0]?.series;
  const stacked = first !== undefined && isStacked(first);
  const g = (chart.gapWidth ?? 150) / 100;
  const o = (chart.overlap ?? defaultOverlap ?? (stacked ? 100 : 0)) / 100;
  const k = stacked ? 1 : group.length;
  // Sizes in slot units: a slot is one category long.
  const t = 1 / (k - (k - 1) * o + g);
  return { stacked, thickness: t, start: (i, j) => i + (g / 2) * t + (stacked ? 0 : j) * t * (1 - o) };
}

/** The bar-family series of each value axis that has any, the primary one first. */
export function barGroups(plot: CategoryPlot): PlottedSeries[][] {
  const bars = plottedSeries(plot, "bar");
  return plot.axes.map((axis) => bars.filter((b) => b.axis === axis)).filter((group) => group.length > 0);
}

/** The fill and line of a bar; none when it draws neither. */
function barPaint(fill: string | null, stroke: string | null, s: PlottedSeries["series"]): RectPaint | null {
  if (!fill && !stroke) return null;
  const paint: Mutable<RectPaint> = {};
  if (fill) paint.fill = fill;
  if (stroke) {
    paint.stroke = stroke;
    if (s.lineWidth !== 1) paint.lineWidth = s.lineWidth;
    if (s.dash) paint.dash = s.dash;
  }
  return paint;
}

export function drawBars(plot: CategoryPlot): void {
  const { ctx, horizontal } = plot;
  for (const group of barGroups(plot)) {
    const slots = barSlots(plot, group);
    group.forEach((b, j) => {
      const s = b.series;
      const n = s.data.values.length;
      const points = s.source.dataPoints;
      // Without points of their own or varied colours, every bar of a series is painted alike.
      const uniform = !points && !ctx.chart.varyColors ? barPaint(s.fill, s.stroke, s) : undefined;
      const basePx = plot.valuePixel(b.axis, plot.base, true);
      for (let i = 0; i < plot.points; i++) {
        const seg = b.segments[i];
        if (!seg) continue;
        let paint = uniform;
        if (paint === undefined) {
          const line = points ? points.find((p) => p.idx === i)?.line : undefined;
          const own = line?.color && line.color.kind !== "auto" ? chartColor(line.color, ctx.palette) : undefined;
          paint = barPaint(pointColor(ctx.chart, s, i, n, ctx.palette), line?.none ? null : (own ?? s.stroke), s);
        }
        if (!paint) continue;
        const from = slots.stacked ? plot.valuePixel(b.axis, seg[0], true) : basePx;
        const to = plot.valuePixel(b.axis, seg[1], true);
        const start = slots.start(i, j);
        const q0 = plot.categoryPixel(start);
        const q1 = plot.categoryPixel(start + slots.thickness);
        const c0 = Math.min(q0, q1);
        const c1 = Math.max(q0, q1);
        const v0 = Math.min(from, to);
        const v1 = Math.max(from, to);
        if (horizontal) ctx.scene.rectAt(v0, c0, v1 - v0, c1 - c0, paint);
        else ctx.scene.rectAt(c0, v0, c1 - c0, v1 - v0, paint);
      }
    });
  }
}
