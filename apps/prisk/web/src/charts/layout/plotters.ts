// The series drawing that the layout calls into: the plots of pie, doughnut and scatter charts,
// the steps that draw series inside a category plot, and legend markers. Each member is optional;
// a chart whose plotter is missing is laid out with its frame, title, legend and axes only.
import type { CategoryPlot } from "./category/plan";
import type { ChartLayoutContext } from "./context";
import type { Box, ResolvedMarker } from "./types";

/** Draws a whole plot into the free rectangle. */
export type PlotLayout = (ctx: ChartLayoutContext, free: Box) => void;

/** Draws one layer of the series of a category chart. */
export type CategoryStep = (plot: CategoryPlot) => void;

/** The layers of a category chart's series, in the order they are painted between its axes. */
export interface CategorySeriesSteps {
  readonly areas?: CategoryStep;
  readonly bars?: CategoryStep;
  readonly upDownBars?: CategoryStep;
  readonly lines?: CategoryStep;
  readonly errorBars?: CategoryStep;
  /** The data table under the plot, in place of the category labels. */
  readonly dataTable?: CategoryStep;
  readonly labels?: CategoryStep;
}

export type MarkerPainter = (ctx: ChartLayoutContext, marker: ResolvedMarker, x: number, y: number, size: number) => void;

export interface ChartPlotters {
  readonly pie?: PlotLayout;
  readonly scatter?: PlotLayout;
  readonly category: CategorySeriesSteps;
  readonly marker?: MarkerPainter;
}

export const chartPlotters: ChartPlotters = { category: {} };
