// The format pane's cell pages on a store over the real engine, on the table deck (120: a styled
// 3 × 4 table without cell fills or borders of its own): what their choices and fields send.
import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { slow } from "../../../test/fake-shell/rootOnEngine";
import { loadEnglish, resetPage } from "../../chrome/testing";
import type { Line } from "../../model";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { select } from "../../store/actions/selection";
import { selectCells } from "../../store/actions/tables";
import { openFormatPane } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { borderLine, fillChoiceOf, shownSide } from "./CellPages";
import { FormatPane } from "./FormatPane";

const TABLE = 120;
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

/** Cells (2, 0) and (2, 1) selected and the pane open on a page. */
async function cellsInPane(page: string): Promise<StoreOnEngine> {
  on = await storeOnEngine("tables.json");
  select(on.store, [TABLE]);
  selectCells(on.store, TABLE, { r0: 2, c0: 0, r1: 2, c1: 1 });
  openFormatPane(on.store, page);
  render(
    <EditorProvider store={on.store}>
      <FormatPane />
    </EditorProvider>,
  );
  return on;
}

const region = { shape: TABLE, row: 2, col: 0, rowSpan: 1, colSpan: 2 };
const choose = (id: string, value: string) => act(() => void fireEvent.change(screen.getByTestId(id), { target: { value } }));
function type(id: string, text: string) {
  act(() => {
    fireEvent.change(screen.getByTestId(id), { target: { value: text } });
    fireEvent.keyDown(screen.getByTestId(id), { key: "Enter" });
  });
}
const sent = (engine: StoreOnEngine, expected: readonly object[]) => waitFor(() => expect(engine.applied()).toEqual(expected), slow);

describe("the cell text page", () => {
  it("offers the Table Cells tab with a table, and sends alignment, direction and one margin for the range", async () => {
    const engine = await cellsInPane("text");
    expect(screen.getAllByRole("tab").map((t) => t.textContent)).toEqual(["Size & Properties", "Text Options", "Table Cells"]);
    expect((screen.getByTestId("fmt-cell-anchor") as HTMLSelectElement).value).toBe("top");
    expect((screen.getByTestId("fmt-cell-left") as HTMLInputElement).value).toBe("0.1");
    choose("fmt-cell-anchor", "middle");
    await sent(engine, [{ type: "setTableCellProps", ...region, patch: { anchor: "middle" } }]);
    choose("fmt-cell-direction", "rotate270");
    type("fmt-cell-left", "0,5");
    await sent(engine, [
      { type: "setTableCellProps", ...region, patch: { anchor: "middle" } },
      { type: "setTableCellProps", ...region, patch: { vert: "rotate270" } },
      { type: "setTableCellProps", ...region, patch: { margins: { left: 457200, top: 45720, right: 91440, bottom: 45720 } } },
    ]);
    await waitFor(() => expect((screen.getByTestId("fmt-cell-left") as HTMLInputElement).value).toBe("0.5"), slow);
  });

  // The top margin typed before the reply to the left one is in: it is sent with the new left margin.
  it("keeps a left margin typed at once before a top margin", async () => {
    const engine = await cellsInPane("text");
    type("fmt-cell-left", "0,5");
    type("fmt-cell-top", "0,25");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()[1]).toEqual({
      type: "setTableCellProps",
      ...region,
      patch: { margins: { left: 457200, top: 228600, right: 91440, bottom: 45720 } },
    });
  });
});

