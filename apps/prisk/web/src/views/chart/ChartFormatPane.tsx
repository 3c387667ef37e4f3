// The chart format pane beside the canvas: the chart's options, the selected series, the axes and
// the data labels. Every change is a design operation sent through the store.
import type { ReactNode } from "react";
import { ColorPickerButton } from "../../chrome/controls/ColorPickerButton";
import {
  labelPositions,
  patchChartAxis,
  patchChartLabels,
  patchSeriesLine,
  patchSeriesMarker,
  seriesKind,
  setSeriesFill,
  setSeriesSecondary,
  setSeriesSmooth,
  setSeriesTrendline,
} from "../../charts/design";
import type { Chart, ChartAxis, ChartLineDash, LegendPosition, MarkerSymbol } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { chartSeriesIndex, updateChart } from "../../store/actions/charts";
import { toggleChartPane } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { PaneCheck, PaneControl, PaneNumberField, PaneSection, PaneSelect, PaneTextField } from "./PaneFields";
import { setChartMember, setChartNumber, setChartStyleNumber, setChartTitleText } from "./paneEdits";
import { useChartData, useSelectedChart } from "./useSelectedChart";
import { SidePane } from "../panes/SidePane";

const legendChoices = ["none", "right", "top", "left", "bottom", "topRight"] as const;
const dashes: readonly ChartLineDash[] = ["solid", "sysDot", "sysDash", "dash", "dashDot", "lgDash", "lgDashDot", "lgDashDotDot"];
const markers: readonly MarkerSymbol[] = ["auto", "none", "circle", "square", "diamond", "triangle", "x", "star", "plus", "dash", "dot"];
const blanks = ["gap", "zero", "span"] as const;
const blankKeys = { gap: "prisk.chart.blanksGap", zero: "prisk.chart.blanksZero", span: "prisk.chart.blanksSpan" } as const;
const emuPerPoint = 12700;

/** The pane, shown while it is on and one chart of a kind the page draws is selected. */
export function ChartFormatPane() {
  const open = useEditor((s) => s.ui.chartPane);
  const selected = useSelectedChart();
  if (!open || !selected || selected.chart.chart.kind.type === "unsupported") return null;
  return <Pane />;
}

