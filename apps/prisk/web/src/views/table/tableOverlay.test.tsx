// The table overlay and the text overlay's cells on a store over the real engine: presses, range
// drags, grips, the cells' menu and moving between cells with the keys.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { storesOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import type { ContextMenuEntry, ContextMenuItem } from "../../chrome/controls/ContextMenu";
import type { Alignment } from "../../model";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { Catalogs } from "../../services/i18n/catalogs";
import english from "../../locales/app/en.json";
import common from "../../locales/common/en.json";
import { select } from "../../store/actions/selection";
import { selectCells, startCellEdit } from "../../store/actions/tables";
import { updateEdit } from "../../store/actions/text";
import type { EditingSession } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { EditorProvider } from "../../store/useEditor";
import { tableMenu } from "../stage/menus/tableMenu";
import { TextOverlay } from "../text/TextOverlay";
import { TableOverlay } from "./TableOverlay";

// The fixture's 3 × 4 table: columns of 288, 288, 8.4 and 9.45 pixels, a region merged over rows 0
// and 1 and columns 1 and 2.
const TABLE = 120;
const open = storesOnEngine();
const catalogs = new Catalogs({ en: { ...common, ...english } });
const t = (key: string, params?: Record<string, string | number>) => catalogs.translate("en", key, params);

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});
afterEach(() => resetPage());

let menus = 0;
async function overlayOn(): Promise<StoreOnEngine> {
  const on = await open("tables.json");
  select(on.store, [TABLE]);
  menus = 0;
  render(
    <EditorProvider store={on.store}>
      <TableOverlay store={on.store} scale={1} onMenu={() => menus++} />
      <TextOverlay store={on.store} scale={1} />
    </EditorProvider>,
  );
  return on;
}

/** Waits until every request queued so far has been answered. */
const settle = (store: EditorStore) => act(() => store.enqueue(() => Promise.resolve()));
const cellBox = (row: number, col: number) =>
  screen.getByTestId("table-overlay").querySelector(`[data-cell="${row},${col}"]`) as HTMLElement;
/** The middle of a cell box in window pixels (the overlay stands at the window's corner here). */
const middle = (row: number, col: number) => {
  const s = cellBox(row, col).style;
  return { clientX: parseFloat(s.left) + parseFloat(s.width) / 2, clientY: parseFloat(s.top) + parseFloat(s.height) / 2 };
};
const items = (entries: readonly ContextMenuEntry[]) => entries.filter((e): e is ContextMenuItem => !("separator" in e));
const menuOf = (store: EditorStore) => items(tableMenu(store.getState(), { t, store, editablePath: () => false }));
const enabled = (store: EditorStore) => menuOf(store).flatMap((i) => (i.disabled ? [] : [i.id]));

describe("TableOverlay", { timeout: 30_000 }, () => {
  it("drags a range over a merged region, selects the region whole, and merges it from the menu", async () => {
    const { store, applied } = await overlayOn();
    act(() => {
      fireEvent.pointerDown(cellBox(2, 2), { button: 0, pointerId: 1, ...middle(2, 2) });
      fireEvent.pointerMove(cellBox(2, 2), { pointerId: 1, ...middle(1, 3) });
      fireEvent.pointerUp(cellBox(2, 2), { button: 0, pointerId: 1, ...middle(1, 3) });
    });
    expect(store.getState().ui.cellSel).toEqual({ shape: TABLE, range: { r0: 0, c0: 1, r1: 2, c1: 3 } });
    expect(store.getState().ui.editing).toBeUndefined();
    expect(cellBox(0, 1).getAttribute("aria-selected")).toBe("true");
    expect(cellBox(0, 0).getAttribute("aria-selected")).toBe("false");
    act(() => void fireEvent.contextMenu(cellBox(2, 2), middle(2, 2)));
    expect(menus).toBe(1);
    expect(store.getState().ui.cellSel?.range).toEqual({ r0: 0, c0: 1, r1: 2, c1: 3 });
    act(() =>
      menuOf(store)
        .find((i) => i.id === "merge")
        ?.onSelect(),
    );
    await settle(store);
    expect(applied()).toEqual([{ type: "mergeTableCells", shape: TABLE, row: 0, col: 1, rowSpan: 3, colSpan: 3 }]);
    expect(store.getState().ui.cellSel).toEqual({ shape: TABLE, range: { r0: 0, c0: 1, r1: 2, c1: 3 } });
  });

  it("selects the cell alone that a menu opens on outside the selection, and offers what that selection allows", async () => {
    const { store } = await overlayOn();
    const always = ["insertAbove", "insertBelow", "insertLeft", "insertRight", "deleteRows", "deleteCols", "deleteTable", "formatShape"];
    expect(enabled(store)).toEqual(always);
    act(() => void fireEvent.contextMenu(cellBox(0, 1), middle(0, 1)));
    expect(store.getState().ui.cellSel?.range).toEqual({ r0: 0, c0: 1, r1: 1, c1: 2 });
    expect(enabled(store)).toEqual([...always.slice(0, 7), "split", "splitDots", "formatShape"]);
    act(() => selectCells(store, TABLE, { r0: 2, c0: 0, r1: 2, c1: 1 }));
    expect(enabled(store)).toEqual([...always.slice(0, 7), "merge", "splitDots", "formatShape"]);
    act(() => void fireEvent.contextMenu(cellBox(0, 0), middle(0, 0)));
    expect(store.getState().ui.cellSel?.range).toEqual({ r0: 0, c0: 0, r1: 0, c1: 0 });
    expect(enabled(store)).toEqual([...always.slice(0, 7), "splitDots", "formatShape"]);
    act(() => select(store, []));
    expect(menuOf(store).every((i) => i.disabled)).toBe(true);
  });

  it("moves an interior column edge far right until the right-hand column is at its narrowest, the table's width kept", async () => {
    const { store, applied } = await overlayOn();
    const grip = screen.getByTestId("table-grip-cols-0");
    act(() => {
      fireEvent.pointerDown(grip, { button: 0, pointerId: 2, clientX: 283, clientY: 20 });
      fireEvent.pointerMove(grip, { pointerId: 2, clientX: 2000, clientY: 20 });
    });
    expect(screen.getByTestId("table-grip-line")).toBeTruthy();
    act(() => void fireEvent.pointerUp(grip, { button: 0, pointerId: 2, clientX: 2000, clientY: 20 }));
    await settle(store);
    expect(applied()).toEqual([{ type: "setTableGrid", shape: TABLE, colWidths: [5394960, 91440, 80000, 90000] }]);
    expect(screen.queryByTestId("table-grip-line")).toBeNull();
  });

  it("takes a grip moved less than a screen pixel for a click on the cell under the pointer", async () => {
    const { store, applied } = await overlayOn();
    const grip = screen.getByTestId("table-grip-rows-1");
    const { clientX } = middle(1, 0);
    act(() => {
      fireEvent.pointerDown(grip, { button: 0, pointerId: 3, clientX, clientY: 72.8 });
      fireEvent.pointerUp(grip, { button: 0, pointerId: 3, clientX, clientY: 72.3 });
    });
    await settle(store);
    expect(applied()).toEqual([]);
    expect(store.getState().ui.editing).toMatchObject({ shape: TABLE, cell: { row: 1, col: 0 }, text: "North" });
  });
});

