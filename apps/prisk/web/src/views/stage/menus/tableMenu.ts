// The menu of a table's cells on the stage: rows and columns in and out, merging and splitting,
// and the format dialog. Every item needs one selected table.
import type { ContextMenuEntry } from "../../../chrome/controls/ContextMenu";
import { anchorOf, anchorsIn, expandRange } from "../../../store/commands/table";
import {
  cellRange,
  deleteCols,
  deleteRows,
  deleteTable,
  insertCols,
  insertRows,
  mergeCells,
  selectedTable,
  splitCell,
} from "../../../store/actions/tables";
import { openDialog } from "../../../store/actions/view";
import type { EditorState } from "../../../store/EditorState";
import { item, separator, type MenuEnv } from "./menuEnv";

/** The selected table's cells that a user picked: the cell selection or the edited cell. */
function pickedRange(state: EditorState) {
  const selected = selectedTable(state);
  if (!selected) return undefined;
  const { cellSel, editing } = state.ui;
  const picked = cellSel?.shape === selected.shape || (editing?.shape === selected.shape && editing.cell !== undefined);
  const range = picked ? cellRange(state) : undefined;
  return range ? { ...selected, range } : undefined;
}

export function tableMenu(state: EditorState, { t, store }: MenuEnv): ContextMenuEntry[] {
  const noTable = selectedTable(state) === undefined;
  const picked = pickedRange(state);
  const many = picked ? anchorsIn(picked.table, expandRange(picked.table, picked.range)).length > 1 : false;
  const first = picked ? anchorOf(picked.table, picked.range.r0, picked.range.c0) : undefined;
  const firstCell = picked && first ? picked.table.cells[first[0]]?.[first[1]] : undefined;
  const merged = (firstCell?.rowSpan ?? 1) > 1 || (firstCell?.colSpan ?? 1) > 1;
  const needsTable = { disabled: noTable };
  return [
    item("insertAbove", t("prisk.table.insertAbove"), () => insertRows(store, false), needsTable),
    item("insertBelow", t("prisk.table.insertBelow"), () => insertRows(store, true), needsTable),
    item("insertLeft", t("prisk.table.insertLeft"), () => insertCols(store, false), needsTable),
    item("insertRight", t("prisk.table.insertRight"), () => insertCols(store, true), needsTable),
    separator,
    item("deleteRows", t("prisk.table.deleteRows"), () => deleteRows(store), needsTable),
    item("deleteCols", t("prisk.table.deleteCols"), () => deleteCols(store), needsTable),
    item("deleteTable", t("prisk.table.deleteTable"), () => deleteTable(store), needsTable),
    separator,
    item("merge", t("prisk.table.merge"), () => mergeCells(store), { disabled: !many }),
    item("split", t("prisk.table.split"), () => splitCell(store), { disabled: !merged }),
    item("splitDots", t("prisk.table.splitDots"), () => openDialog(store, { kind: "splitCells" }), { disabled: !picked }),
    separator,
    item("formatShape", t("prisk.formatShapeDots"), () => openDialog(store, { kind: "format" }), needsTable),
  ];
}
