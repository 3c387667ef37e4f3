// The Insert tab's Chart button: it opens the Insert Chart dialog.
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { openDialog } from "../../store/actions/view";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { chartIcon } from "./chartIcons";

export function InsertChartButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const enabled = useEditor((s) => currentSlide(s) !== undefined && s.ui.masterView === undefined);
  return (
    <RibbonButton
      label={t("prisk.chart.insert")}
      tooltip={t("prisk.chart.insertTip")}
      icon={chartIcon("chart")}
      size="large"
      showLabel
      disabled={!enabled}
      onClick={() => openDialog(store, { kind: "insertChart" })}
    />
  );
}
