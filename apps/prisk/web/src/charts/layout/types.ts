// What the chart layout reads and what it produces: the plotted data, the options of one use
// (slides, galleries, thumbnails), the scene of rectangles, paths and texts, and the series with
// their colours and lines resolved.
import type { ChartKind, ChartGrouping, ChartSeries, DataLabels, MarkerSymbol } from "../../model";
import type { Palette } from "../../color/color";
import type { SeriesFamily } from "../axes/stack";

/** One plotted series: its name, category labels and values as the chart draws them. */
export interface ChartRenderSeries {
  readonly name: string;
  readonly categories: readonly string[];
  /** null is an empty cell. */
  readonly values: readonly (number | null)[];
  /** X coordinates of a scatter plot. */
  readonly xValues?: readonly (number | null)[];
  readonly formatCode?: string;
  /** The format of a scatter chart's x values. */
  readonly categoryFormatCode?: string;
  /** Texts of labels that show their cell range. */
  readonly labelTexts?: readonly string[];
  /** One per error-bar set of the series: amounts that replace the custom ones. */
  readonly errorBars?: readonly { readonly plus: readonly (number | null)[]; readonly minus: readonly (number | null)[] }[];
}

export interface ChartRenderData {
  /** One per chart series, in chart order. */
  readonly series: readonly ChartRenderSeries[];
  /** The chart title's text, when there is one. */
  readonly title?: string;
}

/** The chart texts a scene may show, with "{word}" placeholders. */
export interface ChartLabels {
  readonly chartTitle: string;
  readonly axisTitle: string;
  readonly unsupported: string;
  readonly trendLinear: string;
  readonly trendExponential: string;
  readonly trendLogarithmic: string;
  readonly trendPower: string;
  readonly trendPolynomial: string;
  readonly trendMovingAverage: string;
}

export type ChartNumberFormatter = (value: number, code: string | undefined) => string;
export type ChartTextMeasure = (text: string, size: number, bold: boolean) => number;

export interface ChartRenderOptions {
  /** Theme slot to "RRGGBB"; missing slots take the default scheme. */
  readonly theme?: Palette;
  readonly labels?: Partial<ChartLabels>;
  readonly format?: ChartNumberFormatter;
  readonly measure?: ChartTextMeasure;
  /** A small gallery picture: no title, legend, axes or labels. */
  readonly thumbnail?: boolean;
  /** Chart-area defaults when the chart has no format of its own; null for none. */
  readonly area?: { readonly fill?: string | null; readonly border?: string | null };
  readonly textColor?: string;
  /** Pad value axes by 5 % of the data span, as charts on slides are scaled. */
  readonly excelScale?: boolean;
  /** Turn crowded category labels by -45 or -90 degrees. */
  readonly autoRotateLabels?: boolean;
}

export interface SceneGradient {
  readonly x0: number;
  readonly y0: number;
  readonly x1: number;
  readonly y1: number;
  readonly radial: boolean;
  readonly r: number;
  readonly stops: readonly { readonly pos: number; readonly color: string }[];
}

export interface SceneRect {
  readonly t: "rect";
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly fill?: string;
  readonly gradient?: SceneGradient;
  /** A data URL. */
  readonly image?: string;
  readonly tile?: boolean;
  readonly shadow?: boolean;
  readonly radius?: number;
  readonly stroke?: string;
  /** Absent means 1. */
  readonly lineWidth?: number;
  readonly dash?: readonly number[];
}

export interface ScenePath {
  readonly t: "path";
  /** SVG path data. */
  readonly d: string;
  readonly fill?: string;
  readonly stroke?: string;
  /** Absent means 1. */
  readonly lineWidth?: number;
  readonly dash?: readonly number[];
  readonly join?: "miter" | "round" | "bevel";
  readonly cap?: "butt" | "round" | "square";
  readonly clip?: { readonly x: number; readonly y: number; readonly w: number; readonly h: number };
}

export type TextAlign = "left" | "center" | "right";
export type TextBaseline = "top" | "middle" | "bottom";

export interface SceneText {
  readonly t: "text";
  readonly x: number;
  readonly y: number;
  readonly text: string;
  /** px. */
  readonly size: number;
  readonly color: string;
  /** Absent means "left". */
  readonly align?: TextAlign;
  /** Absent means "top". */
  readonly baseline?: TextBaseline;
  readonly bold?: boolean;
  readonly italic?: boolean;
  /** A family name. */
  readonly font?: string;
  /** Degrees, clockwise. */
  readonly rotate?: number;
}

export type SceneItem = SceneRect | ScenePath | SceneText;

/** A chart laid out at a size: items painted in order, later ones over earlier ones. */
export interface ChartScene {
  readonly width: number;
  readonly height: number;
  readonly items: readonly SceneItem[];
}

export interface ResolvedMarker {
  readonly symbol: Exclude<MarkerSymbol, "none" | "auto">;
  /** px. */
  readonly size: number;
  readonly fill: string | null;
  readonly stroke: string | null;
}

/** One chart series with its kind, colours and lines worked out. */
export interface ResolvedSeries {
  readonly index: number;
  readonly source: ChartSeries;
  readonly data: ChartRenderSeries;
  readonly kind: ChartKind;
  readonly family: SeriesFamily;
  readonly grouping: ChartGrouping;
  readonly secondary: boolean;
  /** The automatic colour of its place in the chart. */
  readonly color: string;
  readonly fill: string | null;
  readonly stroke: string | null;
  /** px. */
  readonly lineWidth: number;
  readonly dash?: readonly number[];
  readonly marker: ResolvedMarker | null;
  readonly smooth: boolean;
  readonly labels: DataLabels;
}

/** A rectangle in scene pixels. */
export interface Box {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}
