// The split and cell-layout dialogs from the dialog host over the real engine, on the table deck
// (120, cells (0, 1) to (1, 2) merged): a split that cannot be made keeps OK off under the note,
// and cell margins are typed in the interface language's unit.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { storesOnEngine } from "../../../test/fake-shell/relayStore";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { select } from "../../store/actions/selection";
import { selectCells } from "../../store/actions/tables";
import { openDialog } from "../../store/actions/view";
import type { CellRange } from "../../store/commands/table";
import { EditorProvider } from "../../store/useEditor";
import { DialogHost } from "../dialogs/DialogHost";

const TABLE = 120;
const NOTE = "A merged cell splits only into a number of rows and columns its size divides by.";

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});
afterEach(() => resetPage());
afterAll(() => setLocale("en", { persist: false }));

const engine = storesOnEngine();

async function hosted(kind: string, range: CellRange) {
  const on = await engine("tables.json");
  select(on.store, [TABLE]);
  selectCells(on.store, TABLE, range);
  render(
    <EditorProvider store={on.store}>
      <DialogHost />
    </EditorProvider>,
  );
  act(() => openDialog(on.store, { kind }));
  return on;
}

const field = (name: string) => screen.getByRole("spinbutton", { name }) as HTMLInputElement;
const typeInto = (name: string, value: string) => act(() => void fireEvent.change(field(name), { target: { value } }));
const ok = () => screen.getByRole("button", { name: "OK" }) as HTMLButtonElement;

describe("Split cells", () => {
  const merged = { r0: 0, c0: 1, r1: 1, c1: 2 };
  const single = { r0: 2, c0: 0, r1: 2, c1: 0 };
  it.each([
    ["the merged 2 × 2 cell", merged, ["2", "2"], [2, 1], true],
    ["the merged 2 × 2 cell", merged, ["2", "2"], [1, 1], true],
    ["the merged 2 × 2 cell", merged, ["2", "2"], [3, 1], false],
    ["the merged 2 × 2 cell", merged, ["2", "2"], [1, 4], false],
    ["a single cell", single, ["2", "1"], [3, 5], true],
    ["a single cell", single, ["2", "1"], [1, 1], false],
  ] as const)("on %s, preset %j, splits into %j columns × rows: %s", async (_, range, preset, [cols, rows], possible) => {
    await hosted("splitCells", range);
    expect([field("Number of columns").value, field("Number of rows").value]).toEqual(preset);
    expect(screen.queryByText(NOTE)).toBeNull();
    typeInto("Number of columns", String(cols));
    typeInto("Number of rows", String(rows));
    expect(ok().disabled).toBe(!possible);
    expect(screen.queryByText(NOTE) === null).toBe(possible);
  });

  it("sends the grid on OK, counts rounded and kept within 1 to 50", async () => {
    const { store, applied } = await hosted("splitCells", { r0: 2, c0: 0, r1: 2, c1: 0 });
    typeInto("Number of columns", "80");
    typeInto("Number of rows", "2.4");
    act(() => void fireEvent.click(ok()));
    expect(store.getState().ui.dialog).toBeUndefined();
    await waitFor(() => expect(applied()).toEqual([{ type: "splitTableCellGrid", shape: TABLE, row: 2, col: 0, rows: 2, cols: 50 }]), slow);
  });
});

describe("Cell Text Layout", () => {
  const english = {
    margins: ["Left margin", "Right margin", "Top margin", "Bottom margin"],
    valign: "Vertical alignment",
    direction: "Text direction",
  };
  const german = {
    margins: ["Linker Rand", "Rechter Rand", "Oberer Rand", "Unterer Rand"],
    valign: "Vertikale Ausrichtung",
    direction: "Textrichtung",
  };
  it.each([
    ["en", "in", "0.1", "0.05", "0.5", 457200, english],
    ["de", "cm", "0.25", "0.13", "1.5", 540000, german],
  ])(
    "in %s shows the margins in %s and sends alignment, direction and margins on OK",
    async (language, unit, lr, tb, typed, left, names) => {
      await setLocale(language, { persist: false });
      const { applied } = await hosted("cellLayout", { r0: 2, c0: 0, r1: 2, c1: 1 });
      const [leftName, , topName] = names.margins.map((name) => `${name} (${unit})`);
      expect(names.margins.map((name) => field(`${name} (${unit})`).value)).toEqual([lr, lr, tb, tb]);
      act(() => void fireEvent.change(screen.getByRole("combobox", { name: names.valign }), { target: { value: "bottom" } }));
      act(() => void fireEvent.change(screen.getByRole("combobox", { name: names.direction }), { target: { value: "rotate90" } }));
      typeInto(leftName ?? "", typed);
      typeInto(topName ?? "", "-1");
      act(() => void fireEvent.click(ok()));
      await waitFor(
        () =>
          expect(applied()).toEqual([
            {
              type: "setTableCellProps",
              shape: TABLE,
              row: 2,
              col: 0,
              rowSpan: 1,
              colSpan: 2,
              patch: { anchor: "bottom", vert: "rotate90", margins: { left, top: 0, right: 91440, bottom: 45720 } },
            },
          ]),
        slow,
      );
    },
  );
});
