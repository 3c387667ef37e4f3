// The Table Design and Layout tabs in the editor's root on the real engine, on the deck with a
// styled 3 × 4 table (120) whose cells (0, 1) to (1, 2) are merged: what each control sends.
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { select } from "../../store/actions/selection";
import { selectCells } from "../../store/actions/tables";
import type { CellRange } from "../../store/commands/table";
import type { StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { renderRootOnEngine, slow } from "../../../test/fake-shell/rootOnEngine";

const TABLE = 120;
const MEDIUM_2_ACCENT_1 = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";
const LIGHT_1_ACCENT_1 = "{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}";
const blackLine = { fill: { kind: "solid", value: { kind: "rgb", value: "000000" } }, width: 12700, dash: "solid" };

let on: StoreOnEngine | undefined;

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(async () => {
  resetPage();
  await on?.close();
  on = undefined;
});

async function tableSelected(range?: CellRange): Promise<StoreOnEngine> {
  on = await renderRootOnEngine("tables.json");
  const engine = on;
  act(() => {
    select(engine.store, [TABLE]);
    if (range) selectCells(engine.store, TABLE, range);
  });
  return engine;
}

const click = (role: string, name: string | RegExp) => act(() => void fireEvent.click(screen.getByRole(role, { name })));
const openTab = (name: string) => click("tab", name);
const sent = async (engine: StoreOnEngine, expected: readonly object[]) =>
  waitFor(() => expect(engine.applied()).toMatchObject(expected), slow);

describe("the table tabs", { timeout: 30_000 }, () => {
  it("join the ribbon under Table Tools while one table is selected", async () => {
    const engine = await tableSelected();
    const names = screen.getAllByRole("tab").map((t) => t.textContent);
    expect(names).toEqual(expect.arrayContaining(["Table Design", "Layout"]));
    expect(screen.getAllByText("Table Tools").length).toBeGreaterThan(0);
    act(() => select(engine.store, []));
    expect(screen.queryByRole("tab", { name: "Table Design" })).toBeNull();
  });

  const single = { r0: 2, c0: 0, r1: 2, c1: 0 };
  // Each group's main control, on cell (2, 0) unless a range is given.
  it.each<[string, string, string, object, CellRange?]>([
    [
      "Table Design",
      "No shading",
      "",
      { type: "setTableCellProps", shape: TABLE, row: 2, col: 0, rowSpan: 1, colSpan: 1, patch: { fill: null } },
    ],
    [
      "Table Design",
      "Borders",
      "All borders",
      {
        type: "setTableCellProps",
        shape: TABLE,
        row: 2,
        col: 0,
        rowSpan: 1,
        colSpan: 1,
        patch: { left: blackLine, right: blackLine, top: blackLine, bottom: blackLine },
      },
    ],
    ["Table Design", "Clear table", "", { type: "compound" }],
    ["Layout", "Insert below", "", { type: "insertTableRow", shape: TABLE, index: 3 }],
    ["Layout", "Insert left", "", { type: "insertTableCol", shape: TABLE, index: 0 }],
    ["Layout", "Delete", "Delete columns", { type: "deleteTableCol", shape: TABLE, index: 0 }],
    [
      "Layout",
      "Merge cells",
      "",
      { type: "mergeTableCells", shape: TABLE, row: 0, col: 1, rowSpan: 2, colSpan: 3 },
      { r0: 1, c0: 2, r1: 1, c1: 3 },
    ],
    [
      "Layout",
      "Distribute columns",
      "",
      {
        type: "setTableGrid",
        shape: TABLE,
        colWidths: [2743200, 2743200, 2743200, 90000].map(() => expect.any(Number) as unknown),
      },
    ],
    [
      "Layout",
      "Center vertically",
      "",
      { type: "setTableCellProps", shape: TABLE, row: 2, col: 0, rowSpan: 1, colSpan: 1, patch: { anchor: "middle" } },
    ],
    [
      "Layout",
      "Cell margins",
      "Narrow",
      {
        type: "setTableCellProps",
        shape: TABLE,
        patch: { margins: { left: 45720, top: 45720, right: 45720, bottom: 45720 } },
      },
    ],
    ["Layout", "Text Direction", "Rotate all text 270°", { type: "setTableCellProps", shape: TABLE, patch: { vert: "rotate270" } }],
  ])("%s › %s %s sends one request", async (tab, name, item, command, range) => {
    const engine = await tableSelected(range ?? single);
    openTab(tab);
    click("button", name);
    if (item) click(screen.queryByRole("menuitem", { name: item }) ? "menuitem" : "menuitemradio", item);
    await sent(engine, [command]);
    expect(engine.applied()).toHaveLength(1);
  });

  it("draws borders with the pen: its weight and dash are checked in their menus", async () => {
    const engine = await tableSelected(single);
    openTab("Table Design");
    click("button", "Pen Weight");
    click("menuitemradio", "3 pt");
    click("button", "Pen Style");
    expect(screen.getByRole("menuitemradio", { name: "Solid line" }).getAttribute("aria-checked")).toBe("true");
    click("menuitemradio", "Dotted line");
    click("button", "Pen Weight");
    expect(screen.getByRole("menuitemradio", { name: "3 pt" }).getAttribute("aria-checked")).toBe("true");
    act(() => void fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }));
    click("button", "Borders");
    click("menuitem", "Top border");
    await sent(engine, [
      {
        type: "setTableCellProps",
        shape: TABLE,
        row: 2,
        col: 0,
        patch: { top: { ...blackLine, width: 38100, dash: "dot" } },
      },
    ]);
  });

  it.each([
    ["Header row", "firstRow", false],
    ["First column", "firstCol", true],
    ["Total row", "lastRow", true],
    ["Last column", "lastCol", true],
    ["Banded rows", "bandRows", false],
    ["Banded columns", "bandCols", true],
  ] as const)("%s toggles only its own look flag", async (label, flag, on) => {
    const engine = await tableSelected();
    openTab("Table Design");
    const box = screen.getByRole("checkbox", { name: label });
    expect((box as HTMLInputElement).checked).toBe(!on);
    act(() => void fireEvent.click(box));
    const look = { firstRow: true, bandRows: true, [flag]: on };
    await sent(engine, [{ type: "setTableStyle", shape: TABLE, styleId: MEDIUM_2_ACCENT_1, look }]);
    const [command] = engine.applied() as { look: Record<string, boolean> }[];
    expect(Object.entries(command?.look ?? {}).filter(([, v]) => v)).toEqual(Object.entries(look).filter(([, v]) => v));
    await waitFor(() => expect((screen.getByRole("checkbox", { name: label }) as HTMLInputElement).checked).toBe(on), slow);
  });

  it("previews a gallery style while pointed at or focused, sends nothing, and applies it on a click", async () => {
    const engine = await tableSelected();
    openTab("Table Design");
    // The gallery inside the ribbon group of the same name.
    const gallery = screen.getAllByRole("group", { name: "Table styles" }).at(-1) as HTMLElement;
    expect(within(gallery).getByRole("button", { name: "Medium Style 2 – Accent 1" }).getAttribute("aria-pressed")).toBe("true");
    const light = within(gallery).getByRole("button", { name: "Light Style 1 – Accent 1" });
    const before = light.innerHTML;
    act(() => void fireEvent.pointerOver(light.querySelector("rect") ?? light));
    expect(engine.store.getState().ui.tablePreview).toBe(LIGHT_1_ACCENT_1);
    // The gallery's drawings stay as they were: a preview redraws the stage, not the gallery.
    expect(light.innerHTML).toBe(before);
    act(() => void fireEvent.pointerLeave(gallery.parentElement ?? gallery));
    expect(engine.store.getState().ui.tablePreview).toBeUndefined();
    act(() => light.focus());
    expect(engine.store.getState().ui.tablePreview).toBe(LIGHT_1_ACCENT_1);
    expect(engine.applied()).toEqual([]);
    act(() => void fireEvent.click(light));
    await sent(engine, [{ type: "setTableStyle", shape: TABLE, styleId: LIGHT_1_ACCENT_1, look: { firstRow: true, bandRows: true } }]);
    expect(engine.store.getState().ui.tablePreview).toBeUndefined();
  });

  it("lists every style group in More table styles, the table's style pressed, and applies the chosen one", async () => {
    const engine = await tableSelected();
    openTab("Table Design");
    click("button", "More table styles");
    const menu = screen.getByTestId("table-styles-menu");
    const sections = within(menu)
      .getAllByRole("group")
      .map((g) => g.getAttribute("aria-label"));
    expect(sections).toEqual(["Best Match for Document", "Light", "Medium", "Dark"]);
    const pressed = within(menu)
      .getAllByRole("button", { pressed: true })
      .map((b) => b.getAttribute("aria-label"));
    expect(pressed).toEqual(["Medium Style 2 – Accent 1", "Medium Style 2 – Accent 1"]);
    const dark = within(within(menu).getByRole("group", { name: "Dark" })).getAllByRole("button")[0] as HTMLElement;
    act(() => void fireEvent.pointerOver(dark));
    const id = engine.store.getState().ui.tablePreview;
    expect(id).toBeDefined();
    act(() => void fireEvent.click(dark));
    expect(screen.queryByTestId("table-styles-menu")).toBeNull();
    await sent(engine, [{ type: "setTableStyle", shape: TABLE, styleId: id as string }]);
    expect(engine.store.getState().ui.tablePreview).toBeUndefined();
  });

  it("enables Merge only for a range of more than one cell, and Split for any", async () => {
    const engine = await tableSelected({ r0: 0, c0: 1, r1: 1, c1: 1 });
    openTab("Layout");
    const merge = () => screen.getByRole("button", { name: "Merge cells" }) as HTMLButtonElement;
    expect(merge().disabled).toBe(true);
    expect((screen.getByRole("button", { name: "Split Cells…" }) as HTMLButtonElement).disabled).toBe(false);
    act(() => selectCells(engine.store, TABLE, { r0: 0, c0: 0, r1: 0, c1: 1 }));
    expect(merge().disabled).toBe(false);
    click("button", "Split Cells…");
    expect(engine.store.getState().ui.dialog).toEqual({ kind: "splitCells" });
  });
});
