// Splitting the range's first cell into a grid of rows and columns. A merged cell splits only by
// divisors of its spans: any other grid shows the note and keeps OK off.
import { useState } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { defaultSplitGrid, splitGridCommand } from "../../store/commands/table";
import { cellRange, selectedTable, splitCellGrid } from "../../store/actions/tables";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "../dialogs/dialogProps";
import { DialogForm, NumberField } from "../dialogs/DialogForm";

const MAX_SPLIT = 50;
const splitCount = (n: number) => Math.min(MAX_SPLIT, Math.max(1, Math.round(n)));

export function SplitCellsDialog({ onClose }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const [start] = useState(() => {
    const state = store.getState();
    const selected = selectedTable(state);
    const range = cellRange(state);
    return selected && range ? { ...selected, row: range.r0, col: range.c0 } : undefined;
  });
  const [grid, setGrid] = useState(() => (start ? defaultSplitGrid(start.table, start.row, start.col) : { rows: 1, cols: 2 }));
  const rows = splitCount(grid.rows);
  const cols = splitCount(grid.cols);
  const possible = start !== undefined && splitGridCommand(start.shape, start.table, start.row, start.col, rows, cols) !== undefined;
  const limits = { min: 1, max: MAX_SPLIT, step: 1 };
  return (
    <DialogForm
      title={t("prisk.table.splitTitle")}
      widthRem={20}
      testId="split-cells-dialog"
      onClose={onClose}
      okDisabled={!possible}
      onSubmit={() => void splitCellGrid(store, rows, cols)}
    >
      <NumberField label={t("prisk.table.cols")} value={grid.cols} onChange={(n) => setGrid({ ...grid, cols: n })} {...limits} />
      <NumberField label={t("prisk.table.rows")} value={grid.rows} onChange={(n) => setGrid({ ...grid, rows: n })} {...limits} />
      {start && !possible ? (
        <p role="note" className="text-xs text-red-700 dark:text-red-400">
          {t("prisk.table.splitInvalid")}
        </p>
      ) : null}
    </DialogForm>
  );
}
