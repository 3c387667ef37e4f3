// Charts: inserting one from the gallery, changing its design or its data table, and the chart
// pane with its series. Design changes are pure operations over the chart; only a changed chart
// is sent.
import { applyChartPreset, applyChartPresetToShape, chartPresetById, switchRowsColumns, type ChartPreset } from "../../charts/design";
import type { Chart, ChartData, ChartKind, ChartShape, NodeId } from "../../model";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { selectedShapes, shapeById } from "../queries";
import { run, runBuilt, runSelecting } from "./editing";
import { commitEdit } from "./text";
import { setRibbonTab } from "./view";

export interface SelectedChart {
  readonly shape: NodeId;
  readonly chart: ChartShape;
}

/** The one selected shape when it is a chart. */
export function selectedChart(state: EditorState): SelectedChart | undefined {
  const shapes = selectedShapes(state);
  const only = shapes.length === 1 ? shapes[0] : undefined;
  return only?.kind.kind === "chart" ? { shape: only.id, chart: only.kind.value } : undefined;
}

const clusteredColumn: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };

/**
 * Inserts a chart of a gallery preset with the engine's sample data, selected and with the Chart
 * Design tab shown; a combination goes in as a clustered column chart and is then turned into it.
 */
export async function insertChart(store: EditorStore, typeId: string): Promise<void> {
  const preset = chartPresetById(typeId);
  const { current: slide, masterView } = store.getState().ui;
  if (!preset || slide === undefined || masterView !== undefined) return;
  await commitEdit(store);
  const newId = store.nextTempId();
  const done = await runSelecting(store, [newId], {
    type: "insertChart",
    slide,
    kind: preset.combo ? clusteredColumn : preset.kind,
    newId,
  });
  if (!done) return;
  setRibbonTab(store, "chartDesign");
  if (preset.combo) await updateChart(store, (chart) => applyChartPreset(chart, preset));
}

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

/**
 * Sends the selected chart as `change` makes it, when that differs; read-only charts are never sent.
 * The chart is the one the requests before this left: a width typed right after a dash was chosen
 * keeps the dash, since the whole chart goes.
 */
export async function updateChart(store: EditorStore, change: (chart: Chart) => Chart): Promise<void> {
  const shape = selectedChart(store.getState())?.shape;
  if (shape === undefined) return;
  await runBuilt(store, () => {
    const kind = shapeById(store.getState(), shape)?.kind;
    if (kind?.kind !== "chart" || kind.value.chart.kind.type === "unsupported") return undefined;
    const chart = change(kind.value.chart);
    return same(chart, kind.value.chart) ? undefined : { type: "updateChart", shape, chart };
  });
}

/**
 * The selected chart turned into the preset's type. When that moves data (a chart without
 * categories made a scatter chart takes its first series as x values), the table and the chart go
 * in one compound, so one undo takes both back.
 */
export async function changeChartType(store: EditorStore, preset: ChartPreset): Promise<void> {
  const selected = selectedChart(store.getState());
  if (!selected || selected.chart.chart.kind.type === "unsupported") return;
  const next = applyChartPresetToShape(selected.chart, preset);
  const { shape } = selected;
  if (next.data === selected.chart.data) {
    if (!same(next.chart, selected.chart.chart)) await run(store, { type: "updateChart", shape, chart: next.chart });
    return;
  }
  await run(store, {
    type: "compound",
    commands: [
      { type: "setChartData", shape, data: next.data },
      { type: "updateChart", shape, chart: next.chart },
    ],
  });
}

export async function setChartData(store: EditorStore, data: ChartData): Promise<void> {
  const selected = selectedChart(store.getState());
  if (!selected || selected.chart.chart.kind.type === "unsupported") return;
  await run(store, { type: "setChartData", shape: selected.shape, data });
}

/** Series become categories and categories series. */
export async function switchRowCol(store: EditorStore): Promise<void> {
  const selected = selectedChart(store.getState());
  if (selected) await setChartData(store, switchRowsColumns(selected.chart.data));
}

/** The series the Format tab and the chart pane work on: a whole number of at least 0. */
export function selectChartSeries(store: EditorStore, index: number): void {
  const chartSeries = Number.isFinite(index) ? Math.max(0, Math.floor(index)) : 0;
  if (chartSeries !== store.getState().ui.chartSeries) store.set({ ui: { chartSeries } });
}

/** The selected series index clamped to the chart's last series. */
export const chartSeriesIndex = (state: EditorState, chart: Chart): number =>
  Math.max(0, Math.min(state.ui.chartSeries, chart.series.length - 1));
