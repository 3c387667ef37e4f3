// Insert › Table on a store over the real engine: the size picker and the dialog with its clamp.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { storesOnEngine } from "../../../test/fake-shell/relayStore";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { Catalogs } from "../../services/i18n/catalogs";
import english from "../../locales/app/en.json";
import common from "../../locales/common/en.json";
import type { EditorStore } from "../../store/EditorStore";
import { EditorProvider } from "../../store/useEditor";
import { selectedTable } from "../../store/actions/tables";
import { InsertTableDialog } from "./InsertTableDialog";
import { InsertTablePanel } from "./InsertTableMenu";

const open = storesOnEngine();
const catalogs = new Catalogs({ en: { ...common, ...english } });
const t = (key: string, params?: Record<string, string | number>) => catalogs.translate("en", key, params);

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});
afterEach(() => resetPage());

const size = (store: EditorStore) => {
  const table = selectedTable(store.getState())?.table;
  return table && [table.rows.length, table.cols.length];
};

describe("Insert › Table", { timeout: 30_000 }, () => {
  it("inserts the picked size, selected under its real id, with the drawing tool cleared and the menu closed", async () => {
    const { store, applied } = await open();
    store.set({ ui: { drawMode: "rect" } });
    let closed = 0;
    render(
      <EditorProvider store={store}>
        <InsertTablePanel store={store} t={t} close={() => closed++} />
      </EditorProvider>,
    );
    act(() => void fireEvent.click(screen.getByRole("button", { name: "3 × 4 table" })));
    await waitFor(() => expect(size(store)).toEqual([3, 4]), slow);
    expect(closed).toBe(1);
    expect(applied()).toEqual([
      { type: "insertTable", slide: expect.any(Number) as unknown, rows: 3, cols: 4, newId: expect.any(Number) as unknown },
    ]);
    expect(size(store)).toEqual([3, 4]);
    expect(store.getState().ui.selection[0]).toBeGreaterThan(0);
    expect(store.getState().ui.drawMode).toBeUndefined();
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Insert table…" })));
    expect([closed, store.getState().ui.dialog]).toEqual([2, { kind: "insertTable" }]);
  });

  it.each([
    // columns typed, rows typed → rows, columns inserted
    ["", "", 2, 5],
    ["100", "0", 1, 75],
    ["2.6", "-3", 1, 3],
  ])("the dialog with %j columns and %j rows inserts %i × %i", async (cols, rows, wantRows, wantCols) => {
    const { store, applied } = await open();
    let closed = 0;
    render(
      <EditorProvider store={store}>
        <InsertTableDialog dialog={{ kind: "insertTable" }} onClose={() => closed++} />
      </EditorProvider>,
    );
    const [colsField, rowsField] = screen.getAllByRole("spinbutton") as HTMLInputElement[];
    if (cols !== "") fireEvent.change(colsField as HTMLInputElement, { target: { value: cols } });
    if (rows !== "") fireEvent.change(rowsField as HTMLInputElement, { target: { value: rows } });
    act(() => void fireEvent.click(screen.getByRole("button", { name: "OK" })));
    await waitFor(() => expect(size(store)).toEqual([wantRows, wantCols]), slow);
    expect(closed).toBe(1);
    expect(applied()).toMatchObject([{ type: "insertTable", rows: wantRows, cols: wantCols }]);
    expect(size(store)).toEqual([wantRows, wantCols]);
  });
});
