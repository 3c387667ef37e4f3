// "Add Chart Element": the chart's elements under their headings, each checked as the chart has it
// and applied through the store.
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { chartElementState, labelPositions, type ChartElementOp } from "../../charts/design";
import type { Chart, LegendPosition } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { chartIcon } from "./chartIcons";

const legendPositions: readonly LegendPosition[] = ["right", "top", "left", "bottom"];

/** The menu's entries for a chart; `apply` gets the operation of the chosen item. */
export function addChartElementEntries(chart: Chart, t: Translator, apply: (op: ChartElementOp) => void): MenuEntry[] {
  const state = chartElementState(chart);
  const round = chart.kind.type === "pie" || chart.kind.type === "doughnut";
  const item = (id: string, label: string, checked: boolean | undefined, op: ChartElementOp): MenuEntry => ({
    id,
    label,
    ...(checked === undefined ? {} : { checked }),
    onSelect: () => apply(op),
  });
  const heading = (key: string): MenuEntry => ({ separator: true, label: t(key) });
  const horizontal = t("prisk.chart.ae.primaryHorizontal");
  const vertical = t("prisk.chart.ae.primaryVertical");
  const entries: MenuEntry[] = [];
  if (!round) {
    entries.push(
      heading("prisk.chart.ae.axes"),
      item("axis-cat", horizontal, state.axes.cat, { el: "axis", axis: "cat", on: !state.axes.cat }),
      item("axis-val", vertical, state.axes.val, { el: "axis", axis: "val", on: !state.axes.val }),
      heading("prisk.chart.ae.axisTitles"),
      item("at-cat", horizontal, state.axisTitles.cat, { el: "axisTitle", axis: "cat", on: !state.axisTitles.cat }),
      item("at-val", vertical, state.axisTitles.val, { el: "axisTitle", axis: "val", on: !state.axisTitles.val }),
    );
  }
  entries.push(
    heading("prisk.chart.ae.chartTitle"),
    item("title-none", t("prisk.chart.none"), state.title === "none", { el: "chartTitle", mode: "none" }),
    item("title-above", t("prisk.chart.ae.aboveChart"), state.title === "above", { el: "chartTitle", mode: "above" }),
    item("title-overlay", t("prisk.chart.ae.overlay"), state.title === "overlay", { el: "chartTitle", mode: "overlay" }),
    heading("prisk.chart.ae.dataLabels"),
    item("labels-none", t("prisk.chart.none"), state.labels === "none", { el: "dataLabels", position: "none" }),
    ...labelPositions(chart.kind).map((p) =>
      item(`labels-${p}`, t(`prisk.chart.pos.${p}`), state.labels === p, { el: "dataLabels", position: p }),
    ),
  );
  if (!round) {
    entries.push(
      heading("prisk.chart.ae.gridlines"),
      item("grid-val", t("prisk.chart.ae.majorHorizontal"), state.grid.valMajor, {
        el: "gridlines",
        axis: "val",
        minor: false,
        on: !state.grid.valMajor,
      }),
      item("grid-cat", t("prisk.chart.ae.majorVertical"), state.grid.catMajor, {
        el: "gridlines",
        axis: "cat",
        minor: false,
        on: !state.grid.catMajor,
      }),
      item("grid-val-minor", t("prisk.chart.ae.minorHorizontal"), state.grid.valMinor, {
        el: "gridlines",
        axis: "val",
        minor: true,
        on: !state.grid.valMinor,
      }),
    );
  }
  entries.push(
    heading("prisk.chart.ae.legend"),
    item("legend-none", t("prisk.chart.none"), state.legend === "none", { el: "legend", position: "none" }),
    ...legendPositions.map((p) => item(`legend-${p}`, t(`prisk.chart.pos.${p}`), state.legend === p, { el: "legend", position: p })),
  );
  if (!round && chart.kind.type !== "combo") {
    entries.push(
      heading("prisk.chart.ae.trendline"),
      item("trend-none", t("prisk.chart.none"), !state.trendline, { el: "trendline", kind: "none" }),
      item("trend-linear", t("prisk.chart.trend.linear"), false, { el: "trendline", kind: "linear" }),
      item("trend-exp", t("prisk.chart.trend.exponential"), false, { el: "trendline", kind: "exponential" }),
      item("trend-avg", t("prisk.chart.trend.movingAverage"), false, { el: "trendline", kind: "movingAverage" }),
    );
  }
  return entries;
}

export interface AddChartElementMenuProps {
  readonly chart: Chart;
  readonly t: Translator;
  readonly disabled: boolean;
  readonly onApply: (op: ChartElementOp) => void;
}

export function AddChartElementMenu({ chart, t, disabled, onApply }: AddChartElementMenuProps) {
  return (
    <MenuButton
      label={t("prisk.chart.addElement")}
      icon={chartIcon("element")}
      size="large"
      disabled={disabled}
      menu={addChartElementEntries(chart, t, onApply)}
    />
  );
}
