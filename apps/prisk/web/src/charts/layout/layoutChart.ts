// The chart layout's entry: one chart with its data at a size becomes a scene. The chart area
// comes first, then the title and the legend take their room, and the plot fills what is left.
import type { Chart } from "../../model";
import type { Palette } from "../../color/color";
import { areaFillPaint, chartColor, strokeStyle } from "./color";
import { layoutCategoryChart } from "./category/layoutCategory";
import { layoutContext } from "./context";
import type { ChartLayoutContext, ChartPlotters } from "./layoutTypes";
import { chartLabel, chartLabelTexts } from "./labels";
import { layoutLegend } from "./legend";
import { chartPlotters } from "./plotters";
import { chartTextStyle, lineHeightFactor, textFields } from "./text";
import { sourceText } from "./titles";
import type { Box, ChartRenderData, ChartRenderOptions, ChartScene } from "./types";

const defaultAreaFill = "#FFFFFF";
const defaultBorder = "#D9D9D9";
const titleSize = 18.667;
const unsupportedSize = 12;

/** The options of charts on slides and in the chart-type preview, over a theme palette. */
export function slideChartOptions(palette: Palette, extra: ChartRenderOptions = {}): ChartRenderOptions {
  return {
    theme: palette,
    textColor: chartColor({ kind: "theme", value: { slot: "dark1", tint: 0.35 } }, palette),
    area: { fill: null, border: null },
    labels: chartLabelTexts(),
    excelScale: true,
    autoRotateLabels: true,
    ...extra,
  };
}

function drawChartArea(ctx: ChartLayoutContext, options: ChartRenderOptions): Box {
  const box = { x: 0.5, y: 0.5, w: ctx.width - 1, h: ctx.height - 1 };
  const area = { fill: defaultAreaFill, border: ctx.thumbnail ? null : defaultBorder, ...options.area };
  const format = ctx.chart.chartArea;
  const paint = format?.fill ? areaFillPaint(format.fill, box, ctx.palette) : area.fill ? { fill: area.fill } : {};
  const line = format?.line
    ? strokeStyle(format.line, ctx.palette, area.border ?? defaultBorder)
    : area.border
      ? { stroke: area.border, lineWidth: 1 }
      : null;
  const shadow = Boolean(format?.shadow);
  if (paint.fill || paint.gradient || paint.image || line || shadow) {
    ctx.scene.rect({
      ...box,
      ...paint,
      ...(line
        ? { stroke: line.stroke, ...(line.lineWidth !== 1 ? { lineWidth: line.lineWidth } : {}), ...(line.dash ? { dash: line.dash } : {}) }
        : {}),
      ...(shadow ? { shadow: true } : {}),
      ...(ctx.chart.roundedCorners && !ctx.thumbnail ? { radius: 8 } : {}),
    });
  }
  return box;
}

/**
 * The text a chart's title shows: the data's title, the title's own text, else the name of the
 * only series (of the drawn first series for a pie), else the placeholder label.
 */
export function chartTitleText(chart: Chart, data: ChartRenderData, labels: { readonly chartTitle: string }): string {
  const own = data.title ?? sourceText(chart.title?.text);
  if (own !== undefined) return own;
  const only = chart.series.length === 1 || chart.kind.type === "pie" ? data.series[0]?.name : undefined;
  return only ?? labels.chartTitle;
}

function drawTitle(ctx: ChartLayoutContext, free: Box): Box {
  const title = ctx.chart.title;
  if (!title || ctx.thumbnail) return free;
  const style = chartTextStyle(ctx, titleSize, false, title.textFormat);
  const text = chartTitleText(ctx.chart, ctx.data, ctx.labels);
  if (title.layout) {
    ctx.scene.text({ x: title.layout.x * ctx.width + 4, y: title.layout.y * ctx.height + 2, text, ...textFields(style) });
    return free;
  }
  ctx.scene.text({ x: ctx.width / 2, y: free.y, text, ...textFields(style), align: "center" });
  if (title.overlay) return free;
  const taken = style.size * lineHeightFactor + 6;
  return { ...free, y: free.y + taken, h: Math.max(0, free.h - taken) };
}

const allScatter = (ctx: ChartLayoutContext) => ctx.series.length > 0 && ctx.series.every((s) => s.family === "scatter");

/** Lays one chart out at a size in CSS pixels. */
export function layoutChart(
  chart: Chart,
  data: ChartRenderData,
  width: number,
  height: number,
  options: ChartRenderOptions = {},
  plotters: ChartPlotters = chartPlotters,
): ChartScene {
  const ctx = layoutContext(chart, data, width, height, options, plotters);
  const area = drawChartArea(ctx, options);
  if (chart.kind.type === "unsupported") {
    const text = chartLabel(ctx.labels, "unsupported", { kind: chart.kind.kind });
    ctx.scene.text({ x: ctx.width / 2, y: ctx.height / 2, text, size: unsupportedSize, align: "center", baseline: "middle" });
    return { width: ctx.width, height: ctx.height, items: ctx.scene.items };
  }
  const inset = ctx.thumbnail ? 3 : 8;
  let free: Box = { x: area.x + inset, y: area.y + inset, w: Math.max(0, area.w - 2 * inset), h: Math.max(0, area.h - 2 * inset) };
  free = drawTitle(ctx, free);
  if (!ctx.thumbnail) free = layoutLegend(ctx, free);
  const kind = chart.kind.type;
  if (kind === "pie" || kind === "doughnut") plotters.pie?.(ctx, free);
  else if (kind === "scatter" || (kind === "combo" && allScatter(ctx))) plotters.scatter?.(ctx, free);
  else layoutCategoryChart(ctx, free, plotters.category);
  return { width: ctx.width, height: ctx.height, items: ctx.scene.items };
}
