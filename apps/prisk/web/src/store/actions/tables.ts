// Tables: inserting one, the cell selection, editing a cell's text and moving between cells, and the
// table tabs' actions on the selected table and its current range of cells.
import type { Alignment, Color, Line, NodeId, PriskCommand, Table, TableLook } from "../../model";
import { wrapCommands } from "../../model";
import {
  type BorderPreset,
  type CellDirection,
  type CellRange,
  type Insets,
  type Pen,
  alignmentCommands,
  anchorOf,
  borderPresetCommands,
  cellPropsCommand,
  clearTableCommand,
  deleteColsCommand,
  deleteRowsCommand,
  distributeTrack,
  expandRange,
  insertColsCommand,
  insertRowsCommand,
  insertTableCommand,
  mergeCommand,
  nextCellOf,
  normalizeRange,
  penLine,
  resizeColumn,
  resizeRow,
  splitCommand,
  splitGridCommand,
  tableLookCommand,
  tableStyleCommand,
} from "../commands/table";
import { defaultBody, editableText } from "../commands/text";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { foundShape, selectedShapes } from "../queries";
import { sameJson } from "../sameJson";
import { run, runBuilt, runSelecting } from "./editing";
import { commitEdit, endSession } from "./text";

/** The one selected shape when it is a table. */
export function selectedTable(state: EditorState): { readonly shape: NodeId; readonly table: Table } | undefined {
  const shapes = selectedShapes(state);
  const [one] = shapes;
  return shapes.length === 1 && one?.kind.kind === "table" ? { shape: one.id, table: one.kind.value } : undefined;
}

/** The cell selection of the selected table, else the edited cell with its spans, else the whole table. */
export function cellRange(state: EditorState): CellRange | undefined {
  const selected = selectedTable(state);
  if (!selected) return undefined;
  const { shape, table } = selected;
  const { cellSel, editing } = state.ui;
  if (cellSel?.shape === shape) return cellSel.range;
  if (editing?.shape === shape && editing.cell) {
    const { row, col } = editing.cell;
    const cell = table.cells[row]?.[col];
    return { r0: row, c0: col, r1: row + Math.max(1, cell?.rowSpan ?? 1) - 1, c1: col + Math.max(1, cell?.colSpan ?? 1) - 1 };
  }
  return { r0: 0, c0: 0, r1: table.rows.length - 1, c1: table.cols.length - 1 };
}

/** Ends any text edit, then sends what `build` makes of the selected table and its range. */
async function onRange(
  store: EditorStore,
  build: (shape: NodeId, table: Table, range: CellRange) => PriskCommand | readonly PriskCommand[] | undefined,
): Promise<boolean> {
  if (!selectedTable(store.getState())) return false;
  await commitEdit(store);
  // Built from the table as the requests before this one left it: a weight typed right after a
  // dash was chosen keeps the dash.
  const done = await runBuilt(store, () => {
    const state = store.getState();
    const selected = selectedTable(state);
    const range = cellRange(state);
    if (!selected || !range) return undefined;
    const built = build(selected.shape, selected.table, range);
    return Array.isArray(built) ? wrapCommands(built) : (built as PriskCommand | undefined);
  });
  return done !== undefined;
}

export async function insertTable(store: EditorStore, rows: number, cols: number): Promise<void> {
  const slide = store.getState().ui.current;
  if (slide === undefined || rows < 1 || cols < 1) return;
  await commitEdit(store);
  const newId = store.nextTempId();
  store.set({ ui: { drawMode: undefined, cellSel: undefined } });
  await runSelecting(store, [newId], insertTableCommand(slide, Math.round(rows), Math.round(cols), newId));
}

export const insertRows = (store: EditorStore, below: boolean) => onRange(store, (s, t, r) => insertRowsCommand(s, t, r, below));
export const insertCols = (store: EditorStore, right: boolean) => onRange(store, (s, t, r) => insertColsCommand(s, t, r, right));
export const deleteRows = (store: EditorStore) => onRange(store, deleteRowsCommand);
export const deleteCols = (store: EditorStore) => onRange(store, deleteColsCommand);

