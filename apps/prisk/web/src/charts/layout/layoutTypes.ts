// The types the chart layout's parts hand each other: the context a layout run carries, the series
// drawing plugged into it, the plan of a category chart and the series plotted on it. They stand
// in one module that imports no layout code, so that the parts that use them do not import each
// other for a type.
import type { Chart, ChartAxes, ChartAxis } from "../../model";
import type { Palette } from "../../color/color";
import type { AxisScale } from "../axes/scale";
import type { Segment, StackResult } from "../axes/stack";
import type { SceneBuilder } from "./scene";
import type { ChartTextContext, ChartTextStyle } from "./text";
import type { Box, ChartLabels, ChartNumberFormatter, ChartRenderData, ChartTextMeasure, ResolvedMarker, ResolvedSeries } from "./types";

export interface ChartLayoutContext extends ChartTextContext {
  readonly chart: Chart;
  readonly data: ChartRenderData;
  readonly width: number;
  readonly height: number;
  readonly axes: ChartAxes;
  readonly palette: Palette;
  readonly labels: ChartLabels;
  readonly format: ChartNumberFormatter;
  readonly measure: ChartTextMeasure;
  readonly thumbnail: boolean;
  readonly excelScale: boolean;
  readonly autoRotateLabels: boolean;
  readonly series: readonly ResolvedSeries[];
  readonly scene: SceneBuilder;
  /** The series drawing this run plugs in. */
  readonly plotters: ChartPlotters;
}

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

export type Side = "low" | "high";

export interface ValueAxisPlan {
  readonly axis: ChartAxis;
  readonly secondary: boolean;
  readonly series: readonly ResolvedSeries[];
  /** The point values of each of its series, blanks as the chart shows them. */
  readonly values: readonly (readonly (number | null)[])[];
  readonly stack: StackResult;
  readonly formatCode: string;
  readonly scale: AxisScale;
  /** The side its tick labels sit on: left or bottom (low), right or top (high). */
  readonly labelSide: Side;
}

export interface CategoryLabelPlan {
  readonly shown: boolean;
  readonly style: ChartTextStyle;
  readonly lineHeight: number;
  /** The widest label, px. */
  readonly widest: number;
  /** Degrees; 0 for level labels. */
  readonly rotation: number;
  /** How far a label reaches away from its axis, px. */
  readonly extent: number;
}

export interface DataTablePlan {
  readonly style: ChartTextStyle;
  readonly rowHeight: number;
  readonly keyWidth: number;
  readonly headerWidth: number;
  readonly height: number;
}

export interface CategoryPlot {
  readonly ctx: ChartLayoutContext;
  /** The free rectangle the plot was laid out in. */
  readonly free: Box;
  readonly plot: Box;
  /** The number of points: the longest series' value count. */
  readonly points: number;
  /** The label of each point. */
  readonly categories: readonly string[];
  /** Bars run sideways; the category axis is then vertical. */
  readonly horizontal: boolean;
  /** Only areas (no bars): the first and last points touch the plot's edges. */
  readonly areaOnly: boolean;
  /** The primary value axis first, then the secondary one when secondary series exist. */
  readonly axes: readonly ValueAxisPlan[];
  readonly primary: ValueAxisPlan;
  /** Where the category axis crosses the primary scale; the base of unstacked bars and areas. */
  readonly base: number;
  readonly labels: CategoryLabelPlan;
  readonly dataTable?: DataTablePlan;
  /**
   * The series of each family with their axes, segments and values, as the layers work them out:
   * once per plot, kept by the plot so that nothing outlives its layout.
   */
  readonly plotted: Map<ResolvedSeries["family"], readonly PlottedSeries[]>;
  /** The pixel (x, or y for horizontal charts) of a category position. */
  categoryPixel(q: number): number;
  /** The category position of point k. */
  pointPosition(k: number): number;
  /** The pixel (y, or x for horizontal charts) of a value on an axis; clamped to the plot when asked. */
  valuePixel(axis: ValueAxisPlan, v: number, clamp?: boolean): number;
}

export interface PlottedSeries {
  readonly series: ResolvedSeries;
  readonly axis: ValueAxisPlan;
  /** One per point: where along the value axis it reaches; null draws nothing. */
  readonly segments: readonly Segment[];
  /** One per point: its value, null for a blank one. */
  readonly values: readonly (number | null)[];
}
