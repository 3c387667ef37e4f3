// Charts in the engine's JSON form, as far as the page reads them; the formatting members stay
// open until the chart renderer reads them.
import type { Fill, Opaque } from "./drawing";
import type { MediaId } from "./ids";

export type ChartGrouping = "standard" | "clustered" | "stacked" | "percentStacked";

export type ChartKind =
  | { readonly type: "bar"; readonly direction: "column" | "bar"; readonly grouping: ChartGrouping }
  | { readonly type: "line"; readonly grouping: ChartGrouping; readonly markers?: boolean }
  | { readonly type: "area"; readonly grouping: ChartGrouping }
  | { readonly type: "pie" | "doughnut" | "combo" }
  | { readonly type: "scatter"; readonly style: "marker" | "lineMarker" | "line" | "smoothMarker" | "smooth" }
  | { readonly type: "unsupported"; readonly kind: string; readonly xml: string };

export type ChartValue = number | string | null;

export type DataRef =
  | { readonly type: "ref"; readonly formula: string; readonly cache?: readonly ChartValue[] }
  | { readonly type: "literal"; readonly values: readonly ChartValue[] };

export type TextSource =
  | { readonly type: "ref"; readonly formula: string; readonly cache?: string }
  | { readonly type: "literal"; readonly text: string };

export interface ChartTitle {
  readonly text?: TextSource;
  readonly overlay?: boolean;
  readonly [key: string]: unknown;
}

export interface ChartSeries {
  readonly name?: TextSource;
  readonly values: DataRef;
  readonly categories?: DataRef;
  /** Its own kind in a combination chart. */
  readonly kind?: ChartKind;
  readonly axis?: "primary" | "secondary";
  readonly fill?: Fill;
  readonly [key: string]: unknown;
}

export interface Chart {
  readonly title?: ChartTitle;
  readonly kind: ChartKind;
  readonly series: readonly ChartSeries[];
  readonly categories?: DataRef;
  readonly axes?: Opaque;
  readonly legend?: Opaque;
  readonly style?: number;
  readonly varyColors?: boolean;
  readonly [key: string]: unknown;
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
}
