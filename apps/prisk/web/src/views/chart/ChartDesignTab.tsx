// The Chart Design tab: chart elements, quick layouts, colours and styles, the data and the type
// of the one selected chart. Every change is a design operation sent through the store.
import { GalleryControl } from "../../chrome/controls/GalleryControl";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { ScaledChartSvg, type ChartRenderData } from "../../charts";
import {
  applyChartElement,
  applyChartStyle,
  applyColorSet,
  applyQuickLayout,
  chartColorSets,
  colorSetSwatches,
  currentColorSet,
  quickLayoutIds,
} from "../../charts/design";
import type { Chart } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { switchRowCol, updateChart } from "../../store/actions/charts";
import { openDialog } from "../../store/actions/view";
import { useEditorStore } from "../../store/useEditor";
import { AddChartElementMenu } from "./AddChartElementMenu";
import { chartIcon } from "./chartIcons";
import { useChartData, useSelectedChart } from "./useSelectedChart";

const styleNumbers = [1, 2, 3, 4, 5, 6, 7, 8];

function preview(chart: Chart, data: ChartRenderData) {
  return <ScaledChartSvg chart={chart} data={data} width={96} height={52} scale={3} />;
}

function Swatches({ id, label }: { readonly id: string; readonly label: string }) {
  return (
    <span className="flex w-full items-center gap-2 px-1">
      <span className="flex gap-0.5">
        {(colorSetSwatches(id) ?? []).map((color, i) => (
          <span key={i} className="inline-block h-3.5 w-3.5" style={{ background: color }} />
        ))}
      </span>
      <span className="truncate text-xs">{label}</span>
    </span>
  );
}

function ChartLayouts() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  const data = useChartData(selected);
  if (!selected || !data) return null;
  const chart = selected.chart.chart;
  const disabled = chart.kind.type === "unsupported";
  return (
    <>
      <AddChartElementMenu
        chart={chart}
        t={t}
        disabled={disabled}
        onApply={(op) => void updateChart(store, (c) => applyChartElement(c, op))}
      />
      <GalleryControl
        label={t("prisk.chart.quickLayout")}
        variant="dropdown"
        icon={chartIcon("layout")}
        disabled={disabled}
        columns={4}
        itemClassName="h-[68px] w-[100px]"
        items={quickLayoutIds.map((id) => ({
          id,
          label: t("prisk.chart.layoutN", { n: id }),
          preview: preview(applyQuickLayout(chart, id), data),
        }))}
        onSelect={(id) => void updateChart(store, (c) => applyQuickLayout(c, id))}
      />
    </>
  );
}

function ChartStyles() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  const data = useChartData(selected);
  if (!selected || !data) return null;
  const chart = selected.chart.chart;
  const disabled = chart.kind.type === "unsupported";
  const points = data.series[0]?.values.length ?? 0;
  return (
    <>
      <GalleryControl
        label={t("prisk.chart.changeColors")}
        variant="dropdown"
        icon={chartIcon("colors")}
        disabled={disabled}
        columns={1}
        hideLabels
        itemClassName="h-[28px] w-[320px]"
        selected={currentColorSet(chart) ?? null}
        items={chartColorSets.map((set) => ({ id: set.id, label: t(set.label), preview: <Swatches id={set.id} label={t(set.label)} /> }))}
        onSelect={(id) => void updateChart(store, (c) => applyColorSet(c, id, points))}
      />
      <GalleryControl
        label={t("prisk.chart.chartStyles")}
        variant="dropdown"
        icon={chartIcon("styles")}
        disabled={disabled}
        columns={4}
        itemClassName="h-[68px] w-[100px]"
        items={styleNumbers.map((n) => ({
          id: String(n),
          label: t("prisk.chart.styleN", { n }),
          preview: preview(applyChartStyle(chart, n), data),
        }))}
        onSelect={(id) => void updateChart(store, (c) => applyChartStyle(c, Number(id)))}
      />
    </>
  );
}

function DataButtons() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  if (!selected) return null;
  const disabled = selected.chart.chart.kind.type === "unsupported";
  return (
    <>
      <RibbonButton
        label={t("prisk.chart.switchRowCol")}
        icon={chartIcon("switch")}
        size="large"
        showLabel
        disabled={disabled}
        onClick={() => void switchRowCol(store)}
      />
      <RibbonButton
        label={t("prisk.chart.editData")}
        icon={chartIcon("data")}
        size="large"
        showLabel
        disabled={disabled}
        onClick={() => openDialog(store, { kind: "editData" })}
      />
    </>
  );
}

function TypeButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  if (!selected) return null;
  return (
    <RibbonButton
      label={t("prisk.chart.changeType")}
      icon={chartIcon("type")}
      size="large"
      showLabel
      disabled={selected.chart.chart.kind.type === "unsupported"}
      onClick={() => openDialog(store, { kind: "chartType" })}
    />
  );
}

/** The tab's groups; the tab is only built while exactly one chart is selected. */
export function chartDesignTab(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.chart.layouts"), items: <ChartLayouts /> },
    { label: t("prisk.chart.styles"), items: <ChartStyles /> },
    { label: t("prisk.chart.data"), items: <DataButtons /> },
    { label: t("prisk.chart.type"), items: <TypeButton /> },
  ];
}
