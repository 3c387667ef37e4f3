// The colour sets of "Change Colors" and the eight chart styles: their previews, what they do to a
// chart, and which colour set a chart shows.
import type { Chart, ChartAxis, ChartSeries, Color, LabelPosition, LineFormat, ThemeColorSlot } from "../../model";
import { chartColor, chartPaletteColor } from "../layout/color";
import { applyChartElement } from "./elements";
import { fitLabelPosition } from "./presets";
import { axesOf, drawnAsLine, drop, isPieKind, seriesKind } from "./shared";

export interface ChartColorSet {
  readonly id: string;
  /** The catalog key of its name. */
  readonly label: string;
  readonly style: number;
  /** Accent numbers in the order the series use them. */
  readonly accents?: readonly number[];
}

const set = (id: string, style: number, accents?: readonly number[]): ChartColorSet => ({
  id,
  label: `prisk.chart.colors.${id}`,
  style,
  ...(accents ? { accents } : {}),
});

export const chartColorSets: readonly ChartColorSet[] = [
  set("colorful1", 2),
  set("colorful2", 2, [2, 4, 6, 1, 3, 5]),
  set("colorful3", 2, [3, 5, 1, 2, 4, 6]),
  set("colorful4", 2, [6, 5, 4, 3, 2, 1]),
  ...[1, 2, 3, 4, 5, 6].map((n) => set(`mono${n}`, n + 2)),
  set("gray", 1),
];

const setById = (id: string) => chartColorSets.find((s) => s.id === id);

const accent = (k: number): Color => ({ kind: "theme", value: { slot: `accent${k}` as ThemeColorSlot, tint: 0 } });

/** Six "#RRGGBB" colours of the set over the default scheme; none for an unknown set. */
export function colorSetSwatches(id: string): string[] | undefined {
  const found = setById(id);
  if (!found) return undefined;
  const colors = found.accents
    ? found.accents.slice(0, 6).map(accent)
    : [0, 1, 2, 3, 4, 5].map((i) => chartPaletteColor(found.style, i, 6));
  return colors.map((c) => chartColor(c, {}));
}

function lineWithoutColor(line: LineFormat | undefined): LineFormat | undefined {
  if (!line) return undefined;
  const rest = drop(line, "color");
  return Object.keys(rest).length > 0 ? rest : undefined;
}

/** The series with its own colours taken away: fill, points, line colour, marker fill and line. */
function uncoloured(series: ChartSeries): ChartSeries {
  const line = lineWithoutColor(series.line);
  const plain = drop(series, "fill", "dataPoints", "line", "marker");
  return {
    ...plain,
    ...(line ? { line } : {}),
    ...(series.marker ? { marker: drop(series.marker, "fill", "line") } : {}),
  };
}

/** The chart in the colour set; `points` is the number of values of the first series. */
export function applyColorSet(chart: Chart, id: string, points: number): Chart {
  const found = setById(id);
  if (!found) return chart;
  const series = chart.series.map(uncoloured);
  const accents = found.accents;
  const pick = (k: number) => accent(accents?.[k % accents.length] ?? 1);
  let colored = series;
  if (accents && isPieKind(chart.kind) && chart.varyColors) {
    const n = Math.max(0, Math.floor(points));
    colored = series.map((s) => ({
      ...s,
      dataPoints: Array.from({ length: n }, (_, idx) => ({ idx, fill: { type: "solid" as const, color: pick(idx) } })),
    }));
  } else if (accents) {
    colored = series.map((s, j) => {
      const color = pick(j);
      if (!drawnAsLine(seriesKind(chart, s))) return { ...s, fill: { type: "solid", color } };
      const lined: ChartSeries = { ...s, line: { ...drop(s.line ?? {}, "none"), color } };
      if (s.marker?.symbol === "none") return lined;
      return { ...lined, marker: { ...(s.marker ?? { symbol: "auto" }), fill: { type: "solid", color }, line: { color } } };
    });
  }
  return { ...chart, series: colored, style: found.style };
}

/** The colour set the chart shows: none while a series has colours of its own. */
export function currentColorSet(chart: Chart): string | undefined {
  if (chart.series.some((s) => s.fill || s.line?.color || s.dataPoints?.length)) return undefined;
  const style = chart.style ?? 2;
  return chartColorSets.find((s) => !s.accents && s.style === style)?.id;
}

interface ChartStyleRow {
  readonly valueGrid: boolean;
  readonly catGrid: boolean;
  readonly minorValueGrid: boolean;
  readonly labels: "none" | LabelPosition;
  readonly gap: number;
  readonly overlap: number;
  readonly markers?: boolean;
  readonly legend?: "top" | "right";
}

const styleRows: readonly ChartStyleRow[] = [
  { valueGrid: true, catGrid: false, minorValueGrid: false, labels: "none", gap: 219, overlap: -27 },
  { valueGrid: false, catGrid: false, minorValueGrid: false, labels: "insideEnd", gap: 50, overlap: 0, markers: true },
  { valueGrid: true, catGrid: false, minorValueGrid: true, labels: "none", gap: 100, overlap: 0, markers: false },
  { valueGrid: false, catGrid: false, minorValueGrid: false, labels: "outsideEnd", gap: 150, overlap: 0, markers: true },
  { valueGrid: true, catGrid: true, minorValueGrid: false, labels: "none", gap: 80, overlap: -10, markers: true },
  { valueGrid: true, catGrid: false, minorValueGrid: false, labels: "none", gap: 300, overlap: 0, markers: false },
  { valueGrid: true, catGrid: false, minorValueGrid: true, labels: "none", gap: 60, overlap: 20, markers: true, legend: "top" },
  { valueGrid: false, catGrid: false, minorValueGrid: false, labels: "center", gap: 30, overlap: 0, markers: false, legend: "right" },
];

const flag = <T extends object, K extends keyof T>(value: T, key: K, on: boolean): T =>
  on ? { ...value, [key]: true } : (drop(value, key) as T);

/** Chart style 1 to 8: gridlines, labels, bar spacing, markers and legend; other numbers change nothing. */
export function applyChartStyle(chart: Chart, n: number): Chart {
  const row = Number.isInteger(n) ? styleRows[n - 1] : undefined;
  if (!row) return chart;
  const axes = axesOf(chart);
  let val: ChartAxis = flag(flag(drop(axes.val, "delete"), "majorGridlines", row.valueGrid), "minorGridlines", row.minorValueGrid);
  if (n === 2) val = { ...val, delete: true };
  const cat = flag(axes.cat, "majorGridlines", row.catGrid);
  let next: Chart = { ...chart, axes: { ...axes, val, cat } };
  next = applyChartElement(next, { el: "dataLabels", position: row.labels === "none" ? "none" : fitLabelPosition(chart.kind, row.labels) });
  const kind = chart.kind;
  const bars = kind.type === "bar" || (kind.type === "combo" && chart.series.some((s) => s.kind?.type === "bar"));
  if (bars) {
    const stacked = kind.type === "bar" && (kind.grouping === "stacked" || kind.grouping === "percentStacked");
    next = { ...next, gapWidth: row.gap, overlap: stacked ? 100 : row.overlap };
  }
  if (kind.type === "line" && row.markers !== undefined) next = { ...next, kind: { ...kind, markers: row.markers } };
  if (row.legend && next.legend) next = { ...next, legend: { ...next.legend, position: row.legend } };
  if (isPieKind(kind)) next = drop(next, "gapWidth", "overlap");
  return next;
}
