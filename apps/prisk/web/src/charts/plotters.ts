// The complete chart layout: the frame, title, legend and axes of layout/ with the series drawing
// and the annotations plugged in.
import type { Chart } from "../model";
import { layoutChart as layoutFrame, type ChartPlotters } from "./layout";
import type { ChartRenderData, ChartRenderOptions, ChartScene } from "./layout/types";
import { drawDataTable } from "./annotations/dataTable";
import { drawCategoryErrorBars, drawScatterErrorBars } from "./annotations/errorBars";
import { drawCategoryLabels, drawScatterLabels, drawSectorLabels } from "./annotations/labels";
import { drawCategoryTrendlines, drawScatterTrendlines } from "./annotations/trendline";
import { drawAreas } from "./series/areas";
import { drawBars } from "./series/bars";
import { drawHighLowAndUpDown } from "./series/highLow";
import { drawCategoryLines } from "./series/lines";
import { layoutPie } from "./series/pie";
import { layoutScatter } from "./series/scatter";
import { drawMarker } from "./series/shapes";

export const seriesPlotters: ChartPlotters = {
  pie: (ctx, free) => layoutPie(ctx, free, drawSectorLabels),
  scatter: (ctx, free) =>
    void layoutScatter(ctx, free, {
      errorBars: drawScatterErrorBars,
      annotations: (plot) => {
        drawScatterLabels(plot);
        drawScatterTrendlines(plot);
      },
    }),
  category: {
    areas: drawAreas,
    bars: drawBars,
    upDownBars: drawHighLowAndUpDown,
    lines: drawCategoryLines,
    errorBars: drawCategoryErrorBars,
    dataTable: drawDataTable,
    labels: (plot) => {
      drawCategoryLabels(plot);
      drawCategoryTrendlines(plot);
    },
  },
  marker: drawMarker,
};

/** Lays one chart out at a size in CSS pixels, series and annotations included. */
export function layoutChart(
  chart: Chart,
  data: ChartRenderData,
  width: number,
  height: number,
  options: ChartRenderOptions = {},
): ChartScene {
  return layoutFrame(chart, data, width, height, options, seriesPlotters);
}
