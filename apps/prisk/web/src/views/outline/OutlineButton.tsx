// View's Outline View button: pressed while the outline view is shown outside master view.
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { setView } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";

export function OutlineButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const pressed = useEditor((s) => s.ui.view === "outline" && s.ui.masterView === undefined);
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  return (
    <RibbonButton
      label={t("prisk.view.outline")}
      showLabel
      pressed={pressed}
      disabled={!hasPres}
      onClick={() => setView(store, "outline")}
    />
  );
}
