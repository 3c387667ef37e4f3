// The chart-type gallery: its presets in their groups, how a chart turns into a preset's type, which
// preset a chart already is, and where data labels may sit for each kind.
import type { Chart, ChartAxes, ChartKind, ChartSeries, ChartShape, LabelPosition } from "../../model";
import { defaultAxes, drop, kindKey } from "./shared";

export type ChartTypeGroup = "column" | "line" | "pie" | "bar" | "area" | "scatter" | "combo";

export interface ChartPreset {
  readonly id: string;
  readonly group: ChartTypeGroup;
  /** The catalog key of its name. */
  readonly label: string;
  readonly kind: ChartKind;
  readonly combo?: { readonly kinds: readonly [ChartKind, ChartKind]; readonly secondaryLast: boolean };
}

const bar = (direction: "column" | "bar", grouping: "clustered" | "stacked" | "percentStacked"): ChartKind => ({
  type: "bar",
  direction,
  grouping,
});
const line = (grouping: "standard" | "stacked" | "percentStacked", markers: boolean): ChartKind => ({ type: "line", grouping, markers });
const area = (grouping: "standard" | "stacked" | "percentStacked"): ChartKind => ({ type: "area", grouping });
const scatter = (style: "marker" | "lineMarker" | "line" | "smoothMarker" | "smooth"): ChartKind => ({ type: "scatter", style });
const combo: ChartKind = { type: "combo" };

const rows: readonly [string, ChartTypeGroup, ChartKind, ChartPreset["combo"]?][] = [
  ["colClustered", "column", bar("column", "clustered")],
  ["colStacked", "column", bar("column", "stacked")],
  ["colPercent", "column", bar("column", "percentStacked")],
  ["barClustered", "bar", bar("bar", "clustered")],
  ["barStacked", "bar", bar("bar", "stacked")],
  ["barPercent", "bar", bar("bar", "percentStacked")],
  ["line", "line", line("standard", false)],
  ["lineStacked", "line", line("stacked", false)],
  ["linePercent", "line", line("percentStacked", false)],
  ["lineMarkers", "line", line("standard", true)],
  ["lineStackedMarkers", "line", line("stacked", true)],
  ["linePercentMarkers", "line", line("percentStacked", true)],
  ["area", "area", area("standard")],
  ["areaStacked", "area", area("stacked")],
  ["areaPercent", "area", area("percentStacked")],
  ["pie", "pie", { type: "pie" }],
  ["doughnut", "pie", { type: "doughnut" }],
  ["scatter", "scatter", scatter("marker")],
  ["scatterSmoothMarkers", "scatter", scatter("smoothMarker")],
  ["scatterSmooth", "scatter", scatter("smooth")],
  ["scatterLineMarkers", "scatter", scatter("lineMarker")],
  ["scatterLine", "scatter", scatter("line")],
  ["comboColLine", "combo", combo, { kinds: [bar("column", "clustered"), line("standard", false)], secondaryLast: false }],
  ["comboColLineSecondary", "combo", combo, { kinds: [bar("column", "clustered"), line("standard", false)], secondaryLast: true }],
  ["comboAreaCol", "combo", combo, { kinds: [area("stacked"), bar("column", "clustered")], secondaryLast: false }],
];

/** The gallery's presets in gallery order. */
export const chartPresets: readonly ChartPreset[] = rows.map(([id, group, kind, comboOf]) => ({
  id,
  group,
  label: `prisk.chart.t.${id}`,
  kind,
  ...(comboOf ? { combo: comboOf } : {}),
}));

/** The picker's groups in picker order, with the catalog keys of their names. */
export const chartTypeGroups: readonly { readonly id: ChartTypeGroup; readonly label: string }[] = (
  ["column", "line", "pie", "bar", "area", "scatter", "combo"] as const
).map((id) => ({ id, label: `prisk.chart.group.${id}` }));

export const chartPresetById = (id: string): ChartPreset | undefined => chartPresets.find((p) => p.id === id);

const isPie = (kind: ChartKind) => kind.type === "pie" || kind.type === "doughnut";

/** Where data labels of a kind may sit; the first is the default. */
export function labelPositions(kind: ChartKind): readonly LabelPosition[] {
  switch (kind.type) {
    case "bar":
      return kind.grouping === "stacked" || kind.grouping === "percentStacked"
        ? ["center", "insideEnd", "insideBase"]
        : ["outsideEnd", "center", "insideEnd", "insideBase"];
    case "pie":
      return ["bestFit", "center", "insideEnd", "outsideEnd"];
    case "doughnut":
    case "area":
      return ["center"];
    case "line":
    case "scatter":
      return ["right", "center", "left", "top", "bottom"];
    default:
      return ["outsideEnd", "center", "insideEnd", "insideBase", "right", "top"];
  }
}

/** The position where the kind offers it, else the kind's default. */
export function fitLabelPosition(kind: ChartKind, position: LabelPosition): LabelPosition {
  const offered = labelPositions(kind);
  return offered.includes(position) ? position : (offered[0] ?? position);
}

