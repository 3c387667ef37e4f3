// The plan of a category chart (bars, columns, lines, areas and their combinations): the points
// and their labels, the value axes with their stacks and scales, the margins that labels and
// titles need, the plot rectangle and the mapping of categories and values to pixels.
import type { ChartAxis } from "../../../model";
import { axisFraction, axisScale, crossingValue, mostTicks, percentAxisScale } from "../../axes/scale";
import { pointValues, stackSeries } from "../../axes/stack";
import type { CategoryLabelPlan, CategoryPlot, ChartLayoutContext, DataTablePlan, Side, ValueAxisPlan } from "../layoutTypes";
import { horizontalBars } from "../series";
import { chartTextStyle, lineHeightFactor } from "../text";
import type { Box, ResolvedSeries } from "../types";

interface Margins {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

const near0 = 1e-9;

/** Where the category labels sit relative to the plot: at the low or high edge, or beside the axis inside. */
export function categoryLabelSide(plot: Pick<CategoryPlot, "ctx" | "primary" | "base">): Side | "inside" {
  const tick = plot.ctx.axes.cat.tickLabels ?? "nextTo";
  const c = axisFraction(plot.primary.scale, plot.base);
  let side: Side | "inside" =
    tick === "low" || (tick !== "high" && c <= near0) ? "low" : tick === "high" || c >= 1 - near0 ? "high" : "inside";
  if (plot.primary.axis.reverse && side !== "inside") side = side === "low" ? "high" : "low";
  return side;
}

function valueLabelSide(axis: ChartAxis, secondary: boolean, catReversed: boolean): Side {
  if (axis.tickLabels === "low" || axis.tickLabels === "high") return axis.tickLabels;
  if (secondary) return axis.crosses?.type === "min" ? "low" : "high";
  return (axis.crosses?.type === "max") !== catReversed ? "high" : "low";
}

const labelsShown = (ctx: ChartLayoutContext, axis: ChartAxis) => !ctx.thumbnail && !axis.delete && axis.tickLabels !== "none";
const titled = (ctx: ChartLayoutContext, axis: ChartAxis) => !ctx.thumbnail && !axis.delete && axis.title !== undefined;

/** The room an axis title takes beside the plot, px. */
export const axisTitleBand = 13.333 * lineHeightFactor + 4;

export function planCategoryChart(ctx: ChartLayoutContext, free: Box): CategoryPlot {
  const { chart, series, axes } = ctx;
  const points = Math.max(0, ...series.map((s) => s.data.values.length));
  // The label of each point: the first series' that has one, else its number.
  const categories: string[] = [];
  for (let k = 0; k < points; k++) {
    let text: string | undefined;
    for (const s of series) {
      text = s.data.categories[k];
      if (text !== undefined) break;
    }
    categories.push(text ?? String(k + 1));
  }
  const horizontal = horizontalBars(chart, series);
  const areaOnly = !series.some((s) => s.family === "bar") && series.some((s) => s.family === "area");
  const blanksAsZero = chart.displayBlanksAs === "zero";
  const catReversed = Boolean(axes.cat.reverse);

  const groups: { axis: ChartAxis; secondary: boolean; series: ResolvedSeries[] }[] = [
    { axis: axes.val, secondary: false, series: series.filter((s) => !s.secondary) },
  ];
  const secondaries = series.filter((s) => s.secondary);
  if (secondaries.length > 0) groups.push({ axis: axes.secondVal ?? {}, secondary: true, series: secondaries });
  const stacked = groups.map((g) => {
    const values = g.series.map((s) => pointValues(s.data.values, points, blanksAsZero));
    const stack = stackSeries(
      g.series.map((s, i) => ({
        family: s.family,
        grouping: s.grouping,
        horizontal: s.kind.type === "bar" && s.kind.direction === "bar",
        values: values[i] as (number | null)[],
      })),
      points,
    );
    const formatCode =
      g.axis.numberFormat ??
      (stack.percent ? "0%" : undefined) ??
      g.series.find((s) => s.data.formatCode !== undefined)?.data.formatCode ??
      "General";
    const labelSide = valueLabelSide(g.axis, g.secondary, catReversed);
    return { axis: g.axis, secondary: g.secondary, series: g.series, values, stack, formatCode, labelSide };
  });
  // The scales depend on the plot's size only through the ticks its length holds: planned once
  // for each such count, however often the margins are worked out again.
  const planned = new Map<number, ValueAxisPlan[]>();
  const scalesFor = (rect: Box): ValueAxisPlan[] => {
    const length = horizontal ? rect.w : rect.h;
    const key = mostTicks(length, !horizontal);
    let plans = planned.get(key);
    if (!plans) {
      plans = scalesAlong(length);
      planned.set(key, plans);
    }
    return plans;
  };
  const scalesAlong = (length: number): ValueAxisPlan[] =>
    stacked.map((g) => {
      const settings = {
        min: g.axis.min,
        max: g.axis.max,
        majorUnit: g.axis.majorUnit,
        minorUnit: g.axis.minorUnit,
        logBase: g.axis.logBase,
        headroom: true,
        excelScale: ctx.excelScale,
      };
      let scale = axisScale(g.stack.min, g.stack.max, length, !horizontal, settings);
      if (g.stack.percent) scale = percentAxisScale(scale, g.stack.min, g.stack.max, length, !horizontal, settings);
      const { axis, secondary, series, values, stack, formatCode, labelSide } = g;
      return { axis, secondary, series, values, stack, formatCode, scale, labelSide };
    });

  const labelStyle = chartTextStyle(ctx, 12, false, axes.cat.textFormat);
  const lineHeight = labelStyle.size * lineHeightFactor;
  const shown = labelsShown(ctx, axes.cat) && points > 0;
  // A fold, not a spread: a chart may have a million categories, past what a call's arguments hold.
  const widest = categories.reduce((most, c) => Math.max(most, ctx.measure(c, labelStyle.size, labelStyle.bold)), 0);
  const labelsFor = (rect: Box): CategoryLabelPlan => {
    let rotation = 0;
    const own = axes.cat.textFormat?.rotation;
    if (own !== undefined && Number.isFinite(own)) rotation = own;
    else if (ctx.autoRotateLabels && !horizontal && points > 0) {
      const slot = rect.w / points;
      rotation = widest + 4 <= slot ? 0 : lineHeight * Math.SQRT2 <= slot ? -45 : -90;
    }
    const a = (Math.abs(rotation) * Math.PI) / 180;
    const extent = rotation === 0 ? lineHeight : widest * Math.sin(a) + lineHeight * Math.cos(a);
    return { shown, style: labelStyle, lineHeight, widest, rotation, extent };
  };

  let dataTable: DataTablePlan | undefined;
  if (chart.dataTable && !horizontal && !ctx.thumbnail) {
    const style = chartTextStyle(ctx, 12, false, chart.dataTable.textFormat);
    const rowHeight = style.size * lineHeightFactor + 4;
    const keyWidth = chart.dataTable.keys ? 13 : 0;
    const names = Math.max(0, ...series.map((s) => ctx.measure(s.data.name, style.size, style.bold)));
    dataTable = { style, rowHeight, keyWidth, headerWidth: names + keyWidth + 10, height: rowHeight * (series.length + 1) };
  }

  const marginsFor = (rect: Box): Margins => {
    const m: Margins = { left: 0, right: 0, top: 0, bottom: 0 };
    const scales = scalesFor(rect);
    const add = (side: Side, vertical: boolean, amount: number) => {
      if (vertical) m[side === "low" ? "left" : "right"] += amount;
      else m[side === "low" ? "bottom" : "top"] += amount;
    };
    for (const plan of scales) {
      // A vertical value axis in column charts, a horizontal one in bar charts.
      const vertical = !horizontal;
      if (labelsShown(ctx, plan.axis)) {
        if (vertical) {
          const style = chartTextStyle(ctx, 12, false, plan.axis.textFormat);
          const widestTick = Math.max(
            0,
            ...plan.scale.ticks.map((t) => ctx.measure(ctx.format(t, plan.formatCode), style.size, style.bold)),
          );
          add(plan.labelSide, true, widestTick + 8);
        } else add(plan.labelSide, false, chartTextStyle(ctx, 12, false, plan.axis.textFormat).size * lineHeightFactor + 4);
      }
      if (titled(ctx, plan.axis)) add(plan.labelSide, vertical, axisTitleBand);
    }
    const primary = scales[0] as ValueAxisPlan;
    const side = categoryLabelSide({ ctx, primary, base: crossingValue(primary.scale, axes.cat.crosses) });
    // The category labels run along the bottom or top of column charts, the left or right of bar charts.
    const catAdd = (s: Side, amount: number) => add(s, horizontal, amount);
    if (dataTable) {
      m.bottom += dataTable.height;
      m.left = Math.max(m.left, dataTable.headerWidth);
    } else if (shown && side !== "inside") {
      catAdd(side, horizontal ? widest + 10 : labelsFor(rect).extent + 6);
    }
    if (titled(ctx, axes.cat)) {
      if (side === "inside") m[horizontal ? "left" : "bottom"] += axisTitleBand;
      else catAdd(side, axisTitleBand);
    }
    return m;
  };

  const thumb = ctx.thumbnail;
  const inset = thumb ? 2 : horizontal ? 4 : 6;
  const plotFrom = (m: Margins): Box => ({
    x: free.x + m.left + (thumb ? 1 : 2),
    y: free.y + m.top + inset,
    w: Math.max(4, free.w - m.left - m.right - (thumb ? 2 : 10)),
    h: Math.max(4, free.h - m.top - m.bottom - inset - (thumb ? 1 : 2)),
  });
  const plot = placedPlot(ctx, plotFrom(marginsFor(plotFrom(marginsFor(free)))));

  const axisPlans = scalesFor(plot);
  const primary = axisPlans[0] as ValueAxisPlan;
  const base = crossingValue(primary.scale, axes.cat.crosses);
  const span = Math.max(points, 1);
  const categoryPixel = (q: number) => {
    const f = q / span;
    const along = catReversed ? 1 - f : f;
    return horizontal ? plot.y + plot.h - along * plot.h : plot.x + along * plot.w;
  };
  const pointPosition = (k: number) => (areaOnly ? (points === 1 ? points / 2 : (k * points) / (points - 1)) : k + 0.5);
  const valuePixel = (axis: ValueAxisPlan, v: number, clamp = false) => {
    // Every bar and label comes through here: the linear fraction is worked out in place, as
    // axisFraction works it out, without a call.
    const scale = axis.scale;
    let f = scale.log === undefined ? (v - scale.min) / (scale.max - scale.min || 1) : axisFraction(scale, v);
    if (axis.axis.reverse) f = 1 - f;
    if (clamp) f = Math.min(1, Math.max(0, f));
    return horizontal ? plot.x + f * plot.w : plot.y + plot.h - f * plot.h;
  };
  return {
    ctx,
    free,
    plot,
    points,
    categories,
    horizontal,
    areaOnly,
    axes: axisPlans,
    primary,
    base,
    labels: labelsFor(plot),
    ...(dataTable ? { dataTable } : {}),
    plotted: new Map(),
    categoryPixel,
    pointPosition,
    valuePixel,
  };
}

/** The plot rectangle laid out, or the chart's manual plot layout, kept inside the chart. */
export function placedPlot(ctx: ChartLayoutContext, laidOut: Box): Box {
  const manual = ctx.chart.plotLayout;
  const plot = manual
    ? {
        x: manual.x * ctx.width,
        y: manual.y * ctx.height,
        w: manual.w !== undefined ? manual.w * ctx.width : laidOut.w,
        h: manual.h !== undefined ? manual.h * ctx.height : laidOut.h,
      }
    : laidOut;
  return insideChart(plot, ctx.width, ctx.height);
}

/** A plot rectangle kept inside the chart, however small the chart or odd its manual layout. */
function insideChart(plot: Box, width: number, height: number): Box {
  const fit = (v: number, limit: number) => (Number.isFinite(v) ? Math.min(limit, Math.max(0, v)) : 0);
  const x = fit(plot.x, width);
  const y = fit(plot.y, height);
  return { x, y, w: fit(plot.w, width - x), h: fit(plot.h, height - y) };
}
