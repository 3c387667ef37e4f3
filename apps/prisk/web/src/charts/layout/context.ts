// The state one layout run shares between its steps: the chart and its data, the options in
// force, the resolved series and the scene being filled.
import type { Chart, ChartAxes } from "../../model";
import { formatChartNumber } from "../format/number";
import { englishChartLabels } from "./labels";
import type { ChartLayoutContext, ChartPlotters } from "./layoutTypes";
import { SceneBuilder } from "./scene";
import { resolveChartSeries } from "./series";
import { measureChartText } from "./text";
import type { ChartRenderData, ChartRenderOptions } from "./types";

export const defaultTextColor = "#595959";

/** The axes of a chart that names none: the value axis with major gridlines. */
const defaultAxes: ChartAxes = { cat: {}, val: { majorGridlines: true } };

const size = (v: number) => (Number.isFinite(v) ? Math.max(1, v) : 1);

export function layoutContext(
  chart: Chart,
  data: ChartRenderData,
  width: number,
  height: number,
  options: ChartRenderOptions,
  plotters: ChartPlotters,
): ChartLayoutContext {
  const palette = options.theme ?? {};
  const textColor = options.textColor ?? defaultTextColor;
  return {
    chart,
    data,
    width: size(width),
    height: size(height),
    axes: chart.axes ?? defaultAxes,
    palette,
    textColor,
    textFormat: chart.textFormat,
    labels: { ...englishChartLabels, ...options.labels },
    format: options.format ?? formatChartNumber,
    measure: options.measure ?? measureChartText,
    thumbnail: options.thumbnail ?? false,
    excelScale: options.excelScale ?? false,
    autoRotateLabels: options.autoRotateLabels ?? false,
    series: chart.kind.type === "unsupported" ? [] : resolveChartSeries(chart, data, palette),
    scene: new SceneBuilder(textColor, size(width), size(height)),
    plotters,
  };
}
