// The Insert Chart and Change Chart Type dialogs: the type picker over a preview, OK inserting a
// chart of the chosen type or turning the selected chart into it.
import { useMemo, useState, type FormEvent } from "react";
import { ChartSvg, slideChartOptions, type ChartRenderOptions } from "../../charts";
import { chartSeriesOf } from "../../charts/data";
import {
  applyChartPresetToShape,
  chartGroupOf,
  chartPresets,
  matchChartPreset,
  type ChartPreset,
  type ChartTypeGroup,
} from "../../charts/design";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { themePalette } from "../../color/color";
import { currentLocale } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { changeChartType, insertChart } from "../../store/actions/charts";
import type { EditorState } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "../dialogs/dialogProps";
import { ChartTypePicker, SvgPicture } from "./ChartTypePicker";
import { OkCancel } from "./OkCancel";
import { insertPreviewSvg } from "./previewCharts";
import { useSelectedChart } from "./useSelectedChart";

const firstOf = (group: ChartTypeGroup): ChartPreset => chartPresets.find((p) => p.group === group) ?? (chartPresets[0] as ChartPreset);

type DeckTheme = NonNullable<EditorState["doc"]["pres"]>["theme"];

// The preview options stay one object while the theme and the language do, so the preview pictures
// written for them are reused by every opening of the dialog.
const previewOptionsByTheme = new WeakMap<object, { readonly locale: string; readonly options: ChartRenderOptions }>();
const noTheme = {};

function previewOptionsFor(theme: DeckTheme | undefined): ChartRenderOptions {
  const key = theme ?? noTheme;
  const locale = currentLocale();
  const known = previewOptionsByTheme.get(key);
  if (known?.locale === locale) return known.options;
  const options = slideChartOptions(themePalette(theme), { area: { fill: "#FFFFFF", border: "#D9D9D9" } });
  previewOptionsByTheme.set(key, { locale, options });
  return options;
}

function usePreviewOptions() {
  const theme = useEditor((s) => s.doc.pres?.theme);
  return previewOptionsFor(theme);
}

export function InsertChartDialog({ dialog, onClose, open = true }: DialogProps) {
  const store = useEditorStore();
  const t = useTranslate();
  const [group, setGroup] = useState<ChartTypeGroup>("column");
  const [preset, setPreset] = useState<ChartPreset>(firstOf("column"));
  // The dialog stays in the page between its openings (see DialogHost): each opening, a new
  // dialog object, starts again on the first column chart, before anything is shown or focused.
  const [opening, setOpening] = useState(dialog);
  if (opening !== dialog) {
    setOpening(dialog);
    if (group !== "column") setGroup("column");
    if (preset !== firstOf("column")) setPreset(firstOf("column"));
  }
  const options = usePreviewOptions();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onClose();
    void insertChart(store, preset.id);
  };
  return (
    <ModalDialog open={open} kept title={t("prisk.chart.insertTitle")} onClose={onClose}>
      <form data-testid="insert-chart-dialog" onSubmit={submit}>
        <ChartTypePicker
          group={group}
          preset={preset}
          preview={<SvgPicture svg={insertPreviewSvg(preset, options, 360, 220)} width={360} height={220} />}
          onGroupChange={setGroup}
          onPresetChange={setPreset}
        />
        <OkCancel onClose={onClose} />
      </form>
    </ModalDialog>
  );
}

export function ChangeChartTypeDialog({ onClose }: DialogProps) {
  const selected = useSelectedChart();
  return selected ? <ChangeChartType shape={selected.chart} onClose={onClose} /> : null;
}

function ChangeChartType({
  shape,
  onClose,
}: {
  readonly shape: NonNullable<ReturnType<typeof useSelectedChart>>["chart"];
  readonly onClose: () => void;
}) {
  const store = useEditorStore();
  const t = useTranslate();
  const [group, setGroup] = useState<ChartTypeGroup>(() => chartGroupOf(shape.chart));
  const [preset, setPreset] = useState<ChartPreset>(() => matchChartPreset(shape.chart) ?? firstOf(chartGroupOf(shape.chart)));
  const options = usePreviewOptions();
  const preview = useMemo(() => {
    const turned = applyChartPresetToShape(shape, preset);
    return { chart: turned.chart, data: chartSeriesOf(turned) };
  }, [shape, preset]);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onClose();
    void changeChartType(store, preset);
  };
  return (
    <ModalDialog open title={t("prisk.chart.changeType")} onClose={onClose}>
      <form data-testid="chart-type-dialog" onSubmit={submit}>
        <ChartTypePicker
          group={group}
          preset={preset}
          preview={<ChartSvg chart={preview.chart} data={preview.data} width={360} height={220} options={options} />}
          onGroupChange={setGroup}
          onPresetChange={setPreset}
        />
        <OkCancel onClose={onClose} />
      </form>
    </ModalDialog>
  );
}