describe("the cell fill and border page", () => {
  it("shows the style's fill as Automatic and sends no fill, a solid accent and the style's fill again", async () => {
    const engine = await cellsInPane("cell");
    const fills = within(screen.getByRole("radiogroup", { name: "Fill" }));
    expect((fills.getByRole("radio", { name: "Automatic (table style)" }) as HTMLInputElement).checked).toBe(true);
    act(() => void fireEvent.click(fills.getByRole("radio", { name: "No fill" })));
    await waitFor(() => expect((fills.getByRole("radio", { name: "No fill" }) as HTMLInputElement).checked).toBe(true), slow);
    act(() => void fireEvent.click(fills.getByRole("radio", { name: "Solid fill" })));
    await waitFor(() => expect((fills.getByRole("radio", { name: "Solid fill" }) as HTMLInputElement).checked).toBe(true), slow);
    act(() => void fireEvent.click(fills.getByRole("radio", { name: "Automatic (table style)" })));
    await sent(engine, [
      { type: "setTableCellProps", ...region, patch: { fill: { kind: "none" } } },
      {
        type: "setTableCellProps",
        ...region,
        patch: { fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent1", tint: 0 } } } },
      },
      { type: "setTableCellProps", ...region, patch: { fill: null } },
    ]);
  });

  it("gives cells without borders a solid 1 pt border of a chosen pen colour, then dashes the outside at 3 pt", async () => {
    const engine = await cellsInPane("cell");
    expect((screen.getByTestId("fmt-border-dash") as HTMLSelectElement).value).toBe("none");
    expect((screen.getByTestId("fmt-border-weight") as HTMLInputElement).value).toBe("1");
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Pen Color" })));
    act(() => {
      fireEvent.change(screen.getByRole("textbox", { name: "Hex color" }), { target: { value: "C00000" } });
      fireEvent.keyDown(screen.getByRole("textbox", { name: "Hex color" }), { key: "Enter" });
    });
    const red: Line = { fill: { kind: "solid", value: { kind: "rgb", value: "C00000" } }, width: 12700, dash: "solid" };
    await sent(engine, [{ type: "setTableCellProps", ...region, patch: { left: red, right: red, top: red, bottom: red } }]);
    await waitFor(() => expect((screen.getByTestId("fmt-border-dash") as HTMLSelectElement).value).toBe("solid"), slow);
    choose("fmt-border-side", "outside");
    choose("fmt-border-dash", "dash");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    expect(engine.applied()[1]).toMatchObject({ type: "compound" });
    type("fmt-border-weight", "3");
    await waitFor(() => expect(engine.applied()).toHaveLength(3), slow);
    expect(JSON.stringify(engine.applied()[2])).toContain('"width":38100');
    expect(JSON.stringify(engine.applied()[2])).toContain('"dash":"dash"');
  });

  // The weight typed before the dash's reply is in: the second edit is made from what the first left.
  it("keeps a dash chosen at once before a new weight", async () => {
    const engine = await cellsInPane("cell");
    choose("fmt-border-dash", "dash");
    type("fmt-border-weight", "3");
    await waitFor(() => expect(engine.applied()).toHaveLength(2), slow);
    const last = JSON.stringify(engine.applied()[1]);
    expect([last.includes('"width":38100'), last.includes('"dash":"dash"')]).toEqual([true, true]);
  });
});

describe("cell page values", () => {
  const solid = { kind: "solid", value: { kind: "rgb", value: "FF0000" } } as const;
  it.each([
    [[undefined, undefined], { choice: "style" }],
    [[solid, solid], { choice: "solid", color: solid.value }],
    [[{ kind: "none" }, { kind: "none" }], { choice: "none" }],
    [[solid, undefined], {}],
    [[solid, { kind: "none" }], {}],
  ] as const)("fills %j choose %j", (fills, expected) => expect(fillChoiceOf(fills)).toEqual(expected));

  it.each([
    ["all", "top"],
    ["outside", "top"],
    ["insideH", "bottom"],
    ["insideV", "right"],
    ["left", "left"],
    ["diagUp", "diagUp"],
  ] as const)("side %s shows the cell's %s border", (side, shown) => expect(shownSide(side)).toBe(shown));

  const dotted: Line = { fill: { kind: "solid", value: { kind: "rgb", value: "00FF00" } }, width: 25400, dash: "dot" };
  it.each([
    [
      "no border, a colour",
      undefined,
      { color: { kind: "rgb", value: "FF0000" } },
      { fill: { kind: "solid", value: { kind: "rgb", value: "FF0000" } }, width: 12700, dash: "solid" },
    ],
    [
      "no border, a weight",
      undefined,
      { points: 2.25 },
      { fill: { kind: "solid", value: { kind: "rgb", value: "000000" } }, width: 28575, dash: "solid" },
    ],
    ["a dotted border, style none", dotted, { dash: "none" }, { fill: { kind: "none" }, width: 25400, dash: "solid" }],
    ["a dotted border, a weight", dotted, { points: 4.5 }, { ...dotted, width: 57150 }],
    [
      "a hidden border, a colour",
      { ...dotted, fill: { kind: "none" } },
      { color: { kind: "rgb", value: "0000FF" } },
      { fill: { kind: "solid", value: { kind: "rgb", value: "0000FF" } }, width: 25400, dash: "solid" },
    ],
  ] as const)("%s draws %j", (_, shown, change, line) => expect(borderLine(shown as Line | undefined, change)).toEqual(line));
});
