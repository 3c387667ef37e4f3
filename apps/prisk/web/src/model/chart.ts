// Charts in the engine's JSON form: the chart document with its kinds, series, axes, legend and
// title, and the chart shape with its data table. Members the engine leaves at their default
// (false, empty lists, style 2, "gap") are absent.
import type { MediaId } from "./ids";
import type {
  ChartFill,
  DataLabels,
  DataPoint,
  DataRef,
  DataTable,
  ErrorBars,
  LineFormat,
  ManualLayout,
  Marker,
  ShapeFormat,
  TextFormat,
  Trendline,
  UpDownBars,
} from "./chartFormat";

export type ChartGrouping = "standard" | "clustered" | "stacked" | "percentStacked";

export type ScatterStyle = "marker" | "lineMarker" | "line" | "smoothMarker" | "smooth";

export type ChartKind =
  | { readonly type: "bar"; readonly direction: "column" | "bar"; readonly grouping: ChartGrouping }
  | { readonly type: "line"; readonly grouping: ChartGrouping; readonly markers: boolean }
  | { readonly type: "area"; readonly grouping: ChartGrouping }
  | { readonly type: "pie" | "doughnut" | "combo" }
  | { readonly type: "scatter"; readonly style: ScatterStyle }
  | { readonly type: "unsupported"; readonly kind: string; readonly xml: string };

export type TextSource =
  { readonly type: "ref"; readonly formula: string; readonly cache?: string } | { readonly type: "literal"; readonly text: string };

export interface ChartTitle {
  readonly text?: TextSource;
  /** Laid over the plot instead of taking room from it. */
  readonly overlay?: boolean;
  readonly textFormat?: TextFormat;
  readonly layout?: ManualLayout;
}

export interface ChartSeries {
  readonly name?: TextSource;
  readonly values: DataRef;
  readonly categories?: DataRef;
  /** Its own kind in a combination chart. */
  readonly kind?: ChartKind;
  /** Absent means "primary". */
  readonly axis?: "primary" | "secondary";
  readonly fill?: ChartFill;
  readonly line?: LineFormat;
  readonly marker?: Marker;
  readonly dataPoints?: readonly DataPoint[];
  readonly dataLabels?: DataLabels;
  readonly trendline?: Trendline;
  readonly smooth?: boolean;
  readonly errorBars?: readonly ErrorBars[];
  /** The series' number in its file, which picks its automatic colour; absent: its position. */
  readonly idx?: number;
}

/** Where an axis crosses the other one; absent means "autoZero". */
export type AxisCrosses = { readonly type: "autoZero" | "min" | "max" } | { readonly type: "at"; readonly value: number };

export type TickLabels = "nextTo" | "high" | "low" | "none";

export type TickMark = "cross" | "in" | "none" | "out";

export interface ChartAxis {
  readonly title?: ChartTitle;
  readonly min?: number;
  readonly max?: number;
  readonly majorUnit?: number;
  readonly minorUnit?: number;
  readonly numberFormat?: string;
  readonly logBase?: number;
  readonly reverse?: boolean;
  readonly crosses?: AxisCrosses;
  readonly majorGridlines?: boolean;
  readonly minorGridlines?: boolean;
  /** Absent means "nextTo". */
  readonly tickLabels?: TickLabels;
  /** The axis is hidden. */
  readonly delete?: boolean;
  readonly textFormat?: TextFormat;
  readonly line?: LineFormat;
  /** Absent means "out". */
  readonly majorTickMark?: TickMark;
  /** Absent means "none". */
  readonly minorTickMark?: TickMark;
  /** The gridlines' own line, kept for the file; the page draws its own gridlines. */
  readonly majorGridlinesLine?: LineFormat;
  readonly minorGridlinesLine?: LineFormat;
}

export interface ChartAxes {
  readonly cat: ChartAxis;
  readonly val: ChartAxis;
  readonly secondVal?: ChartAxis;
}

export type LegendPosition = "top" | "bottom" | "left" | "right" | "topRight";

export interface Legend {
  readonly position: LegendPosition;
  readonly overlay?: boolean;
}

export interface Chart {
  readonly title?: ChartTitle;
  readonly kind: ChartKind;
  readonly series: readonly ChartSeries[];
  readonly categories?: DataRef;
  /** Absent: a category and a value axis, the value axis with major gridlines. */
  readonly axes?: ChartAxes;
  readonly legend?: Legend;
  /** 1 to 48; absent means 2. */
  readonly style?: number;
  readonly varyColors?: boolean;
  /** Absent means true. */
  readonly plotVisibleOnly?: boolean;
  /** Absent means "gap". */
  readonly displayBlanksAs?: "gap" | "zero" | "span";
  readonly dataLabels?: DataLabels;
  /** Percent. */
  readonly gapWidth?: number;
  /** -100 to 100. */
  readonly overlap?: number;
  /** Percent. */
  readonly holeSize?: number;
  /** Degrees. */
  readonly firstSliceAngle?: number;
  readonly chartArea?: ShapeFormat;
  readonly plotArea?: ShapeFormat;
  readonly plotLayout?: ManualLayout;
  readonly textFormat?: TextFormat;
  readonly legendTextFormat?: TextFormat;
  readonly legendLayout?: ManualLayout;
  readonly roundedCorners?: boolean;
  readonly dataTable?: DataTable;
  readonly upDownBars?: UpDownBars;
  readonly highLowLines?: LineFormat;
  /** Date values count days from 1904 instead of 1900. */
  readonly date1904?: boolean;
}

export interface ChartData {
  readonly categories: readonly string[];
  readonly series: readonly { readonly name: string; readonly values: readonly (number | null)[]; readonly formatCode?: string }[];
}

export interface ChartShape {
  readonly chart: Chart;
  readonly data: ChartData;
  /** A kept workbook. */
  readonly workbook?: MediaId;
  /** The chart's own theme part, kept for the file. */
  readonly themeOverride?: MediaId;
}
