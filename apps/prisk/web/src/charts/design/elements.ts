// The chart elements behind "Add Chart Element": axes, axis titles, the title, data labels,
// gridlines, the legend and trendlines switched on and off, read back, and the quick layouts that
// apply several at once.
import type { Chart, ChartAxis, LabelPosition, LegendPosition, TrendlineKind } from "../../model";
import { fitLabelPosition, labelPositions } from "./presets";
import { axesOf, drop, editSeries } from "./shared";

export type AxisId = "cat" | "val";

export type ChartElementOp =
  | { readonly el: "axis"; readonly axis: AxisId; readonly on: boolean }
  | { readonly el: "axisTitle"; readonly axis: AxisId; readonly on: boolean }
  | { readonly el: "chartTitle"; readonly mode: "none" | "above" | "overlay" }
  | { readonly el: "dataLabels"; readonly position: "none" | LabelPosition }
  | { readonly el: "gridlines"; readonly axis: AxisId; readonly minor: boolean; readonly on: boolean }
  | { readonly el: "legend"; readonly position: "none" | LegendPosition }
  | { readonly el: "trendline"; readonly series?: number; readonly kind: "none" | TrendlineKind["type"] };

function editAxis(chart: Chart, id: AxisId, edit: (axis: ChartAxis) => ChartAxis): Chart {
  const axes = axesOf(chart);
  return { ...chart, axes: { ...axes, [id]: edit(axes[id]) } };
}

const trendKind = (type: TrendlineKind["type"]): TrendlineKind =>
  type === "movingAverage" ? { type, period: 2 } : type === "polynomial" ? { type, order: 2 } : { type };

const showsSomething = (labels: Chart["dataLabels"]) =>
  Boolean(labels && (labels.showValue || labels.showPercent || labels.showCategory || labels.showSeries));

export function applyChartElement(chart: Chart, op: ChartElementOp): Chart {
  switch (op.el) {
    case "axis":
      return editAxis(chart, op.axis, (axis) => (op.on ? drop(axis, "delete") : { ...axis, delete: true }));
    case "axisTitle":
      return editAxis(chart, op.axis, (axis) => (op.on ? { ...axis, title: axis.title ?? {} } : drop(axis, "title")));
    case "chartTitle": {
      if (op.mode === "none") return drop(chart, "title");
      const title = chart.title ?? {};
      return { ...chart, title: op.mode === "overlay" ? { ...title, overlay: true } : drop(title, "overlay") };
    }
    case "dataLabels": {
      const plain: Chart = { ...chart, series: chart.series.map((s) => drop(s, "dataLabels")) };
      if (op.position === "none") return drop(plain, "dataLabels");
      const labels = { ...(chart.dataLabels ?? { showValue: true }), position: op.position };
      return { ...plain, dataLabels: showsSomething(labels) ? labels : { ...labels, showValue: true } };
    }
    case "gridlines": {
      const member = op.minor ? "minorGridlines" : "majorGridlines";
      return editAxis(chart, op.axis, (axis) => (op.on ? { ...axis, [member]: true } : drop(axis, member)));
    }
    case "legend":
      return op.position === "none" ? drop(chart, "legend") : { ...chart, legend: { ...chart.legend, position: op.position } };
    case "trendline": {
      const kind = op.kind;
      return editSeries(chart, op.series ?? 0, (s) =>
        kind === "none" ? drop(s, "trendline") : { ...s, trendline: { kind: trendKind(kind) } },
      );
    }
  }
}

export interface ChartElementState {
  readonly axes: { readonly cat: boolean; readonly val: boolean };
  readonly axisTitles: { readonly cat: boolean; readonly val: boolean };
  readonly title: "none" | "overlay" | "above";
  readonly labels: "none" | LabelPosition;
  readonly grid: { readonly catMajor: boolean; readonly valMajor: boolean; readonly catMinor: boolean; readonly valMinor: boolean };
  readonly legend: "none" | LegendPosition;
  readonly trendline: boolean;
}

export function chartElementState(chart: Chart): ChartElementState {
  const { cat, val } = axesOf(chart);
  const labels = chart.dataLabels;
  return {
    axes: { cat: !cat.delete, val: !val.delete },
    axisTitles: { cat: cat.title !== undefined, val: val.title !== undefined },
    title: !chart.title ? "none" : chart.title.overlay ? "overlay" : "above",
    labels: showsSomething(labels) ? (labels?.position ?? labelPositions(chart.kind)[0] ?? "none") : "none",
    grid: {
      catMajor: Boolean(cat.majorGridlines),
      valMajor: Boolean(val.majorGridlines),
      catMinor: Boolean(cat.minorGridlines),
      valMinor: Boolean(val.minorGridlines),
    },
    legend: chart.legend?.position ?? "none",
    trendline: chart.series.some((s) => s.trendline !== undefined),
  };
}

const title = (mode: "none" | "above"): ChartElementOp => ({ el: "chartTitle", mode });
const legend = (position: "none" | LegendPosition): ChartElementOp => ({ el: "legend", position });
const labelsAt = (position: "none" | LabelPosition): ChartElementOp => ({ el: "dataLabels", position });
const valueGrid = (on: boolean, minor = false): ChartElementOp => ({ el: "gridlines", axis: "val", minor, on });
const axisTitle = (axis: AxisId): ChartElementOp => ({ el: "axisTitle", axis, on: true });

/** The eight quick layouts, by id, each applied in the order listed. */
export const quickLayouts: Readonly<Record<string, readonly ChartElementOp[]>> = {
  "1": [title("above"), legend("right"), labelsAt("none"), valueGrid(true)],
  "2": [title("above"), legend("top"), labelsAt("outsideEnd"), valueGrid(false), { el: "axis", axis: "val", on: false }],
  "3": [title("above"), legend("bottom"), labelsAt("none"), valueGrid(true)],
  "4": [title("none"), legend("bottom"), labelsAt("outsideEnd"), valueGrid(false)],
  "5": [title("above"), legend("none"), axisTitle("val"), valueGrid(true)],
  "6": [title("above"), legend("none"), axisTitle("val"), labelsAt("outsideEnd")],
  "7": [title("none"), legend("right"), axisTitle("val"), axisTitle("cat"), valueGrid(true, true)],
  "8": [title("above"), legend("none"), axisTitle("val"), axisTitle("cat")],
};

export const quickLayoutIds = Object.keys(quickLayouts);

/** The chart after the quick layout; an unknown id leaves it as it is. */
export function applyQuickLayout(chart: Chart, id: string): Chart {
  const ops = Object.hasOwn(quickLayouts, id) ? quickLayouts[id] : undefined;
  return (ops ?? []).reduce(
    (c, op) =>
      applyChartElement(
        c,
        op.el === "dataLabels" && op.position !== "none" ? { ...op, position: fitLabelPosition(c.kind, op.position) } : op,
      ),
    chart,
  );
}
