// The series of a chart with their effective kind, family, grouping, colours, lines and markers.
import type { Chart, ChartKind, ChartSeries, Marker, ScatterStyle } from "../../model";
import type { Palette } from "../../color/color";
import type { SeriesFamily } from "../axes/stack";
import { chartColor, chartPaletteColor, dashPattern, emuLineWidth, simpleFill } from "./color";
import { pxPerPt } from "./text";
import type { ChartRenderData, ChartRenderSeries, ResolvedMarker, ResolvedSeries } from "./types";

const defaultBar: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };
const defaultMarkerPt = 5;

/** The kind a series is drawn as: its own in a combination chart, else the chart's. */
export function seriesKind(chart: Chart, source: ChartSeries | undefined): ChartKind {
  return chart.kind.type === "combo" ? (source?.kind ?? defaultBar) : chart.kind;
}

export function kindFamily(kind: ChartKind): SeriesFamily {
  return kind.type === "combo" || kind.type === "unsupported" ? "bar" : kind.type;
}

const scatterLines = (style: ScatterStyle) => style !== "marker";
const scatterMarkers = (style: ScatterStyle) => style === "marker" || style === "lineMarker" || style === "smoothMarker";
const scatterSmooth = (style: ScatterStyle) => style === "smooth" || style === "smoothMarker";

function missingSeries(index: number): ChartRenderSeries {
  return { name: `Series ${index + 1}`, categories: [], values: [] };
}

/** A marker format with markers switched on or off, its missing colours taken from `own`. */
export function resolveMarker(format: Marker | undefined, enabled: boolean, palette: Palette, own: string): ResolvedMarker | null {
  if (format?.symbol === "none" || (!format && !enabled)) return null;
  const symbol = !format || format.symbol === "auto" ? "circle" : format.symbol;
  const fill = simpleFill(format?.fill, palette);
  const line = format?.line;
  const stroke = line?.none ? null : line?.color && line.color.kind !== "auto" ? chartColor(line.color, palette) : own;
  return { symbol, size: (format?.size ?? defaultMarkerPt) * pxPerPt, fill: fill === undefined ? own : fill, stroke };
}

/**
 * The number of each series, as a saved file numbers it: the number the series holds, for the first
 * series holding it; else its position, unless a series holds that; else the smallest free number.
 */
export function seriesNumbers(series: readonly ChartSeries[]): number[] {
  const taken = new Set<number>();
  const own = series.map((s) => {
    if (s.idx === undefined || taken.has(s.idx)) return false;
    taken.add(s.idx);
    return true;
  });
  let free = 0;
  return series.map((s, i) => {
    if (own[i] && s.idx !== undefined) return s.idx;
    if (!taken.has(i)) {
      taken.add(i);
      return i;
    }
    while (taken.has(free)) free++;
    taken.add(free);
    return free;
  });
}

export function resolveChartSeries(chart: Chart, data: ChartRenderData, palette: Palette): ResolvedSeries[] {
  const numbers = seriesNumbers(chart.series);
  // A series numbered past the others still takes its place in a spread of shades.
  const n = numbers.reduce((most, k) => Math.max(most, k + 1), chart.series.length);
  return chart.series.map((source, index) => {
    const kind = seriesKind(chart, source);
    const family = kindFamily(kind);
    const grouping = kind.type === "bar" || kind.type === "line" || kind.type === "area" ? kind.grouping : "standard";
    const color = chartColor(chartPaletteColor(chart.style, numbers[index] ?? index, n), palette);
    const f = simpleFill(source.fill, palette);
    const fill = f === undefined ? color : f;
    const line = source.line;
    const p = line?.color && line.color.kind !== "auto" ? chartColor(line.color, palette) : undefined;
    const linear = family === "line" || family === "scatter";
    const lineWidth = line?.width !== undefined && Number.isFinite(line.width) ? emuLineWidth(line.width) : linear ? 3 : 1;
    const style = kind.type === "scatter" ? kind.style : undefined;
    // The colour of a line and of its markers: the line's own, else the fill's, else the automatic one.
    const own = p ?? f ?? color;
    let stroke: string | null;
    if (linear) stroke = line?.none || (style !== undefined && !scatterLines(style) && !line) ? null : own;
    else stroke = line?.none ? null : (p ?? (family === "pie" || family === "doughnut" ? "#FFFFFF" : null));
    const markersOn = (kind.type === "line" && kind.markers) || (style !== undefined && scatterMarkers(style));
    const marker = linear ? resolveMarker(source.marker, markersOn, palette, own) : null;
    const dash = dashPattern(line?.dash, lineWidth);
    return {
      index,
      source,
      data: data.series[index] ?? missingSeries(index),
      kind,
      family,
      grouping,
      secondary: source.axis === "secondary",
      color,
      fill,
      stroke,
      lineWidth,
      ...(dash ? { dash } : {}),
      marker,
      smooth: source.smooth ?? (style !== undefined && scatterSmooth(style)),
      labels: source.dataLabels ?? chart.dataLabels ?? {},
    };
  });
}

/**
 * The fill of point `i` of `n` in a series: its data point's own fill, else the style colour of the
 * point when the chart varies colours by point, else the series fill. null draws no fill.
 */
export function pointColor(chart: Chart, series: ResolvedSeries, i: number, n: number, palette: Palette): string | null {
  const own = series.source.dataPoints?.find((p) => p.idx === i)?.fill;
  if (own) return simpleFill(own, palette) ?? null;
  if (chart.varyColors) return chartColor(chartPaletteColor(chart.style, i, n), palette);
  return series.fill;
}

/** Bars run sideways: a bar chart in the "bar" direction, or a combination whose first bars do. */
export function horizontalBars(chart: Chart, series: readonly ResolvedSeries[]): boolean {
  if (chart.kind.type === "bar") return chart.kind.direction === "bar";
  if (chart.kind.type !== "combo") return false;
  const first = series.find((s) => s.family === "bar")?.kind;
  return first?.type === "bar" && first.direction === "bar";
}