/** The chart turned into the preset's type. */
export function applyChartPreset(chart: Chart, preset: ChartPreset): Chart {
  const wasPie = isPie(chart.kind);
  const comboOf = preset.combo;
  let next: Chart = {
    ...drop(chart, "gapWidth", "overlap", "holeSize", "firstSliceAngle", "varyColors"),
    kind: preset.kind,
    series: chart.series.map((s) => (comboOf ? drop(s, "kind") : drop(s, "kind", "axis"))),
  };
  const kind = preset.kind;
  if (kind.type === "bar") {
    next = kind.grouping === "clustered" ? { ...next, gapWidth: 219, overlap: -27 } : { ...next, gapWidth: 150, overlap: 100 };
  }
  if (isPie(kind)) {
    next = { ...next, varyColors: true };
    if (kind.type === "doughnut") next = { ...next, holeSize: 75 };
    if (!next.legend) next = { ...next, legend: { position: "bottom" } };
    if (!next.title) next = { ...next, title: {} };
  } else if (wasPie) {
    const axes = next.axes ?? defaultAxes;
    if (!axes.val.majorGridlines) next = { ...next, axes: { ...axes, val: { ...axes.val, majorGridlines: true } } };
  }
  if (firstSeriesBecomesX(chart, kind)) {
    const [first, ...rest] = next.series;
    if (first) next = { ...next, categories: first.values, series: rest };
  }
  if (comboOf) next = toCombination(next, comboOf);
  else next = withoutSecondAxis(next);
  const position = next.dataLabels?.position;
  if (next.dataLabels && position) next = { ...next, dataLabels: { ...next.dataLabels, position: fitLabelPosition(kind, position) } };
  return next;
}

/** Whether turning the chart into `kind` makes its first series the x values: a chart without
 * categories turned into scatter. */
function firstSeriesBecomesX(chart: Chart, kind: ChartKind): boolean {
  return (
    kind.type === "scatter" &&
    chart.kind.type !== "scatter" &&
    !chart.categories &&
    chart.series.length >= 2 &&
    chart.series.every((s) => !s.categories)
  );
}

/**
 * The chart shape turned into the preset's type, its data table with it: chart series follow the
 * table's series by position, so when the first series becomes the x values its column becomes the
 * table's categories and the rest move up. The data is the same object when it did not change.
 */
export function applyChartPresetToShape(shape: ChartShape, preset: ChartPreset): ChartShape {
  const chart = applyChartPreset(shape.chart, preset);
  const [first, ...rest] = shape.data.series;
  if (!firstSeriesBecomesX(shape.chart, preset.kind) || !first || shape.data.categories.length > 0) return { ...shape, chart };
  const categories = first.values.map((v) => (v === null ? "" : String(v)));
  return { ...shape, chart, data: { categories, series: rest } };
}

function withoutSecondAxis(chart: Chart): Chart {
  return chart.axes?.secondVal ? { ...chart, axes: drop(chart.axes, "secondVal") } : chart;
}

function toCombination(chart: Chart, comboOf: NonNullable<ChartPreset["combo"]>): Chart {
  const n = chart.series.length;
  const [firstKind, lastKind] = comboOf.kinds;
  const secondary = comboOf.secondaryLast && n > 1;
  const series = chart.series.map((s, i): ChartSeries => {
    const last = n > 1 && i === n - 1;
    const own: ChartSeries = { ...s, kind: last ? lastKind : firstKind };
    if (!secondary) return own;
    return last ? { ...own, axis: "secondary" } : drop(own, "axis");
  });
  let next: Chart = { ...chart, series };
  if (series.some((s) => s.kind?.type === "bar")) next = { ...next, gapWidth: 219, overlap: -27 };
  if (secondary) {
    const axes: ChartAxes = next.axes ?? defaultAxes;
    return { ...next, axes: { ...axes, secondVal: axes.secondVal ?? { crosses: { type: "max" } } } };
  }
  return series.some((s) => s.axis === "secondary") ? next : withoutSecondAxis(next);
}

/** The preset the chart already is, when there is one. */
export function matchChartPreset(chart: Chart): ChartPreset | undefined {
  const n = chart.series.length;
  if (chart.kind.type === "combo") {
    if (n === 0) return undefined;
    return chartPresets.find((preset) => {
      const comboOf = preset.combo;
      if (!comboOf) return false;
      return chart.series.every((s, i) => {
        const last = n > 1 && i === n - 1;
        const expected = last ? comboOf.kinds[1] : comboOf.kinds[0];
        const onSecondary = s.axis === "secondary";
        return s.kind !== undefined && kindKey(s.kind) === kindKey(expected) && onSecondary === (last && comboOf.secondaryLast);
      });
    });
  }
  const key = kindKey(chart.kind);
  return chartPresets.find((preset) => !preset.combo && kindKey(preset.kind) === key);
}

/** The picker's group of a chart. */
export function chartGroupOf(chart: Chart): ChartTypeGroup {
  const kind = chart.kind;
  switch (kind.type) {
    case "bar":
      return kind.direction === "bar" ? "bar" : "column";
    case "doughnut":
      return "pie";
    case "unsupported":
      return "column";
    default:
      return kind.type;
  }
}
