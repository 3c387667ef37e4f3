// The Insert Table dialog: any number of rows and columns up to 75 each.
import { useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { insertTable } from "../../store/actions/tables";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "../dialogs/dialogProps";
import { DialogForm, NumberField } from "../dialogs/DialogForm";

/** A typed count rounded and brought into 1..75. */
export const tableCount = (n: number): number => Math.min(75, Math.max(1, Math.round(Number.isFinite(n) ? n : 1)));

export function InsertTableDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [cols, setCols] = useState(5);
  const [rows, setRows] = useState(2);
  return (
    <DialogForm
      title={t("prisk.table.insertTitle")}
      testId="insert-table-dialog"
      widthRem={18}
      onClose={onClose}
      onSubmit={() => void insertTable(store, tableCount(rows), tableCount(cols))}
    >
      <NumberField label={t("prisk.table.cols")} value={cols} step={1} min={1} onChange={setCols} />
      <NumberField label={t("prisk.table.rows")} value={rows} step={1} min={1} onChange={setRows} />
    </DialogForm>
  );
}
