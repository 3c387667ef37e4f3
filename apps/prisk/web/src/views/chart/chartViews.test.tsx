// The chart dialogs and the chart format pane on a store over the real engine: what each sends.
import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { Chart, Presentation } from "../../model";
import { translate } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { selectedChart } from "../../store/actions/charts";
import { select } from "../../store/actions/selection";
import { openDialog, toggleChartPane } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { DialogHost } from "../dialogs/DialogHost";
import { addChartElementEntries } from "./AddChartElementMenu";
import { ChartFormatPane } from "./ChartFormatPane";
import { chartDesignTab } from "./ChartDesignTab";
import { chartFormatTab } from "./ChartFormatTab";
import { setChartNumber } from "./paneEdits";

const slow = { timeout: 5000 };
let on: StoreOnEngine | undefined;

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(async () => {
  resetPage();
  await on?.close();
  on = undefined;
});

/** The corpus chart deck with its one bar chart selected, and the dialog host and pane drawn. */
async function chartOnEngine(change?: (chart: Chart) => Chart, tabs = false): Promise<StoreOnEngine> {
  on = await storeOnEngine("corpus-cht-charts.json");
  const { store } = on;
  select(store, [2]);
  if (change) {
    const pres = store.getState().doc.pres as Presentation;
    const slides = pres.slides.map((s) => ({
      ...s,
      shapes: s.shapes.map((sh) =>
        sh.kind.kind === "chart"
          ? { ...sh, kind: { kind: "chart" as const, value: { ...sh.kind.value, chart: change(sh.kind.value.chart) } } }
          : sh,
      ),
    }));
    store.set({ doc: { pres: { ...pres, slides } } });
  }
  render(
    <EditorProvider store={store}>
      <DialogHost />
      <ChartFormatPane />
      {tabs ? [...chartDesignTab(translate), ...chartFormatTab(translate)].map((g) => <div key={g.label}>{g.items}</div>) : null}
    </EditorProvider>,
  );
  return on;
}

const engine = () => {
  if (!on) throw new Error("no engine");
  return on;
};
const chartNow = () => selectedChart(engine().store.getState())?.chart;
const cell = (ref: string) => screen.getByRole("textbox", { name: `Cell ${ref}` });

describe("the Edit Data dialog", () => {
  it("adds Series 4 after columns A to D and Category 5 after rows 1 to 5", async () => {
    await chartOnEngine();
    openDialog(engine().store, { kind: "editData" });
    const dialog = await screen.findByTestId("edit-data-dialog");
    fireEvent.click(within(dialog).getByRole("button", { name: "Add Series" }));
    fireEvent.click(within(dialog).getByRole("button", { name: "Add Category" }));
    expect((cell("E1") as HTMLInputElement).value).toBe("Series 4");
    expect((cell("A6") as HTMLInputElement).value).toBe("Category 5");
    expect(cell("A1")).toHaveProperty("disabled", true);
  });

  it("sends nothing for an unchanged grid, and an edited value keeps every series' format", async () => {
    const { store, applied } = await chartOnEngine();
    openDialog(store, { kind: "editData" });
    fireEvent.click(within(await screen.findByTestId("edit-data-dialog")).getByRole("button", { name: "OK" }));
    expect(store.getState().ui.dialog).toBeUndefined();
    expect(applied()).toEqual([]);
    openDialog(store, { kind: "editData" });
    fireEvent.change(await screen.findByRole("textbox", { name: "Cell C3" }), { target: { value: "1,5" } });
    fireEvent.click(within(screen.getByTestId("edit-data-dialog")).getByRole("button", { name: "OK" }));
    await waitFor(() => expect(applied()).toHaveLength(1), slow);
    const data = chartNow()?.data;
    expect(data?.series.map((s) => s.formatCode)).toEqual(["General", "General", "General"]);
    expect(data?.series[1]?.values).toEqual([2.4, 1.5, 1.8, 2.8]);
  });

  it("keeps OK disabled once every series column is removed, and a switch twice gives the grid back", async () => {
    const { store } = await chartOnEngine();
    openDialog(store, { kind: "editData" });
    const dialog = await screen.findByTestId("edit-data-dialog");
    const switchButton = within(dialog).getByRole("button", { name: "Switch Row/Column" });
    fireEvent.click(switchButton);
    expect((cell("B1") as HTMLInputElement).value).toBe("Category 1");
    fireEvent.click(switchButton);
    expect((cell("B1") as HTMLInputElement).value).toBe("Series 1");
    expect((cell("B2") as HTMLInputElement).value).toBe("4.3");
    for (const n of [3, 2, 1]) fireEvent.click(within(dialog).getByRole("button", { name: `Remove series ${n}` }));
    expect(within(dialog).getByRole("button", { name: "OK" })).toHaveProperty("disabled", true);
  });
});

