// The store's chart actions against the real engine: the requests each sends, and what the
// engine made of them.
import { afterEach, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import type { Chart, Presentation } from "../../model";
import type { EditorStore } from "../EditorStore";
import { select } from "./selection";
import { chartPresetById } from "../../charts/design";
import { changeChartType, insertChart, selectChartSeries, selectedChart, setChartData, switchRowCol, updateChart } from "./charts";
import { undo } from "./history";

let opened: StoreOnEngine | undefined;
afterEach(async () => {
  await opened?.close();
  opened = undefined;
});

async function on(deck = "editing.json", selection: readonly number[] = []): Promise<StoreOnEngine> {
  opened = await storeOnEngine(deck);
  select(opened.store, selection);
  return opened;
}

const chartNow = (store: EditorStore) => {
  const found = selectedChart(store.getState());
  if (!found) throw new Error("no chart selected");
  return found;
};

describe("the store's chart actions on the engine", () => {
  it("inserts a clustered column chart in one request, selected under its real id, with Chart Design shown", async () => {
    const { store, applied } = await on();
    await insertChart(store, "colClustered");
    expect(applied()).toEqual([
      {
        type: "insertChart",
        slide: 1,
        kind: { type: "bar", direction: "column", grouping: "clustered" },
        newId: expect.any(Number) as unknown,
      },
    ]);
    const { shape, chart } = chartNow(store);
    expect(shape).toBeGreaterThan(0);
    expect(chart.data.series.length).toBeGreaterThan(0);
    expect(store.getState().ui.ribbonTab).toBe("chartDesign");
    expect(store.getState().ui.toasts).toEqual([]);
  });

  it("inserts a combination as a clustered column chart, then turns it into the combination under the real id", async () => {
    const { store, applied } = await on();
    await insertChart(store, "comboColLineSecondary");
    const [insert, update] = applied();
    expect(insert).toMatchObject({ type: "insertChart", kind: { type: "bar", grouping: "clustered" } });
    const { shape, chart } = chartNow(store);
    expect(update).toMatchObject({ type: "updateChart", shape, chart: { kind: { type: "combo" } } });
    expect(applied()).toHaveLength(2);
    const last = chart.chart.series.at(-1);
    expect(last).toMatchObject({ kind: { type: "line" }, axis: "secondary" });
    expect(chart.chart.axes?.secondVal).toBeDefined();
  });

  it("sends nothing for an unknown type, an unchanged chart or a read-only chart", async () => {
    const { store, applied } = await on("corpus-cht-charts.json", [2]);
    await insertChart(store, "surface3d");
    await updateChart(store, (chart) => ({ ...chart }));
    const pres = store.getState().doc.pres as Presentation;
    const readOnly: Chart = { kind: { type: "unsupported", kind: "surface", xml: "<c:surfaceChart/>" }, series: [] };
    const slides = pres.slides.map((s) => ({
      ...s,
      shapes: s.shapes.map((sh) =>
        sh.kind.kind === "chart" ? { ...sh, kind: { kind: "chart" as const, value: { ...sh.kind.value, chart: readOnly } } } : sh,
      ),
    }));
    store.set({ doc: { pres: { ...pres, slides } } });
    await updateChart(store, (chart) => ({ ...chart, style: 5 }));
    await setChartData(store, { categories: [], series: [] });
    expect(applied()).toEqual([]);
  });

  it("switches rows and columns in one setChartData the engine takes", async () => {
    const { store, applied } = await on("corpus-cht-charts.json", [2]);
    const before = chartNow(store).chart.data;
    await switchRowCol(store);
    expect(applied().map((c) => c.type)).toEqual(["setChartData"]);
    const after = chartNow(store).chart.data;
    expect(after.categories).toEqual(before.series.map((s) => s.name));
    expect(after.series.map((s) => s.name)).toEqual(before.categories);
    expect(store.getState().ui.toasts).toEqual([]);
  });

  it("makes a chart without categories a scatter chart of its first series, the table's series and the chart's moving together, in one undo step", async () => {
    const { store, applied } = await on();
    await insertChart(store, "line");
    await setChartData(store, {
      categories: [],
      series: ["x", "a", "b"].map((name) => ({ name, values: [] })),
    });
    const colors = ["FF0000", "00FF00", "0000FF"];
    await updateChart(store, (chart) => ({
      ...chart,
      series: chart.series.map((s, i) => ({ ...s, fill: { type: "solid", color: { kind: "rgb", value: colors[i] ?? "" } } })),
    }));
    const before = chartNow(store).chart;
    const scatter = chartPresetById("scatter");
    if (!scatter) throw new Error("no scatter preset");
    const sent = applied().length;
    await changeChartType(store, scatter);
    expect(
      applied()
        .slice(sent)
        .map((c) => c.type),
    ).toEqual(["compound"]);
    const after = chartNow(store).chart;
    expect(after.chart.kind).toEqual({ type: "scatter", style: "marker" });
    expect(after.data.categories).toEqual([]);
    expect(after.data.series.map((s) => s.name)).toEqual(["a", "b"]);
    // Each series keeps its own look: the engine's table and the chart's series still line up.
    expect(after.chart.series.map((s) => (s.fill?.type === "solid" ? s.fill.color : undefined))).toEqual([
      { kind: "rgb", value: "00FF00" },
      { kind: "rgb", value: "0000FF" },
    ]);
    expect(store.getState().ui.toasts).toEqual([]);
    await undo(store);
    expect(chartNow(store).chart).toEqual(before);
  });

  it("keeps the chart pane's series a whole number of at least 0", async () => {
    const { store } = await on();
    for (const [given, kept] of [
      [2.7, 2],
      [-3, 0],
      [Number.NaN, 0],
    ] as const) {
      selectChartSeries(store, given);
      expect(store.getState().ui.chartSeries).toBe(kept);
    }
  });
});