function Pane() {
  const store = useEditorStore();
  const t = useTranslate();
  const selected = useSelectedChart();
  const data = useChartData(selected);
  const index = useEditor((s) => (selected ? chartSeriesIndex(s, selected.chart.chart) : 0));
  if (!selected || !data) return null;
  const chart = selected.chart.chart;
  const change = (edit: (c: Chart) => Chart) => void updateChart(store, edit);
  const series = chart.series[index];
  const kind = seriesKind(chart, series);
  const lines = kind?.type === "line" || kind?.type === "scatter";
  const round = kind?.type === "pie" || kind?.type === "doughnut";
  const chartRound = chart.kind.type === "pie" || chart.kind.type === "doughnut";
  const auto = t("prisk.chart.fp.auto");
  const ownTitle = chart.title?.text?.type === "literal" ? chart.title.text.text : undefined;
  const labels = chart.dataLabels ?? {};
  const positions = labelPositions(chart.kind);
  const label = (position: string) => t(`prisk.chart.pos.${position}`);

  const axisSection = (id: "val" | "cat"): ReactNode => {
    const axis: ChartAxis = (chart.axes ?? { cat: {}, val: { majorGridlines: true } })[id];
    const patch = (changes: Partial<Record<keyof ChartAxis, unknown>>) =>
      change((c) => patchChartAxis(c, id, changes as Partial<ChartAxis>));
    const value = id === "val";
    return (
      <PaneSection key={id} title={t(value ? "prisk.chart.fp.valueAxis" : "prisk.chart.fp.categoryAxis")}>
        {value ? (
          <>
            <PaneNumberField label={t("prisk.chart.fp.min")} value={axis.min} autoLabel={auto} onCommit={(v) => patch({ min: v })} />
            <PaneNumberField label={t("prisk.chart.fp.max")} value={axis.max} autoLabel={auto} onCommit={(v) => patch({ max: v })} />
            <PaneNumberField
              label={t("prisk.chart.fp.major")}
              value={axis.majorUnit}
              autoLabel={auto}
              onCommit={(v) => patch({ majorUnit: v })}
            />
            <PaneNumberField
              label={t("prisk.chart.fp.minor")}
              value={axis.minorUnit}
              autoLabel={auto}
              onCommit={(v) => patch({ minorUnit: v })}
            />
            <PaneTextField
              label={t("prisk.chart.fp.numberFormat")}
              value={axis.numberFormat ?? ""}
              placeholder={t("prisk.chart.fp.linked")}
              onCommit={(text) => patch({ numberFormat: text.trim() || undefined })}
            />
            <PaneCheck
              label={t("prisk.chart.fp.log")}
              checked={axis.logBase !== undefined}
              onChange={(on) => patch({ logBase: on ? 10 : undefined })}
            />
          </>
        ) : null}
        <PaneCheck
          label={t(value ? "prisk.chart.fp.reverseValues" : "prisk.chart.fp.reverseCategories")}
          checked={Boolean(axis.reverse)}
          onChange={(on) => patch({ reverse: on || undefined })}
        />
        <PaneCheck
          label={t("prisk.chart.ae.majorGridlines")}
          checked={Boolean(axis.majorGridlines)}
          onChange={(on) => patch({ majorGridlines: on || undefined })}
        />
        <PaneCheck
          label={t("prisk.chart.fp.hideAxis")}
          checked={Boolean(axis.delete)}
          onChange={(on) => patch({ delete: on || undefined })}
        />
      </PaneSection>
    );
  };

  return (
    <SidePane
      testId="chart-format-pane"
      label={t("prisk.chart.formatPane")}
      heading={t("prisk.chart.formatChart")}
      width="w-[18rem]"
      scrolls={true}
      onClose={() => toggleChartPane(store, false)}
    >
      <PaneSection title={t("prisk.chart.fp.chartOptions")}>
        <PaneTextField
          label={t("prisk.chart.ae.chartTitle")}
          value={ownTitle ?? data.title ?? ""}
          onCommit={(text) => change((c) => setChartTitleText(c, text))}
        />
        <PaneSelect<LegendPosition | "none">
          label={t("prisk.chart.fp.legendPosition")}
          value={chart.legend?.position ?? "none"}
          options={legendChoices.map((p) => [p, p === "none" ? t("prisk.chart.none") : label(p)] as const)}
          onChange={(p) => change((c) => setChartMember(c, "legend", p === "none" ? undefined : { ...c.legend, position: p }))}
        />
        <PaneControl label={t("prisk.chart.fp.style")}>
          {(id) => (
            <input
              id={id}
              type="number"
              min={1}
              max={48}
              value={chart.style ?? 2}
              onChange={(event) => {
                const value = event.target.valueAsNumber;
                change((c) => setChartStyleNumber(c, value));
              }}
              className="w-full rounded border border-ui-border bg-ui-bg px-1.5 py-0.5 text-xs"
            />
          )}
        </PaneControl>
        <PaneSelect
          label={t("prisk.chart.showEmptyAs")}
          value={chart.displayBlanksAs ?? "gap"}
          options={blanks.map((b) => [b, t(blankKeys[b])] as const)}
          onChange={(b) => change((c) => setChartMember(c, "displayBlanksAs", b === "gap" ? undefined : b))}
        />
      </PaneSection>
      {series ? (
        <PaneSection title={t("prisk.chart.seriesX", { name: data.series[index]?.name ?? "" })}>
          <PaneControl label={t("prisk.chart.fp.fill")}>
            {() => (
              <ColorPickerButton
                label={t("prisk.chart.fp.fill")}
                kind="fill"
                value={series.fill?.type === "solid" ? series.fill.color : null}
                onSelect={(color) => change((c) => setSeriesFill(c, index, color))}
              />
            )}
          </PaneControl>
          <PaneControl label={t("prisk.chart.fp.lineColor")}>
            {() => (
              <ColorPickerButton
                label={t("prisk.chart.fp.lineColor")}
                kind="text"
                value={series.line?.color ?? null}
                onSelect={(color) => change((c) => patchSeriesLine(c, index, color ? { color } : { none: true }))}
              />
            )}
          </PaneControl>
          <PaneNumberField
            label={t("prisk.chart.fp.width")}
            value={series.line?.width === undefined ? undefined : series.line.width / emuPerPoint}
            autoLabel={auto}
            onCommit={(pt) =>
              change((c) => patchSeriesLine(c, index, { width: pt === undefined ? undefined : Math.round(pt * emuPerPoint) }))
            }
          />
          <PaneSelect
            label={t("prisk.chart.fp.dash")}
            value={series.line?.dash ?? "solid"}
            options={dashes.map((d) => [d, t(`prisk.chart.dash.${d}`)] as const)}
            onChange={(dash) => change((c) => patchSeriesLine(c, index, { dash }))}
          />
          {lines ? (
            <>
              <PaneSelect
                label={t("prisk.chart.fp.marker")}
                value={series.marker?.symbol ?? "auto"}
                options={markers.map((m) => [m, t(`prisk.chart.marker.${m}`)] as const)}
                onChange={(symbol) => change((c) => patchSeriesMarker(c, index, { symbol }))}
              />
              <PaneCheck
                label={t("prisk.chart.fp.smooth")}
                checked={Boolean(series.smooth)}
                onChange={(on) => change((c) => setSeriesSmooth(c, index, on))}
              />
            </>
          ) : null}
          {chart.kind.type === "combo" ? (
            <PaneCheck
              label={t("prisk.chart.fp.secondary")}
              checked={series.axis === "secondary"}
              onChange={(on) => change((c) => setSeriesSecondary(c, index, on))}
            />
          ) : null}
          {kind?.type === "bar" ? (
            <>
              <PaneNumberField
                label={t("prisk.chart.fp.gapWidth")}
                value={chart.gapWidth}
                autoLabel={auto}
                onCommit={(v) => change((c) => setChartNumber(c, "gapWidth", v))}
              />
              <PaneNumberField
                label={t("prisk.chart.fp.overlap")}
                value={chart.overlap}
                autoLabel={auto}
                onCommit={(v) => change((c) => setChartNumber(c, "overlap", v))}
              />
            </>
          ) : null}
          {round ? (
            <PaneNumberField
              label={t("prisk.chart.fp.firstSlice")}
              value={chart.firstSliceAngle}
              autoLabel={auto}
              onCommit={(v) => change((c) => setChartNumber(c, "firstSliceAngle", v))}
            />
          ) : null}
          {kind?.type === "doughnut" ? (
            <PaneNumberField
              label={t("prisk.chart.fp.holeSize")}
              value={chart.holeSize}
              autoLabel={auto}
              onCommit={(v) => change((c) => setChartNumber(c, "holeSize", v))}
            />
          ) : null}
          {round ? (
            <PaneCheck
              label={t("prisk.chart.fp.varyColors")}
              checked={Boolean(chart.varyColors)}
              onChange={(on) => change((c) => setChartMember(c, "varyColors", on || undefined))}
            />
          ) : (
            <PaneCheck
              label={t("prisk.chart.ae.trendline")}
              checked={series.trendline !== undefined}
              onChange={(on) => change((c) => setSeriesTrendline(c, index, on ? { kind: { type: "linear" } } : undefined))}
            />
          )}
        </PaneSection>
      ) : null}
      {round ? null : [axisSection("val"), axisSection("cat")]}
      <PaneSection title={t("prisk.chart.ae.dataLabels")}>
        <PaneCheck
          label={t("prisk.chart.fp.value")}
          checked={Boolean(labels.showValue)}
          onChange={(on) => change((c) => patchChartLabels(c, { showValue: on || undefined }))}
        />
        {chartRound ? (
          <PaneCheck
            label={t("prisk.chart.fp.percentage")}
            checked={Boolean(labels.showPercent)}
            onChange={(on) => change((c) => patchChartLabels(c, { showPercent: on || undefined }))}
          />
        ) : null}
        <PaneCheck
          label={t("prisk.chart.fp.categoryName")}
          checked={Boolean(labels.showCategory)}
          onChange={(on) => change((c) => patchChartLabels(c, { showCategory: on || undefined }))}
        />
        <PaneCheck
          label={t("prisk.chart.fp.seriesName")}
          checked={Boolean(labels.showSeries)}
          onChange={(on) => change((c) => patchChartLabels(c, { showSeries: on || undefined }))}
        />
        <PaneSelect
          label={t("prisk.chart.fp.labelPosition")}
          value={labels.position ?? positions[0] ?? "center"}
          options={positions.map((p) => [p, label(p)] as const)}
          onChange={(position) => change((c) => patchChartLabels(c, { position }))}
        />
      </PaneSection>
    </SidePane>
  );
}
