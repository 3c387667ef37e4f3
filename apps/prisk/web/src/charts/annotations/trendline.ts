// Trendlines: a moving average, or a fitted curve sampled across the data's x range, drawn as a
// clipped dotted line with its equation and R² texts above its last point.
import { dashPattern, emuLineWidth, chartColor } from "../layout";
import type { CategoryPlot, ChartLayoutContext } from "../layout";
import type { Box, ResolvedSeries } from "../layout/types";
import { plottedSeries } from "../series/category";
import type { ScatterPlot } from "../series/scatter";
import { addRun, type Point } from "../series/shapes";
import { fitTrendline, trendlineEquation } from "./fit";

const samples = 49;
const textSize = 12;
const textLine = 14.4;

/** "R² = " and the value to 4 decimals without trailing zeros. */
export function rSquaredText(r2: number): string {
  return `R² = ${Number(r2.toFixed(4))}`;
}

/** The curve of a series' trendline over its (x, y) data, in data units. */
export function trendlineCurve(
  s: ResolvedSeries,
  xs: readonly number[],
  ys: readonly (number | null)[],
): { curve: [number, number][]; texts: string[] } | null {
  const trend = s.source.trendline;
  if (!trend) return null;
  if (trend.kind.type === "movingAverage") {
    const window = Math.max(2, Math.floor(Number.isFinite(trend.kind.period) ? trend.kind.period : 2));
    const curve: [number, number][] = [];
    for (let o = window - 1; o < ys.length; o++) {
      const present = ys.slice(o - window + 1, o + 1).filter((v): v is number => v !== null && Number.isFinite(v));
      if (present.length > 0) curve.push([xs[o] as number, present.reduce((a, b) => a + b, 0) / present.length]);
    }
    return { curve, texts: [] };
  }
  const fit = fitTrendline(
    trend.kind,
    xs,
    ys.map((y) => (y === null ? NaN : y)),
  );
  if (!fit) return null;
  const finiteXs = xs.filter((x, i) => Number.isFinite(x) && Number.isFinite(ys[i] ?? NaN));
  const lo = finiteXs.reduce((a, b) => Math.min(a, b), Infinity);
  const hi = finiteXs.reduce((a, b) => Math.max(a, b), -Infinity);
  const curve: [number, number][] = [];
  for (let i = 0; i < samples; i++) {
    const x = lo + ((hi - lo) * i) / (samples - 1);
    const y = fit.evaluate(x);
    if (Number.isFinite(x) && Number.isFinite(y)) curve.push([x, y]);
  }
  const texts: string[] = [];
  if (trend.displayEquation) texts.push(trendlineEquation(trend.kind, fit));
  if (trend.displayRSquared) texts.push(rSquaredText(fit.r2));
  return { curve, texts };
}

function drawTrendline(ctx: ChartLayoutContext, s: ResolvedSeries, curve: readonly Point[], texts: readonly string[], plot: Box): void {
  const trend = s.source.trendline;
  if (!trend || curve.length < 2) return;
  const line = trend.line;
  const width = line?.width !== undefined && Number.isFinite(line.width) ? emuLineWidth(line.width) : 2;
  const color = line?.color && line.color.kind !== "auto" ? chartColor(line.color, ctx.palette) : s.color;
  if (!line?.none) {
    const d = ctx.scene.clippedPathData();
    addRun(d, curve, false);
    const dash = dashPattern(line?.dash ?? "sysDot", width);
    ctx.scene.path({ d, stroke: color, ...(width !== 1 ? { lineWidth: width } : {}), ...(dash ? { dash } : {}), clip: plot });
  }
  if (ctx.thumbnail) return;
  const [lx, ly] = curve.at(-1) as Point;
  texts.forEach((text, i) => {
    const w = ctx.measure(text, textSize, false);
    const left = Math.max(plot.x, Math.min(plot.x + plot.w - w, lx - w));
    // Held below the plot's top line by line, so that the equation stays above the R² text.
    const bottom = Math.max(plot.y + textSize + i * textLine, ly - 10 - (texts.length - 1 - i) * textLine);
    ctx.scene.text({ x: left + w / 2, y: Math.min(plot.y + plot.h, bottom), text, size: textSize, align: "center", baseline: "bottom" });
  });
}

/** Trendlines of a category chart with more than one point: x runs 1..P over the point positions. */
export function drawCategoryTrendlines(plot: CategoryPlot): void {
  if (plot.points <= 1) return;
  for (const family of ["bar", "area", "line", "scatter"] as const) {
    for (const p of plottedSeries(plot, family)) {
      const xs = p.values.map((_, k) => k + 1);
      const found = trendlineCurve(p.series, xs, p.values);
      if (!found) continue;
      const curve = found.curve.map(([x, y]): Point => {
        const c = plot.categoryPixel(plot.pointPosition(0) + (x - 1) * (plot.pointPosition(1) - plot.pointPosition(0)));
        const v = plot.valuePixel(p.axis, y);
        return plot.horizontal ? [v, c] : [c, v];
      });
      drawTrendline(plot.ctx, p.series, curve, found.texts, plot.plot);
    }
  }
}

/** Trendlines of a scatter chart over each series' points sorted by x. */
export function drawScatterTrendlines(plot: ScatterPlot): void {
  for (const { series, points } of plot.series) {
    const sorted = points.filter((p) => p !== null).sort((a, b) => a.x - b.x);
    const found = trendlineCurve(
      series,
      sorted.map((p) => p.x),
      sorted.map((p) => p.y),
    );
    if (!found) continue;
    const curve = found.curve.map(([x, y]): Point => [plot.px(x), plot.py(y)]);
    drawTrendline(plot.ctx, series, curve, found.texts, plot.plot);
  }
}
