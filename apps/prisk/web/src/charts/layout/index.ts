// The chart layout: charts laid out as scenes of rectangles, paths and texts. The series drawing
// plugs into it through `chartPlotters`: the pie and scatter plots, the layers of a category plot
// (each handed the `CategoryPlot` with its mapping of categories and values to pixels) and legend
// markers; its items go into the scene through `ctx.scene` and `ctx.scene.pathData()`.
export { layoutChart, slideChartOptions, chartTitleText } from "./layoutChart";
export { chartLabelTexts, chartLabel, englishChartLabels } from "./labels";
export { chartColor, chartPaletteColor, dashPattern, strokeStyle, areaFillPaint, simpleFill, emuLineWidth } from "./color";
export { chartTextStyle, measureChartText, textFields, lineHeightFactor, pxPerPt } from "./text";
export { PathData, SceneBuilder, round2 } from "./scene";
export { layoutCategoryChart } from "./category/layoutCategory";
export { resolveChartSeries, pointColor } from "./series";
export { chartPlotters } from "./plotters";
export type {
  ChartPlotters,
  CategorySeriesSteps,
  CategoryStep,
  PlotLayout,
  MarkerPainter,
  CategoryPlot,
  ValueAxisPlan,
  CategoryLabelPlan,
  DataTablePlan,
  ChartLayoutContext,
  PlottedSeries,
} from "./layoutTypes";
export type * from "./types";