/** Deletes the selected table; a cell's unsent text goes with it. */
export async function deleteTable(store: EditorStore): Promise<void> {
  const selected = selectedTable(store.getState());
  if (!selected) return;
  store.set({ ui: { editing: undefined, cellSel: undefined } });
  await run(store, { type: "deleteShapes", ids: [selected.shape] });
}

/** Merges the range; the selection becomes the merged region. */
export async function mergeCells(store: EditorStore): Promise<void> {
  let merged: { shape: NodeId; range: CellRange } | undefined;
  const done = await onRange(store, (shape, table, range) => {
    merged = { shape, range: expandRange(table, range) };
    return mergeCommand(shape, table, range);
  });
  if (done && merged) store.set({ ui: { cellSel: merged } });
}

export const splitCell = (store: EditorStore) => onRange(store, (s, t, r) => splitCommand(s, t, r.r0, r.c0));
export const splitCellGrid = (store: EditorStore, rows: number, cols: number) =>
  onRange(store, (s, t, r) => splitGridCommand(s, t, r.r0, r.c0, rows, cols));

/** A patch of the range's cells; a function makes it from the table and range as they are when it is sent. */
export const setCellProps = (
  store: EditorStore,
  patch: Record<string, unknown> | ((table: Table, range: CellRange) => Record<string, unknown>),
) => onRange(store, (s, t, r) => cellPropsCommand(s, r, typeof patch === "function" ? patch(t, r) : patch));
/** A colour fills the cells; null removes their own fill so that the style's shows again. */
export const setCellShading = (store: EditorStore, color: Color | null) =>
  setCellProps(store, { fill: color ? { kind: "solid", value: color } : null });
export const setCellVert = (store: EditorStore, vert: string) => setCellProps(store, { vert });
export const setCellAnchor = (store: EditorStore, anchor: "top" | "middle" | "bottom") => setCellProps(store, { anchor });
export const setCellMargins = (store: EditorStore, margins: Insets) => setCellProps(store, { margins });

/**
 * Draws the preset's sides with a line of its own, such as one without a fill that hides the
 * style's; a function makes the line from the table and range as they are when it is sent.
 */
export const setCellBorderLine = (store: EditorStore, which: BorderPreset, line: Line | ((table: Table, range: CellRange) => Line)) =>
  onRange(store, (s, t, r) => borderPresetCommands(s, r, which, typeof line === "function" ? line(t, r) : line));
export const setCellBorders = (store: EditorStore, which: BorderPreset, pen?: Pen) =>
  setCellBorderLine(store, which, penLine(pen ?? store.getState().ui.pen));
export const setCellAlignment = (store: EditorStore, alignment: Alignment) =>
  onRange(store, (s, t, r) => alignmentCommands(s, t, r, alignment));
export const distributeTable = (store: EditorStore, axis: "rows" | "cols") => onRange(store, (s, t, r) => distributeTrack(s, t, r, axis));

export function setPen(store: EditorStore, patch: Partial<Pen>): void {
  store.set({ ui: { pen: { ...store.getState().ui.pen, ...patch } } });
}

/** Shows the selected table in another style without sending anything; null ends the preview. */
export function previewTableStyle(store: EditorStore, styleId: string | null): void {
  store.set({ ui: { tablePreview: styleId ?? undefined } });
}

export async function setTableStyle(store: EditorStore, styleId: string): Promise<void> {
  previewTableStyle(store, null);
  await onRange(store, (s, t) => tableStyleCommand(s, t, styleId));
}

export const clearTable = (store: EditorStore) => onRange(store, clearTableCommand);
export const setTableLook = (store: EditorStore, flag: keyof TableLook, on: boolean) =>
  onRange(store, (s, t) => tableLookCommand(s, t, flag, on));

