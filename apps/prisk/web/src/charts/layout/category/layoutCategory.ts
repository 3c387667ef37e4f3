// A category chart drawn into the free rectangle, layer by layer: the plot area, gridlines, the
// series (through the steps given), the category axis and its title, the value axes, then data
// labels and trendlines.
import { areaFillPaint, strokeStyle } from "../color";
import type { CategoryPlot, CategorySeriesSteps, ChartLayoutContext } from "../layoutTypes";
import type { Box } from "../types";
import { drawCategoryAxis, drawCategoryTitle } from "./categoryAxis";
import { drawCategoryGridlines, drawValueGridlines, majorGridColor } from "./grid";
import { planCategoryChart } from "./plan";
import { drawValueAxes } from "./valueAxes";

/** The plot area's own fill, outline and shadow, when it has any. */
export function drawPlotArea(ctx: ChartLayoutContext, box: Box): void {
  const format = ctx.chart.plotArea;
  if (!format) return;
  const paint = format.fill ? areaFillPaint(format.fill, box, ctx.palette) : {};
  const stroke = format.line ? strokeStyle(format.line, ctx.palette, majorGridColor) : null;
  if (!paint.fill && !paint.gradient && !paint.image && !stroke && !format.shadow) return;
  ctx.scene.rect({
    ...box,
    ...paint,
    ...(stroke
      ? {
          stroke: stroke.stroke,
          ...(stroke.lineWidth !== 1 ? { lineWidth: stroke.lineWidth } : {}),
          ...(stroke.dash ? { dash: stroke.dash } : {}),
        }
      : {}),
    ...(format.shadow ? { shadow: true } : {}),
  });
}

/** Lays out and draws a category chart; returns its plot. */
export function layoutCategoryChart(ctx: ChartLayoutContext, free: Box, steps: CategorySeriesSteps): CategoryPlot {
  const plot = planCategoryChart(ctx, free);
  drawPlotArea(ctx, plot.plot);
  drawValueGridlines(plot);
  drawCategoryGridlines(plot);
  steps.areas?.(plot);
  steps.bars?.(plot);
  steps.upDownBars?.(plot);
  steps.lines?.(plot);
  steps.errorBars?.(plot);
  drawCategoryAxis(plot, steps);
  drawCategoryTitle(plot);
  drawValueAxes(plot);
  steps.labels?.(plot);
  return plot;
}