describe("editing a cell in the text overlay", { timeout: 30_000 }, () => {
  it("adds a row with Tab in the last cell and edits its first cell, the caret at its end", async () => {
    const { store, applied } = await overlayOn();
    act(() => {
      fireEvent.pointerDown(cellBox(2, 3), { button: 0, pointerId: 1, ...middle(2, 3) });
      fireEvent.pointerUp(cellBox(2, 3), { button: 0, pointerId: 1, ...middle(2, 3) });
    });
    expect(store.getState().ui.editing).toMatchObject({ cell: { row: 2, col: 3 }, text: "2", start: 1, end: 1 });
    act(() => updateEdit(store, "22", 2, 2));
    act(() => void fireEvent.keyDown(screen.getByTestId("text-overlay"), { key: "Tab" }));
    await waitFor(() => expect(store.getState().ui.editing?.cell).toEqual({ row: 3, col: 0 }), slow);
    expect(applied()).toMatchObject([
      {
        type: "compound",
        commands: [
          { type: "setTableCellText", shape: TABLE, row: 2, col: 3 },
          { type: "insertTableRow", shape: TABLE, index: 3 },
        ],
      },
    ]);
    const editing = store.getState().ui.editing;
    expect(editing).toMatchObject({ shape: TABLE, cell: { row: 3, col: 0 } });
    expect(editing?.start).toBe(editing?.text.length);
    expect(screen.getByTestId("text-overlay-box").getAttribute("data-cell")).toBe("3,0");
  });

  it("keeps the table, the selection and the cell's session when the engine refuses the cell's text, with one toast", async () => {
    const { store, applied } = await overlayOn();
    act(() => startCellEdit(store, TABLE, 2, 0));
    act(() => updateEdit(store, "Southward", 9, 9));
    const typed = store.getState().ui.editing;
    if (!typed?.body) throw new Error("no edited body");
    // A body the engine refuses: an alignment it does not know.
    const invalid: EditingSession = {
      ...typed,
      body: { ...typed.body, paragraphs: typed.body.paragraphs.map((p) => ({ ...p, props: { alignment: "sideways" as Alignment } })) },
    };
    act(() => store.set({ ui: { editing: invalid } }));
    const { doc } = store.getState();
    const { selection, cellSel } = store.getState().ui;
    act(() => void fireEvent.keyDown(screen.getByTestId("text-overlay"), { key: "Tab" }));
    await waitFor(() => expect(store.getState().ui.toasts).toHaveLength(1), slow);
    expect(applied()).toMatchObject([{ type: "setTableCellText", row: 2, col: 0 }]);
    expect(store.getState().doc).toBe(doc);
    expect(store.getState().ui).toMatchObject({ editing: invalid, selection, cellSel });
  });

  it.each([
    // key, text, caret, the cell edited after it
    ["ArrowRight", "Item", 4, [0, 1]],
    ["ArrowRight", "Item", 2, [0, 0]],
    ["ArrowDown", "It\nem", 1, [0, 0]],
    ["ArrowDown", "It\nem", 4, [1, 0]],
    ["ArrowLeft", "Item", 0, [0, 0]],
  ] as const)("%s in %j with the caret at %i edits cell %j", async (key, text, caret, [row, col]) => {
    const { store } = await overlayOn();
    act(() => startCellEdit(store, TABLE, 0, 0));
    act(() => updateEdit(store, text, caret, caret));
    act(() => void fireEvent.keyDown(screen.getByTestId("text-overlay"), { key }));
    await settle(store);
    await waitFor(() => expect(store.getState().ui.editing?.cell).toEqual({ row, col }), slow);
  });
});
