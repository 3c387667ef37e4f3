// What the chart design operations share: copies without some members, the axes a chart without
// its own has, kinds compared by value, and the kind a series is drawn as.
import type { Chart, ChartAxes, ChartKind, ChartSeries } from "../../model";

/** The axes of a chart that has none of its own: the value axis with major gridlines. */
export const defaultAxes: ChartAxes = { cat: {}, val: { majorGridlines: true } };

/** A copy without the named members. */
export function drop<T extends object, K extends keyof T>(value: T, ...keys: K[]): Omit<T, K> {
  const dropped = new Set<PropertyKey>(keys);
  return Object.fromEntries(Object.entries(value).filter(([key]) => !dropped.has(key))) as Omit<T, K>;
}

/** A copy whose members set to undefined are left out. */
export function compact<T extends object>(value: T): T {
  return Object.fromEntries(Object.entries(value).filter(([, v]) => v !== undefined)) as T;
}

/** A text of the kind's members in a fixed order, so that kinds compare by value. */
export function kindKey(kind: ChartKind): string {
  switch (kind.type) {
    case "bar":
      return `bar:${kind.direction}:${kind.grouping}`;
    case "line":
      return `line:${kind.grouping}:${String(Boolean(kind.markers))}`;
    case "area":
      return `area:${kind.grouping}`;
    case "scatter":
      return `scatter:${kind.style}`;
    case "unsupported":
      return `unsupported:${kind.kind}`;
    default:
      return kind.type;
  }
}

/** The kind a series is drawn as: its own in a combination chart, else the chart's. */
export function seriesKind(chart: Chart, series: ChartSeries | undefined): ChartKind | undefined {
  return chart.kind.type === "combo" ? series?.kind : chart.kind;
}

export const drawnAsLine = (kind: ChartKind | undefined) => kind?.type === "line" || kind?.type === "scatter";

export const isPieKind = (kind: ChartKind | undefined) => kind?.type === "pie" || kind?.type === "doughnut";

/** The chart with series i replaced by what `edit` makes of it; an index without a series changes nothing. */
export function editSeries(chart: Chart, i: number, edit: (series: ChartSeries) => ChartSeries): Chart {
  const series = chart.series[i];
  if (!series) return chart;
  return { ...chart, series: chart.series.map((s, k) => (k === i ? edit(s) : s)) };
}

export const axesOf = (chart: Chart): ChartAxes => chart.axes ?? defaultAxes;
