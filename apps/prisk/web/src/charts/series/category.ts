// What the series layers of a category chart share: the value axis a series is plotted on with its
// stacked segments, and the pixel of a category position and a value.
import { pointValues } from "../axes/stack";
import type { CategoryPlot, PlottedSeries } from "../layout";
import type { ResolvedSeries } from "../layout/types";
import type { Point } from "./shapes";

/** The series of one family with their axes, segments and values; worked out once per plot. */
export function plottedSeries(plot: CategoryPlot, family: ResolvedSeries["family"]): readonly PlottedSeries[] {
  let found = plot.plotted.get(family);
  if (!found) {
    found = seriesOfFamily(plot, family);
    plot.plotted.set(family, found);
  }
  return found;
}

function seriesOfFamily(plot: CategoryPlot, family: ResolvedSeries["family"]): PlottedSeries[] {
  const out: PlottedSeries[] = [];
  const zero = plot.ctx.chart.displayBlanksAs === "zero";
  for (const s of plot.ctx.series) {
    if (s.family !== family) continue;
    const axis = plot.axes.find((a) => a.series.includes(s));
    if (!axis) continue;
    const at = axis.series.indexOf(s);
    const segments = axis.stack.segments[at] ?? [];
    const values = axis.values[at] ?? pointValues(s.data.values, plot.points, zero);
    out.push({ series: s, axis, segments, values });
  }
  return out;
}

/** The scene point at a category position and a value pixel. */
export function scenePoint(plot: CategoryPlot, q: number, valuePixel: number): Point {
  const c = plot.categoryPixel(q);
  return plot.horizontal ? [valuePixel, c] : [c, valuePixel];
}

/** Series stacked on each other: their segments start where the previous one ends. */
export const isStacked = (s: ResolvedSeries) => s.grouping === "stacked" || s.grouping === "percentStacked";
