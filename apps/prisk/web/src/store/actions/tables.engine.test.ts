// The store's table actions against the real engine: the requests each sends, and what the
// selection and the cell session become.
import { afterEach, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import type { EditorStore } from "../EditorStore";
import { select } from "./selection";
import { applyRunPatch, commitEdit, updateEdit } from "./text";
import {
  cellRange,
  deleteRows,
  insertTable,
  mergeCells,
  moveCellEdit,
  previewTableStyle,
  resizeTrack,
  selectCells,
  selectedTable,
  setTableStyle,
  startCellEdit,
} from "./tables";

// One slide with a 3 × 4 table: a 2 × 2 region at (0, 1) and, on the right, two columns narrower
// together than twice the narrowest a drag leaves.
const TABLE = 120;

let opened: StoreOnEngine | undefined;
afterEach(async () => {
  await opened?.close();
  opened = undefined;
});

async function on(selection: readonly number[] = [TABLE]): Promise<StoreOnEngine> {
  opened = await storeOnEngine("tables.json");
  select(opened.store, selection);
  return opened;
}

const tableNow = (store: EditorStore) => {
  const found = selectedTable(store.getState());
  if (!found) throw new Error("no table selected");
  return found.table;
};

describe("the store's table actions on the engine", () => {
  it("inserts a table selected under its real id, with the drawing tool cleared", async () => {
    const { store, applied } = await on([]);
    store.set({ ui: { drawMode: "rect" } });
    await insertTable(store, 2, 3);
    expect(applied()).toEqual([{ type: "insertTable", slide: 1, rows: 2, cols: 3, newId: expect.any(Number) as unknown }]);
    const table = tableNow(store);
    expect([table.rows.length, table.cols.length]).toEqual([2, 3]);
    expect(store.getState().ui.selection[0]).toBeGreaterThan(0);
    expect(store.getState().ui.drawMode).toBeUndefined();
  });

  it("merges two cells of which one lies in a merged region as the whole region, and selects it", async () => {
    const { store, applied } = await on();
    selectCells(store, TABLE, { r0: 1, c0: 2, r1: 1, c1: 3 });
    await mergeCells(store);
    expect(applied()).toEqual([{ type: "mergeTableCells", shape: TABLE, row: 0, col: 1, rowSpan: 2, colSpan: 3 }]);
    expect(store.getState().ui.cellSel).toEqual({ shape: TABLE, range: { r0: 0, c0: 1, r1: 1, c1: 3 } });
    expect(tableNow(store).cells[0]?.[1]).toMatchObject({ rowSpan: 2, colSpan: 3 });
  });

  it("sends the cell's text with Tab and edits the next cell with its text selected", async () => {
    const { store, applied } = await on();
    startCellEdit(store, TABLE, 0, 0);
    updateEdit(store, "Items", 5, 5);
    await moveCellEdit(store, "next");
    expect(applied()).toMatchObject([{ type: "setTableCellText", shape: TABLE, row: 0, col: 0 }]);
    expect(store.getState().ui.editing).toMatchObject({ shape: TABLE, cell: { row: 0, col: 1 }, text: "Merged", start: 0, end: 6 });
  });

  it("adds a row with Tab in the last cell and edits its first cell, the caret at its end", async () => {
    const { store, applied } = await on();
    startCellEdit(store, TABLE, 2, 3);
    updateEdit(store, "22", 2, 2);
    await moveCellEdit(store, "next");
    expect(applied()).toMatchObject([
      {
        type: "compound",
        commands: [
          { type: "setTableCellText", row: 2, col: 3 },
          { type: "insertTableRow", shape: TABLE, index: 3 },
        ],
      },
    ]);
    expect(tableNow(store).rows).toHaveLength(4);
    const editing = store.getState().ui.editing;
    expect(editing).toMatchObject({ shape: TABLE, cell: { row: 3, col: 0 } });
    expect(editing?.start).toBe(editing?.text.length);
  });

  it("keeps the bold set in a cell while its typed text is still edited, and sends nothing more on leaving", async () => {
    const { store, applied } = await on();
    startCellEdit(store, TABLE, 0, 0);
    updateEdit(store, "Items", 5, 5);
    await applyRunPatch(store, { bold: true });
    await commitEdit(store);
    expect(applied().map((c) => c.type)).toEqual(["setTableCellText"]);
    expect(tableNow(store).cells[0]?.[0]?.text?.paragraphs[0]?.runs).toEqual([{ text: "Items", props: { bold: true } }]);
  });

  // Bold asked and the cell left at once, before the bold's request is built or answered.
  it.each([
    { leave: "Tab", row: 0, col: 0, typed: undefined, text: "Item" },
    { leave: "Tab", row: 0, col: 0, typed: "Items", text: "Items" },
    { leave: "Shift+Tab", row: 0, col: 3, typed: "Qs", text: "Qs" },
    { leave: "Tab in the last cell", row: 2, col: 3, typed: "22", text: "22" },
    { leave: "Enter", row: 0, col: 0, typed: "Items", text: "Items" },
  ])("keeps the bold set just before leaving a cell by $leave, typed text $typed", async ({ leave, row, col, typed, text }) => {
    const { store } = await on();
    startCellEdit(store, TABLE, row, col);
    if (typed) updateEdit(store, typed, typed.length, typed.length);
    const bold = applyRunPatch(store, (run) => ({ bold: !run.bold }));
    const left = leave === "Enter" ? commitEdit(store) : moveCellEdit(store, leave === "Shift+Tab" ? "prev" : "next");
    await Promise.all([bold, left]);
    expect(tableNow(store).cells[row]?.[col]?.text?.paragraphs[0]?.runs).toEqual([{ text, props: { bold: true } }]);
  });

  it("keeps the letters typed after the bold was asked when the cell is left before its answer", async () => {
    const { store } = await on();
    startCellEdit(store, TABLE, 0, 0);
    updateEdit(store, "Items", 5, 5);
    const bold = applyRunPatch(store, { bold: true });
    updateEdit(store, "Items!", 6, 6);
    const left = moveCellEdit(store, "next");
    await Promise.all([bold, left]);
    const runs = tableNow(store).cells[0]?.[0]?.text?.paragraphs[0]?.runs ?? [];
    expect(runs.map((r) => r.text).join("")).toBe("Items!");
    expect(runs[0]?.props).toEqual({ bold: true });
  });

  it("moves on with Tab pressed while a bold holding the typed text is on its way, sending nothing more", async () => {
    const { store, applied } = await on();
    startCellEdit(store, TABLE, 0, 0);
    updateEdit(store, "Items", 5, 5);
    const bold = applyRunPatch(store, { bold: true });
    // The bold's request leaves before Tab; its answer (over the relay) comes after.
    while (applied().length === 0) await Promise.resolve();
    await Promise.all([bold, moveCellEdit(store, "next")]);
    expect(applied().map((c) => c.type)).toEqual(["setTableCellText"]);
    expect(tableNow(store).cells[0]?.[0]?.text?.paragraphs[0]?.runs).toEqual([{ text: "Items", props: { bold: true } }]);
    expect(store.getState().ui.editing).toMatchObject({ cell: { row: 0, col: 1 } });
  });

  it("moves the caret on Tab at once, and back with Shift+Tab to the cell showing the text sent from it", async () => {
    const { store, applied } = await on();
    startCellEdit(store, TABLE, 0, 0);
    updateEdit(store, "Items", 5, 5);
    const tab = moveCellEdit(store, "next");
    expect(store.getState().ui.editing).toMatchObject({ cell: { row: 0, col: 1 }, text: "Merged", start: 0, end: 6 });
    const back = moveCellEdit(store, "prev");
    expect(store.getState().ui.editing).toMatchObject({ cell: { row: 0, col: 0 } });
    await Promise.all([tab, back]);
    expect(store.getState().ui.editing).toMatchObject({ cell: { row: 0, col: 0 }, text: "Items", start: 0, end: 5 });
    await commitEdit(store);
    expect(applied().map((c) => c.type)).toEqual(["setTableCellText"]);
    expect(tableNow(store).cells[0]?.[0]?.text?.paragraphs[0]?.runs).toEqual([{ text: "Items" }]);
  });

  it("ends a style preview before the style is sent", async () => {
    const { store, applied } = await on();
    previewTableStyle(store, "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}");
    expect(store.getState().ui.tablePreview).toBeDefined();
    expect(applied()).toEqual([]);
    await setTableStyle(store, "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}");
    expect(store.getState().ui.tablePreview).toBeUndefined();
    expect(applied()).toEqual([
      { type: "setTableStyle", shape: TABLE, styleId: "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}", look: { firstRow: true, bandRows: true } },
    ]);
  });

  it("deletes the table when every row goes, and resizes nothing between two columns too narrow to give way", async () => {
    const { store, applied } = await on();
    await resizeTrack(store, TABLE, "cols", 2, 50000);
    expect(applied()).toEqual([]);
    selectCells(store, TABLE, { r0: 0, c0: 0, r1: 2, c1: 0 });
    expect(cellRange(store.getState())).toEqual({ r0: 0, c0: 0, r1: 2, c1: 0 });
    await deleteRows(store);
    expect(applied()).toEqual([{ type: "deleteShapes", ids: [TABLE] }]);
    expect(store.getState().doc.pres?.slides[0]?.shapes).toEqual([]);
  });
});
