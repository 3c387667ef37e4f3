// The chart layout: charts laid out as scenes of rectangles, paths and texts.
export { layoutChart, slideChartOptions, chartTitleText } from "./layoutChart";
export { chartLabelTexts, chartLabel, englishChartLabels } from "./labels";
export { chartColor, chartPaletteColor, dashPattern, strokeStyle, areaFillPaint, simpleFill } from "./color";
export { chartTextStyle, measureChartText } from "./text";
export { resolveChartSeries, pointColor } from "./series";
export { chartPlotters } from "./plotters";
export type { ChartPlotters, CategorySeriesSteps, CategoryStep, PlotLayout, MarkerPainter } from "./plotters";
export type { CategoryPlot, ValueAxisPlan } from "./category/plan";
export type { ChartLayoutContext } from "./context";
export type * from "./types";
