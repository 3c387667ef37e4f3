// The scatter layout: every series at its (x, y) points over two value scales, with gridlines both
// ways, the axes at each other's crossing and the annotations drawn by the steps given.
import { axisFraction, axisScale, crossingValue, minorTicks, type AxisScale } from "../axes/scale";
import type { ChartAxis } from "../../model";
import type { ChartLayoutContext } from "../layout";
import { chartTextStyle, lineHeightFactor, textFields } from "../layout";
import { axisColor } from "../layout/category/categoryAxis";
import { axisTitleBand, placedPlot } from "../layout/category/plan";
import { drawPlotArea } from "../layout/category/layoutCategory";
import { majorGridColor, minorGridColor } from "../layout/category/grid";
import { axisTitleText } from "../layout/titles";
import type { Box, ResolvedSeries } from "../layout/types";
import { drawSeriesLine } from "./lines";
import type { Point } from "./shapes";

export interface ScatterPoint {
  /** The point's index in its series. */
  readonly k: number;
  readonly x: number;
  readonly y: number;
}

export interface ScatterSeries {
  readonly series: ResolvedSeries;
  /** One per value: the point, or null where it is skipped. */
  readonly points: readonly (ScatterPoint | null)[];
}

export interface ScatterPlot {
  readonly ctx: ChartLayoutContext;
  readonly plot: Box;
  readonly xScale: AxisScale;
  readonly yScale: AxisScale;
  readonly xFormat: string;
  readonly yFormat: string;
  readonly series: readonly ScatterSeries[];
  /** The pixel of an x value and of a y value. */
  px(x: number): number;
  py(y: number): number;
}

export interface ScatterSteps {
  readonly errorBars?: (plot: ScatterPlot) => void;
  /** Data labels and trendlines, over the axes. */
  readonly annotations?: (plot: ScatterPlot) => void;
}

const finite = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

function scatterSeries(ctx: ChartLayoutContext): ScatterSeries[] {
  const zero = ctx.chart.displayBlanksAs === "zero";
  return ctx.series.map((series) => {
    const { values, xValues } = series.data;
    const points = values.map((v, k): ScatterPoint | null => {
      const x = xValues ? xValues[k] : k + 1;
      if (!finite(x)) return null;
      const y = finite(v) ? v : zero ? 0 : null;
      return y === null ? null : { k, x, y };
    });
    return { series, points };
  });
}

function range(values: readonly number[]): { min?: number; max?: number } {
  if (values.length === 0) return {};
  let min = Infinity;
  let max = -Infinity;
  for (const v of values) {
    min = Math.min(min, v);
    max = Math.max(max, v);
  }
  return { min, max };
}

const shown = (ctx: ChartLayoutContext, axis: ChartAxis) => !ctx.thumbnail && !axis.delete && axis.tickLabels !== "none";
const titled = (ctx: ChartLayoutContext, axis: ChartAxis) => !ctx.thumbnail && !axis.delete && axis.title !== undefined;
const labelSize = 12;
const tickGapBelow = 4;
const tickGapLeft = 6;
const titleInset = 8;

