// Charts drawn by the page: laid out as scenes (the complete layout with its series drawing), then
// painted on a canvas or written as SVG.
export { layoutChart, seriesPlotters } from "./plotters";
export { slideChartOptions, chartLabelTexts } from "./layout";
export type { ChartRenderData, ChartRenderOptions, ChartRenderSeries, ChartScene, SceneItem } from "./layout/types";
export { paintChartScene } from "./paint/canvas";
export { chartSceneSvg } from "./paint/svg";
export { ChartSvg, ScaledChartSvg } from "./paint/ChartSvg";
