// Error bars: the low and high end of every point from its amount kind, drawn as clipped lines with
// end caps at the bars of category charts and around the points of scatter charts.
import type { DataRef, ErrorBars } from "../../model";
import type { CategoryPlot, ChartLayoutContext } from "../layout";
import { strokeStyle } from "../layout";
import type { Box, ResolvedSeries } from "../layout/types";
import { barGroups, barSlots } from "../series/bars";
import { isStacked, plottedSeries, scenePoint } from "../series/category";
import type { ScatterPlot } from "../series/scatter";
import type { Point } from "../series/shapes";

export interface ErrorExtent {
  readonly low: number;
  readonly high: number;
  /** Where the bar is centred: the value, or the mean for standard deviations. */
  readonly centre: number;
}

export interface CustomAmounts {
  readonly plus: readonly (number | null)[];
  readonly minus: readonly (number | null)[];
}

const finite = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

function refValues(ref: DataRef | undefined): (number | null)[] {
  const values = ref ? (ref.type === "literal" ? ref.values : (ref.cache ?? [])) : [];
  return values.map((v) => (finite(v) ? v : null));
}

/** Amount i of a custom list: a list of one applies to every point; missing is 0. */
function amountAt(list: readonly (number | null)[], i: number): number {
  const v = list.length === 1 ? list[0] : list[i];
  return finite(v) ? v : 0;
}

/** The ends of each point's bar; null for points without a finite value. */
export function errorBarExtents(
  bars: ErrorBars,
  values: readonly (number | null | undefined)[],
  custom?: CustomAmounts,
): (ErrorExtent | null)[] {
  const present = values.filter(finite);
  const c = present.length;
  const mean = c > 0 ? present.reduce((a, b) => a + b, 0) / c : 0;
  const q = present.reduce((a, v) => a + (v - mean) ** 2, 0);
  const sd = c > 1 ? Math.sqrt(q / (c - 1)) : 0;
  const se = c > 1 ? Math.sqrt(q / (c * (c - 1))) : 0;
  const amount = bars.amount;
  const plus = amount.type === "custom" ? (custom?.plus ?? refValues(amount.plus)) : [];
  const minus = amount.type === "custom" ? (custom?.minus ?? refValues(amount.minus)) : [];
  return values.map((v, i) => {
    if (!finite(v)) return null;
    let up: number;
    let down: number;
    let centre = v;
    switch (amount.type) {
      case "fixed":
        up = down = Math.abs(amount.value);
        break;
      case "percentage":
        up = down = (Math.abs(v) * Math.abs(amount.value)) / 100;
        break;
      case "stdDev":
        up = down = Math.abs(amount.value) * sd;
        centre = mean;
        break;
      case "stdErr":
        up = down = se;
        break;
      case "custom":
        up = Math.abs(amountAt(plus, i));
        down = Math.abs(amountAt(minus, i));
        break;
    }
    const low = bars.barType === "plus" ? centre : centre - down;
    const high = bars.barType === "minus" ? centre : centre + up;
    return { low, high, centre };
  });
}

const capHalf = 3.5;
const barColor = "#595959";

interface Bar {
  readonly from: Point;
  readonly to: Point;
}

/** Draws the bars of one error-bar set: lines from low to high with caps across them. */
function drawBars(ctx: ChartLayoutContext, entry: ErrorBars, bars: readonly Bar[], clip: Box): void {
  const style = strokeStyle(entry.line ?? {}, ctx.palette, barColor);
  if (!style || bars.length === 0) return;
  const d = ctx.scene.clippedPathData();
  for (const { from, to } of bars) {
    d.line(...from, ...to);
    if (entry.noEndCap) continue;
    const len = Math.hypot(to[0] - from[0], to[1] - from[1]) || 1;
    // Across the bar: its direction turned a quarter.
    const [nx, ny] = len > 0 && (to[0] !== from[0] || to[1] !== from[1]) ? [-(to[1] - from[1]) / len, (to[0] - from[0]) / len] : [1, 0];
    const cap = (p: Point) => d.line(p[0] - nx * capHalf, p[1] - ny * capHalf, p[0] + nx * capHalf, p[1] + ny * capHalf);
    if (entry.barType !== "plus") cap(from);
    if (entry.barType !== "minus") cap(to);
  }
  ctx.scene.path({
    d,
    stroke: style.stroke,
    ...(style.lineWidth !== 1 ? { lineWidth: style.lineWidth } : {}),
    ...(style.dash ? { dash: style.dash } : {}),
    clip,
  });
}

function customOf(s: ResolvedSeries, e: number): CustomAmounts | undefined {
  return s.data.errorBars?.[e];
}

/** The y error bars of a category chart, at bar centres or point positions. */
export function drawCategoryErrorBars(plot: CategoryPlot): void {
  const { ctx } = plot;
  const groups = barGroups(plot);
  for (const family of ["area", "bar", "line", "scatter"] as const) {
    for (const p of plottedSeries(plot, family)) {
      const s = p.series;
      const entries = s.source.errorBars ?? [];
      if (entries.length === 0) continue;
      const stacked = isStacked(s);
      const group = groups.find((g) => g.some((b) => b.series === s));
      const slots = group && !stacked ? barSlots(plot, group, 0) : undefined;
      const j = group?.findIndex((b) => b.series === s) ?? 0;
      entries.forEach((entry, e) => {
        if ((entry.direction ?? "y") !== "y") return;
        const extents = errorBarExtents(entry, p.values, customOf(s, e));
        const bars: Bar[] = [];
        extents.forEach((x, k) => {
          const seg = p.segments[k];
          if (!x || !seg) return;
          const shift = stacked ? seg[1] - x.centre : 0;
          const q = slots ? slots.start(k, j) + slots.thickness / 2 : plot.pointPosition(k);
          bars.push({
            from: scenePoint(plot, q, plot.valuePixel(p.axis, x.low + shift)),
            to: scenePoint(plot, q, plot.valuePixel(p.axis, x.high + shift)),
          });
        });
        drawBars(ctx, entry, bars, plot.plot);
      });
    }
  }
}

/** The error bars of a scatter chart, each centred on its own point. */
export function drawScatterErrorBars(plot: ScatterPlot): void {
  for (const { series: s, points } of plot.series) {
    (s.source.errorBars ?? []).forEach((entry, e) => {
      const horizontal = entry.direction === "x";
      const values = points.map((p) => (p ? (horizontal ? p.x : p.y) : null));
      const extents = errorBarExtents(entry, values, customOf(s, e));
      const bars: Bar[] = [];
      points.forEach((p, k) => {
        const x = extents[k];
        if (!p || !x) return;
        const shift = (horizontal ? p.x : p.y) - x.centre;
        bars.push(
          horizontal
            ? { from: [plot.px(x.low + shift), plot.py(p.y)], to: [plot.px(x.high + shift), plot.py(p.y)] }
            : { from: [plot.px(p.x), plot.py(x.low + shift)], to: [plot.px(p.x), plot.py(x.high + shift)] },
        );
      });
      drawBars(plot.ctx, entry, bars, plot.plot);
    });
  }
}
