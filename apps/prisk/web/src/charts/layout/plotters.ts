// The series drawing that the layout calls into: the plots of pie, doughnut and scatter charts,
// the steps that draw series inside a category plot, and legend markers. Each member is optional;
// a chart whose plotter is missing is laid out with its frame, title, legend and axes only.
import type { ChartPlotters } from "./layoutTypes";

export const chartPlotters: ChartPlotters = { category: {} };
