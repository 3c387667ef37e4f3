// The chart's Format tab: which series the tab and the pane work on, the pane itself, and the
// series' fill and outline.
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { patchSeriesLine, resetSeriesFormat, setSeriesFill } from "../../charts/design";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { chartSeriesIndex, selectChartSeries, updateChart } from "../../store/actions/charts";
import { toggleChartPane } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { chartIcon } from "./chartIcons";
import { useChartData, useSelectedChart } from "./useSelectedChart";

function useSeriesIndex(): number | undefined {
  const selected = useSelectedChart();
  return useEditor((s) => (selected ? chartSeriesIndex(s, selected.chart.chart) : undefined));
}

function CurrentSelection() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  const data = useChartData(selected);
  const index = useSeriesIndex() ?? 0;
  const paneOpen = useEditor((s) => s.ui.chartPane);
  if (!selected || !data) return null;
  const chart = selected.chart.chart;
  const disabled = chart.kind.type === "unsupported";
  const none = chart.series.length === 0;
  return (
    <>
      <select
        aria-label={t("prisk.chart.series")}
        title={t("prisk.chart.series")}
        className="h-6 w-[11rem] rounded border border-ui-border bg-ui-bg px-1 text-xs"
        disabled={disabled || none}
        value={none ? "" : String(index)}
        onChange={(event) => selectChartSeries(store, Number(event.target.value))}
      >
        {chart.series.map((_, i) => (
          <option key={i} value={String(i)}>
            {t("prisk.chart.seriesX", { name: data.series[i]?.name ?? "" })}
          </option>
        ))}
      </select>
      <RibbonButton
        label={t("prisk.chart.formatPane")}
        icon={chartIcon("pane")}
        showLabel
        pressed={paneOpen}
        disabled={disabled}
        onClick={() => toggleChartPane(store)}
      />
      <RibbonButton
        label={t("prisk.chart.resetStyle")}
        icon={chartIcon("reset")}
        showLabel
        disabled={disabled || none}
        onClick={() => void updateChart(store, (c) => resetSeriesFormat(c, index))}
      />
    </>
  );
}

function SeriesColors() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  const index = useSeriesIndex() ?? 0;
  if (!selected) return null;
  const chart = selected.chart.chart;
  const disabled = chart.kind.type === "unsupported" || chart.series.length === 0;
  const series = chart.series[index];
  const fill = series?.fill?.type === "solid" ? series.fill.color : null;
  return (
    <ButtonRow>
      <ColorPickerButton
        label={t("prisk.chart.shapeFill")}
        kind="fill"
        value={fill}
        disabled={disabled}
        onSelect={(color) => void updateChart(store, (c) => setSeriesFill(c, index, color))}
      />
      <ColorPickerButton
        label={t("prisk.chart.shapeOutline")}
        kind="text"
        value={series?.line?.color ?? null}
        disabled={disabled}
        onSelect={(color) => void updateChart(store, (c) => patchSeriesLine(c, index, color ? { color } : { none: true }))}
      />
    </ButtonRow>
  );
}

/** The tab's groups; the tab is only built while exactly one chart is selected. */
export function chartFormatTab(t: Translator): RibbonGroup[] {
  return [
    { label: t("prisk.chart.currentSelection"), items: <CurrentSelection /> },
    { label: t("prisk.chart.shapeStyles"), items: <SeriesColors /> },
  ];
}