export function layoutScatter(ctx: ChartLayoutContext, free: Box, steps: ScatterSteps = {}): ScatterPlot {
  const { axes, scene, thumbnail } = ctx;
  const series = scatterSeries(ctx);
  const all = series.flatMap((s) => s.points.filter((p): p is ScatterPoint => p !== null));
  const primary = series.filter((s) => !s.series.secondary);
  const xs = range(all.map((p) => p.x));
  const ys = range((primary.length > 0 ? primary : series).flatMap((s) => s.points.flatMap((p) => (p ? [p.y] : []))));
  const settings = (axis: ChartAxis) => ({
    min: axis.min,
    max: axis.max,
    majorUnit: axis.majorUnit,
    minorUnit: axis.minorUnit,
    logBase: axis.logBase,
    excelScale: ctx.excelScale,
  });
  const scales = (box: Box) => ({
    x: axisScale(xs.min, xs.max, box.w, false, settings(axes.cat)),
    y: axisScale(ys.min, ys.max, box.h, true, settings(axes.val)),
  });
  const first = ctx.series[0]?.data;
  const yFormat = axes.val.numberFormat ?? first?.formatCode ?? "General";
  const xFormat = axes.cat.numberFormat ?? first?.categoryFormatCode ?? "General";
  const fmt = (v: number, code: string) => ctx.format(v, code);

  const plotFor = (box: Box): Box => {
    const { y } = scales(box);
    let left = 0;
    if (shown(ctx, axes.val)) left += Math.max(0, ...y.ticks.map((t) => ctx.measure(fmt(t, yFormat), labelSize, false))) + 8;
    if (titled(ctx, axes.val)) left += axisTitleBand;
    let bottom = 0;
    if (shown(ctx, axes.cat)) bottom += labelSize * lineHeightFactor + 4;
    if (titled(ctx, axes.cat)) bottom += axisTitleBand;
    const top = thumbnail ? 2 : 6;
    return {
      x: free.x + left + 2,
      y: free.y + top,
      w: Math.max(4, free.w - left - (thumbnail ? 4 : 12)),
      h: Math.max(4, free.h - bottom - top - 2),
    };
  };
  const plot = placedPlot(ctx, plotFor(plotFor(free)));
  const { x: xScale, y: yScale } = scales(plot);
  const px = (x: number) => {
    const f = axisFraction(xScale, x);
    return plot.x + (axes.cat.reverse ? 1 - f : f) * plot.w;
  };
  const py = (y: number) => {
    const f = axisFraction(yScale, y);
    return plot.y + plot.h - (axes.val.reverse ? 1 - f : f) * plot.h;
  };
  const scatter: ScatterPlot = { ctx, plot, xScale, yScale, xFormat, yFormat, series, px, py };

  drawPlotArea(ctx, plot);
  const gridlines = (axis: ChartAxis, scale: AxisScale, vertical: boolean) => {
    const across = (values: readonly number[]) => {
      const d = scene.pathData();
      for (const v of values) {
        if (vertical) d.line(px(v), plot.y, px(v), plot.y + plot.h);
        else d.line(plot.x, py(v), plot.x + plot.w, py(v));
      }
      return d;
    };
    if (axis.minorGridlines) scene.path({ d: across(minorTicks(scale)), stroke: minorGridColor });
    if (axis.majorGridlines) scene.path({ d: across(scale.ticks), stroke: majorGridColor });
  };
  gridlines(axes.cat, xScale, true);
  gridlines(axes.val, yScale, false);
  for (const s of series) {
    const points = s.points.map((p): Point | null => (p ? [px(p.x), py(p.y)] : null));
    drawSeriesLine(ctx, s.series, points, plot);
  }
  steps.errorBars?.(scatter);
  if (!thumbnail) drawScatterAxes(scatter, free);
  steps.annotations?.(scatter);
  return scatter;
}

function drawScatterAxes(plot: ScatterPlot, free: Box): void {
  const { ctx, plot: box, xScale, yScale, px, py } = plot;
  const { axes, scene } = ctx;
  const lines = scene.pathData();
  if (!axes.cat.delete) {
    const y = py(crossingValue(yScale, axes.cat.crosses));
    lines.line(box.x, y, box.x + box.w, y);
  }
  if (!axes.val.delete && !axes.val.majorGridlines) {
    const x = px(crossingValue(xScale, axes.val.crosses));
    lines.line(x, box.y, x, box.y + box.h);
  }
  scene.path({ d: lines, stroke: axisColor });
  if (shown(ctx, axes.cat)) {
    for (const t of xScale.ticks) {
      scene.text({ x: px(t), y: box.y + box.h + tickGapBelow, text: ctx.format(t, plot.xFormat), size: labelSize, align: "center" });
    }
  }
  if (shown(ctx, axes.val)) {
    for (const t of yScale.ticks) {
      const text = ctx.format(t, plot.yFormat);
      scene.text({ x: box.x - tickGapLeft, y: py(t), text, size: labelSize, align: "right", baseline: "middle" });
    }
  }
  const catTitle = axes.cat.title;
  if (catTitle && titled(ctx, axes.cat)) {
    const style = textFields(chartTextStyle(ctx, 13.333, true, catTitle.textFormat));
    const text = axisTitleText(catTitle, ctx.labels);
    scene.text({ x: box.x + box.w / 2, y: free.y + free.h - titleInset, text, ...style, align: "center", baseline: "bottom" });
  }
  const valTitle = axes.val.title;
  if (valTitle && titled(ctx, axes.val)) {
    const style = textFields(chartTextStyle(ctx, 13.333, true, valTitle.textFormat));
    const text = axisTitleText(valTitle, ctx.labels);
    scene.text({ x: free.x + titleInset, y: box.y + box.h / 2, text, ...style, align: "center", baseline: "top", rotate: -90 });
  }
}
