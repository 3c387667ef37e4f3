// Snapping, the grid and the guides, from the presentation's view properties.
import { useState } from "react";
import { currentLocale } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { toggleGuides, updateView } from "../../store/actions/guides";
import type { EditorStore } from "../../store/EditorStore";
import { viewProps } from "../../store/queries";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";
import { Check, DialogForm, fieldClass, Heading } from "./DialogForm";
import { spacingChoices } from "./dialogValues";

interface GridValues {
  readonly snapToGrid: boolean;
  readonly gridSpacing: number;
  readonly showGrid: boolean;
  readonly showGuides: boolean;
  readonly snapToShapes: boolean;
}

/** Guides turned on go first, so that the centre pair they may add is in the view the values lay over. */
export async function applyGridValues(store: EditorStore, values: GridValues): Promise<void> {
  if (values.showGuides && !viewProps(store.getState()).showGuides) await toggleGuides(store, true);
  await updateView(store, values);
}

export function GridGuidesDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [start] = useState(() => {
    const v = viewProps(store.getState());
    return { values: v, ...spacingChoices(currentLocale(), v.gridSpacing) };
  });
  const [values, setValues] = useState<GridValues>(() => {
    const { snapToGrid, showGrid, showGuides, snapToShapes } = start.values;
    return { snapToGrid, gridSpacing: start.selected, showGrid, showGuides, snapToShapes };
  });
  const set = (change: Partial<GridValues>) => setValues((v) => ({ ...v, ...change }));
  return (
    <DialogForm
      title={t("prisk.gridDlg.title")}
      testId="grid-guides-dialog"
      widthRem={20}
      onClose={onClose}
      onSubmit={() => void applyGridValues(store, values)}
    >
      <Heading>{t("prisk.gridDlg.snap")}</Heading>
      <Check label={t("prisk.gridDlg.snapToGrid")} checked={values.snapToGrid} onChange={(snapToGrid) => set({ snapToGrid })} />
      <Heading>{t("prisk.gridDlg.grid")}</Heading>
      <label className="flex items-center justify-between gap-3 py-0.5">
        {t("prisk.gridDlg.spacing")}
        <select
          data-testid="grid-spacing"
          className={fieldClass}
          value={values.gridSpacing}
          onChange={(e) => set({ gridSpacing: Number(e.target.value) })}
        >
          {start.choices.map((c) => (
            <option key={c.value} value={c.value}>
              {c.label || t("prisk.gridDlg.custom")}
            </option>
          ))}
        </select>
      </label>
      <Check label={t("prisk.gridDlg.displayGrid")} checked={values.showGrid} onChange={(showGrid) => set({ showGrid })} />
      <Heading>{t("prisk.gridDlg.guides")}</Heading>
      <Check label={t("prisk.gridDlg.displayGuides")} checked={values.showGuides} onChange={(showGuides) => set({ showGuides })} />
      <Check label={t("prisk.gridDlg.smartGuides")} checked={values.snapToShapes} onChange={(snapToShapes) => set({ snapToShapes })} />
    </DialogForm>
  );
}
