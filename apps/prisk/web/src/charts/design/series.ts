// Edits of one series (fill, line, marker, secondary axis, trendline, smoothing), of an axis and of
// the chart's data labels, and the exchange of rows and columns of a data table.
import type { Chart, ChartAxes, ChartAxis, ChartData, ChartSeries, Color, DataLabels, LineFormat, Marker, Trendline } from "../../model";
import { axesOf, compact, drawnAsLine, drop, editSeries, seriesKind } from "./shared";

/** Merged changes; a member changed to undefined is left out. */
type Changes<T> = { readonly [K in keyof T]?: T[K] | undefined };

export function setSeriesFill(chart: Chart, i: number, color: Color | null): Chart {
  return editSeries(chart, i, (s) => {
    const fill = color ? { type: "solid" as const, color } : { type: "none" as const };
    if (!drawnAsLine(seriesKind(chart, s))) return { ...s, fill };
    const line = drop(s.line ?? {}, "none", "color");
    return {
      ...s,
      marker: { ...(s.marker ?? { symbol: "auto" }), fill },
      line: color ? { ...line, color } : { ...line, none: true },
    };
  });
}

export function patchSeriesLine(chart: Chart, i: number, changes: Changes<LineFormat>): Chart {
  return editSeries(chart, i, (s) => {
    const base = changes.color !== undefined ? drop(s.line ?? {}, "none") : (s.line ?? {});
    const line = compact({ ...base, ...changes });
    return Object.keys(line).length > 0 ? { ...s, line } : drop(s, "line");
  });
}

export function patchSeriesMarker(chart: Chart, i: number, changes: Changes<Marker>): Chart {
  return editSeries(chart, i, (s) => {
    const marker: Marker = s.marker ?? { symbol: "auto" };
    return { ...s, marker: compact({ ...marker, ...changes }) as Marker };
  });
}

/** "Reset to Match Style": the series' own colours, lines and markers go; a hidden marker stays hidden. */
export function resetSeriesFormat(chart: Chart, i: number): Chart {
  return editSeries(chart, i, (s) => {
    const plain = drop(s, "fill", "line", "marker", "dataPoints");
    return s.marker?.symbol === "none" ? { ...plain, marker: { symbol: "none" } } : plain;
  });
}

/** Series i on the secondary axis or back; a chart of one type becomes a combination to allow it. */
export function setSeriesSecondary(chart: Chart, i: number, on: boolean): Chart {
  if (!chart.series[i]) return chart;
  let next = chart;
  if (on && chart.kind.type !== "combo") {
    const kind = chart.kind;
    next = { ...chart, kind: { type: "combo" }, series: chart.series.map((s): ChartSeries => (s.kind ? s : { ...s, kind })) };
  }
  next = editSeries(next, i, (s) => (on ? { ...s, axis: "secondary" } : drop(s, "axis")));
  const anySecondary = next.series.some((s) => s.axis === "secondary");
  const axes = axesOf(next);
  if (anySecondary && !axes.secondVal) return { ...next, axes: { ...axes, secondVal: { crosses: { type: "max" } } } };
  if (!anySecondary && axes.secondVal) return { ...next, axes: drop(axes, "secondVal") };
  return next;
}

export function setSeriesTrendline(chart: Chart, i: number, trendline: Trendline | undefined): Chart {
  return editSeries(chart, i, (s) => (trendline ? { ...s, trendline } : drop(s, "trendline")));
}

export function setSeriesSmooth(chart: Chart, i: number, on: boolean): Chart {
  return editSeries(chart, i, (s) => (on ? { ...s, smooth: true } : drop(s, "smooth")));
}

export function patchChartAxis(chart: Chart, id: keyof ChartAxes, changes: Changes<ChartAxis>): Chart {
  const axes = axesOf(chart);
  return { ...chart, axes: { ...axes, [id]: compact({ ...(axes[id] ?? {}), ...changes }) } };
}

/** Merges label settings into the chart's labels; none removes the chart's and every series' labels. */
export function patchChartLabels(chart: Chart, changes: Changes<DataLabels> | undefined): Chart {
  if (!changes) return { ...drop(chart, "dataLabels"), series: chart.series.map((s) => drop(s, "dataLabels")) };
  return { ...chart, dataLabels: compact({ ...chart.dataLabels, ...changes }) };
}

/** Series become categories and categories series; number formats are not kept. */
export function switchRowsColumns(data: ChartData): ChartData {
  return {
    categories: data.series.map((s) => s.name),
    series: data.categories.map((name, c) => ({ name, values: data.series.map((s) => s.values[c] ?? null) })),
  };
}