describe("the Insert Chart dialog", () => {
  it("opens again on Clustered Column after Pie and Cancel, out of reach while closed, the focus going back each time", async () => {
    const { store, applied } = await chartOnEngine();
    const before = document.body.appendChild(document.createElement("button"));
    before.focus();
    const form = () => within(screen.getByTestId("insert-chart-dialog"));
    const chosen = () => ({
      group: form().getByRole("option", { selected: true }).textContent,
      preset: form().getByRole("radio", { checked: true }).getAttribute("data-preset"),
      focus: document.activeElement?.textContent,
    });
    act(() => openDialog(store, { kind: "insertChart" }));
    expect(chosen()).toEqual({ group: "Column", preset: "colClustered", focus: "Column" });
    fireEvent.click(form().getByRole("option", { name: "Pie" }));
    expect(chosen()).toMatchObject({ group: "Pie", preset: "pie" });
    fireEvent.click(form().getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(before);
    act(() => openDialog(store, { kind: "insertChart" }));
    expect(screen.getByRole("dialog", { name: "Insert Chart" })).toBeTruthy();
    expect(chosen()).toEqual({ group: "Column", preset: "colClustered", focus: "Column" });
    fireEvent.click(form().getByRole("button", { name: "OK" }));
    expect(document.activeElement).toBe(before);
    await waitFor(
      () => expect(applied()).toMatchObject([{ type: "insertChart", kind: { type: "bar", direction: "column", grouping: "clustered" } }]),
      slow,
    );
  });
});

describe("the Change Chart Type dialog", () => {
  it("starts a chart that matches no preset on its group's first preset, and OK sends the new type", async () => {
    const { store, applied } = await chartOnEngine((chart) => ({
      ...chart,
      kind: { type: "bar", direction: "column", grouping: "standard" },
    }));
    openDialog(store, { kind: "chartType" });
    const dialog = await screen.findByTestId("chart-type-dialog");
    expect(within(dialog).getByRole("option", { selected: true }).textContent).toBe("Column");
    expect(within(dialog).getByRole("radio", { checked: true }).getAttribute("data-preset")).toBe("colClustered");
    fireEvent.click(within(dialog).getByRole("option", { name: "Pie" }));
    expect(within(dialog).getByRole("radio", { checked: true }).getAttribute("data-preset")).toBe("pie");
    fireEvent.click(within(dialog).getByRole("button", { name: "OK" }));
    await waitFor(() => expect(applied().map((c) => c.type)).toEqual(["updateChart"]), slow);
    await waitFor(() => expect(chartNow()?.chart).toMatchObject({ kind: { type: "pie" }, varyColors: true }), slow);
  });
});

describe("the chart format pane", () => {
  it("commits a field on blur and on Enter, ignores text that is no number and removes the setting when cleared", async () => {
    const { store, applied } = await chartOnEngine();
    toggleChartPane(store, true);
    const pane = await screen.findByTestId("chart-format-pane");
    const width = within(pane).getByRole("textbox", { name: "Width (pt)" });
    fireEvent.change(width, { target: { value: "1,5" } });
    fireEvent.blur(width);
    await waitFor(() => expect(chartNow()?.chart.series[0]?.line?.width).toBe(19050), slow);
    expect((width as HTMLInputElement).value).toBe("1.5");
    const gap = within(pane).getByRole("textbox", { name: "Gap Width (%)" });
    fireEvent.change(gap, { target: { value: "abc" } });
    fireEvent.keyDown(gap, { key: "Enter" });
    fireEvent.change(gap, { target: { value: "640" } });
    fireEvent.keyDown(gap, { key: "Enter" });
    await waitFor(() => expect(chartNow()?.chart.gapWidth).toBe(500), slow);
    fireEvent.change(width, { target: { value: "" } });
    fireEvent.blur(width);
    await waitFor(() => expect(chartNow()?.chart.series[0]?.line).toBeUndefined(), slow);
    expect(applied().map((c) => c.type)).toEqual(["updateChart", "updateChart", "updateChart"]);
    fireEvent.click(within(pane).getByRole("button", { name: "Close" }));
    expect(store.getState().ui.chartPane).toBe(false);
  });

  // The width typed before the reply to the dash is in: the whole chart goes, so it is made from the
  // chart the dash left.
  it("keeps a dash chosen at once before a line width", async () => {
    const { store, applied } = await chartOnEngine();
    toggleChartPane(store, true);
    const pane = await screen.findByTestId("chart-format-pane");
    fireEvent.change(within(pane).getByRole("combobox", { name: "Dash type" }), { target: { value: "sysDot" } });
    const width = within(pane).getByRole("textbox", { name: "Width (pt)" });
    fireEvent.change(width, { target: { value: "2" } });
    fireEvent.keyDown(width, { key: "Enter" });
    await waitFor(() => expect(applied()).toHaveLength(2), slow);
    await waitFor(() => expect(chartNow()?.chart.series[0]?.line).toMatchObject({ dash: "sysDot", width: 25400 }), slow);
  });

  it.each([
    ["gapWidth", -5, 0],
    ["gapWidth", 640, 500],
    ["overlap", -120.4, -100],
    ["overlap", 33.6, 34],
    ["firstSliceAngle", -30, 330],
    ["firstSliceAngle", 725, 5],
    ["holeSize", 5, 10],
    ["holeSize", 95, 90],
  ] as const)("keeps %s of %d at %d", (setting, typed, kept) => {
    const chart: Chart = { kind: { type: "doughnut" }, series: [] };
    expect(setChartNumber(chart, setting, typed)[setting]).toBe(kept);
    expect(setChartNumber({ ...chart, [setting]: 7 }, setting, undefined)).not.toHaveProperty(setting);
  });
});

describe("the chart tabs", () => {
  const controls = [
    "Add Chart Element",
    "Quick Layout",
    "Change Colors",
    "Chart Styles",
    "Switch Row/Column",
    "Edit Data",
    "Change Chart Type",
    "Format pane",
    "Reset to Match Style",
  ];
  it("disable every control for a chart of a type the page cannot draw", async () => {
    await chartOnEngine((chart) => ({ ...chart, kind: { type: "unsupported", kind: "surface", xml: "<c:surfaceChart/>" } }), true);
    expect(controls.map((name) => screen.getByRole("button", { name }).hasAttribute("disabled"))).toEqual(controls.map(() => true));
    expect(screen.getByRole("combobox", { name: "Series" }).hasAttribute("disabled")).toBe(true);
  });

  it("offer every control for a bar chart, and the Change Colors item of its colour set is marked", async () => {
    await chartOnEngine((chart) => ({ ...chart, style: 2 }), true);
    expect(controls.filter((name) => screen.getByRole("button", { name }).hasAttribute("disabled"))).toEqual([]);
    fireEvent.click(screen.getByRole("button", { name: "Change Colors" }));
    expect(screen.getByRole("button", { name: "Colorful Palette 1", pressed: true })).toBeTruthy();
  });

  it("leave axes, gridlines and trendlines out of a pie's Add Chart Element menu and offer the pie's label positions", () => {
    const pie: Chart = { kind: { type: "pie" }, series: [], legend: { position: "bottom" } };
    const entries = addChartElementEntries(pie, translate, () => undefined);
    const headings = entries.flatMap((e) => ("separator" in e ? [e.label] : []));
    expect(headings).toEqual(["Chart Title", "Data Labels", "Legend"]);
    const checked = entries.flatMap((e) => ("checked" in e && e.checked ? [e.id] : []));
    expect(checked).toEqual(["title-none", "labels-none", "legend-bottom"]);
    expect(entries.flatMap((e) => ("id" in e && e.id.startsWith("labels-") ? [e.id] : []))).toEqual([
      "labels-none",
      "labels-bestFit",
      "labels-center",
      "labels-insideEnd",
      "labels-outsideEnd",
    ]);
  });
});
