// Chart formatting in the engine's JSON form: fills, lines, text formats, markers, data labels,
// error bars, trendlines, up/down bars and the data table. Members the engine leaves at their
// default (false, empty lists, unset options) are absent.
import type { Color } from "./drawing";

/** The fill of a series, a marker or a data point. */
export type ChartFill = { readonly type: "none" } | { readonly type: "solid"; readonly color: Color };

export interface ChartGradientStop {
  /** 0 to 1 along the gradient. */
  readonly pos: number;
  readonly color: Color;
}

/** The fill of the chart area, the plot area and up/down bars. */
export type AreaFill =
  | { readonly type: "none" }
  | { readonly type: "solid"; readonly color: Color }
  | { readonly type: "gradient"; readonly stops: readonly ChartGradientStop[]; readonly angle?: number; readonly radial?: boolean }
  | { readonly type: "picture"; readonly media: { readonly contentType: string; readonly data: string }; readonly tile?: boolean };

export type ChartLineDash =
  "solid" | "dot" | "dash" | "lgDash" | "dashDot" | "lgDashDot" | "lgDashDotDot" | "sysDash" | "sysDot" | "sysDashDot" | "sysDashDotDot";

export interface LineFormat {
  /** No line at all. */
  readonly none?: boolean;
  readonly color?: Color;
  /** EMU. */
  readonly width?: number;
  readonly dash?: ChartLineDash;
}

/** Chart area, plot area and up/down bar format. */
export interface ShapeFormat {
  readonly fill?: AreaFill;
  readonly line?: LineFormat;
  readonly shadow?: boolean;
}

export interface TextFormat {
  readonly font?: string;
  /** Points. */
  readonly size?: number;
  readonly bold?: boolean;
  readonly italic?: boolean;
  readonly color?: Color;
  /** Whole degrees, -90 to 90. */
  readonly rotation?: number;
}

export type MarkerSymbol = "none" | "auto" | "circle" | "dash" | "diamond" | "dot" | "plus" | "square" | "star" | "triangle" | "x";

export interface Marker {
  readonly symbol: MarkerSymbol;
  /** Points. */
  readonly size?: number;
  readonly fill?: ChartFill;
  readonly line?: LineFormat;
}

/** Fractions 0 to 1 of the chart's width and height; x and y are the top-left corner. */
export interface ManualLayout {
  readonly x: number;
  readonly y: number;
  readonly w?: number;
  readonly h?: number;
}

export type ChartValue = number | string | null;

export type DataRef =
  | { readonly type: "ref"; readonly formula: string; readonly cache?: readonly ChartValue[] }
  | { readonly type: "literal"; readonly values: readonly ChartValue[] };

export interface DataPoint {
  /** The point's index from 0. */
  readonly idx: number;
  readonly fill?: ChartFill;
  readonly line?: LineFormat;
  readonly marker?: Marker;
}

export type LabelPosition = "bestFit" | "bottom" | "center" | "insideBase" | "insideEnd" | "left" | "outsideEnd" | "right" | "top";

export interface PointLabel {
  readonly idx: number;
  readonly delete?: boolean;
  readonly showValue?: boolean;
  readonly showPercent?: boolean;
  readonly showCategory?: boolean;
  readonly showSeries?: boolean;
  readonly showRange?: boolean;
  readonly position?: LabelPosition;
  readonly numberFormat?: string;
  readonly textFormat?: TextFormat;
  readonly layout?: ManualLayout;
}

export interface DataLabels {
  readonly showValue?: boolean;
  readonly showPercent?: boolean;
  readonly showCategory?: boolean;
  readonly showSeries?: boolean;
  readonly showLegendKey?: boolean;
  readonly position?: LabelPosition;
  readonly numberFormat?: string;
  /** Cells whose texts serve as label texts. */
  readonly range?: DataRef;
  readonly showRange?: boolean;
  readonly leaderLines?: boolean;
  readonly textFormat?: TextFormat;
  readonly points?: readonly PointLabel[];
}

export type ErrorAmount =
  | { readonly type: "fixed" | "percentage" | "stdDev"; readonly value: number }
  | { readonly type: "stdErr" }
  | { readonly type: "custom"; readonly plus?: DataRef; readonly minus?: DataRef };

export interface ErrorBars {
  /** Absent means "y". */
  readonly direction?: "x" | "y";
  readonly barType: "both" | "plus" | "minus";
  readonly amount: ErrorAmount;
  readonly noEndCap?: boolean;
  readonly line?: LineFormat;
}

export type TrendlineKind =
  | { readonly type: "linear" | "exponential" | "logarithmic" | "power" }
  | { readonly type: "polynomial"; readonly order: number }
  | { readonly type: "movingAverage"; readonly period: number };

export interface Trendline {
  readonly kind: TrendlineKind;
  readonly name?: string;
  readonly displayEquation?: boolean;
  readonly displayRSquared?: boolean;
  readonly line?: LineFormat;
}

export interface UpDownBars {
  /** Percent. */
  readonly gapWidth?: number;
  readonly up?: ShapeFormat;
  readonly down?: ShapeFormat;
}

export interface DataTable {
  /** Absent means true. */
  readonly horizontal?: boolean;
  /** Absent means true. */
  readonly vertical?: boolean;
  /** Absent means true. */
  readonly outline?: boolean;
  readonly keys?: boolean;
  readonly textFormat?: TextFormat;
}