/** A column edge ("cols") or a row's bottom edge moved by delta EMU. */
export async function resizeTrack(store: EditorStore, id: NodeId, axis: "cols" | "rows", index: number, delta: number): Promise<void> {
  const shape = foundShape(store.getState(), id)?.shape;
  if (shape?.kind.kind !== "table") return;
  const table = shape.kind.value;
  await run(store, axis === "cols" ? resizeColumn(id, table, index, delta) : resizeRow(id, table, index, delta));
}

/** Selects cells of a table (the table alone becomes the selection); no range clears the cell selection. */
export function selectCells(store: EditorStore, id: NodeId, range: CellRange | undefined): void {
  const { ui } = store.getState();
  if (ui.editing) void commitEdit(store);
  const alone = ui.selection.length === 1 && ui.selection[0] === id;
  const cellSel = range ? { shape: id, range: normalizeRange(range.r0, range.c0, range.r1, range.c1) } : undefined;
  store.set({ ui: { ...(alone ? {} : { selection: [id] }), cellSel } });
}

export type CaretPlace = "start" | "end" | "all";

/** Edits the text of the cell (or of the merged region over it), with the caret placed as asked. */
export function startCellEdit(store: EditorStore, id: NodeId, row: number, col: number, where: CaretPlace = "end"): void {
  const state = store.getState();
  const found = foundShape(state, id);
  if (found?.shape.kind.kind !== "table") return;
  const table = found.shape.kind.value;
  const [r, c] = anchorOf(table, row, col);
  const cell = table.cells[r]?.[c];
  if (!cell) return;
  const old = state.ui.editing;
  if (old && (old.shape !== id || old.cell?.row !== r || old.cell.col !== c)) void commitEdit(store);
  const text = editableText(cell.text ?? defaultBody("top"));
  const start = where === "end" ? text.length : 0;
  const end = where === "start" ? 0 : text.length;
  const range = { r0: r, c0: c, r1: r + Math.max(1, cell.rowSpan ?? 1) - 1, c1: c + Math.max(1, cell.colSpan ?? 1) - 1 };
  store.set({
    ui: { editing: { shape: id, cell: { row: r, col: c }, text, start, end }, selection: [found.top.id], cellSel: { shape: id, range } },
  });
}

/** Ends the cell's edit and edits the cell in that direction; after the last cell a new row's first. */
export async function moveCellEdit(store: EditorStore, direction: CellDirection): Promise<void> {
  const session = store.getState().ui.editing;
  if (!session?.cell) return;
  const found = foundShape(store.getState(), session.shape);
  if (found?.shape.kind.kind !== "table") return;
  const table = found.shape.kind.value;
  const target = nextCellOf(table, session.cell.row, session.cell.col, direction);
  if (!target) return;
  const rows = table.rows.length;
  if (target === "insertRow") {
    await endSession(store, session, [{ type: "insertTableRow", shape: session.shape, index: rows }]);
    if (store.getState().ui.editing) return;
    const now = foundShape(store.getState(), session.shape)?.shape;
    if (now?.kind.kind === "table" && now.kind.value.rows.length > rows) startCellEdit(store, session.shape, rows, 0, "end");
    return;
  }
  // The caret moves at once; the text left behind is sent once the requests before it are answered.
  // When the engine refuses it, the caret comes back to it, unless something was done since.
  const { cellSel } = store.getState().ui;
  const ended = endSession(store, session);
  const where: CaretPlace = direction === "next" || direction === "prev" ? "all" : direction === "right" ? "start" : "end";
  startCellEdit(store, session.shape, target[0], target[1], where);
  const moved = store.getState().ui.editing;
  if (!(await ended) && sameJson(store.getState().ui.editing, moved) && foundShape(store.getState(), session.shape)) {
    store.set({ ui: { editing: session, cellSel } });
  }
}
