import { describe, expect, it } from "vitest";
import type { Line, Table, TableCell, TableStyleDef, TextBody } from "../../model";
import { estimateText } from "../text/measure";
import { tableDrawList } from "./draw";
import { cellAt, layoutTable } from "./layout";

// Columns of 100 px, rows of 30 px; 24 px text at 12 px per code point in 28.8 px lines.
const px = 9525;
const text = (t: string, props: TextBody["props"] = {}): TextBody => ({
  props: { insets: { left: 0, top: 0, right: 0, bottom: 0 }, ...props },
  paragraphs: [{ runs: [{ text: t }] }],
});
const solid = (value: string, width = 12700, extra: Partial<Line> = {}): Line => ({
  fill: { kind: "solid", value: { kind: "rgb", value } },
  width,
  dash: "solid",
  ...extra,
});
// `cells` lists the grid's first cells row by row; missing ones are missing from the grid too.
function table(rows: number, cols: number, cells: TableCell[] = [], styleId?: string): Table {
  return {
    rows: Array.from({ length: rows }, () => ({ height: 30 * px })),
    cols: Array.from({ length: cols }, () => ({ width: 100 * px })),
    cells: Array.from({ length: Math.ceil(cells.length / cols) }, (_, r) => cells.slice(r * cols, (r + 1) * cols)),
    ...(styleId ? { styleId } : {}),
  };
}
const lay = (t: Table, styles?: TableStyleDef[]) => layoutTable(t, undefined, {}, styles, estimateText);

describe("layoutTable", () => {
  it("grows a row to its text for drawing while the model keeps its height", () => {
    const model = table(2, 2, [{ text: text("aaaaaaaa bbbbbbbb cc") }, { text: text("x") }, { text: text("y") }, { text: text("z") }]);
    const laid = lay(model);
    expect(laid.colX).toEqual([0, 100, 200]);
    expect(laid.rowY[1]).toBeCloseTo(3 * 28.8);
    expect(laid.rowY[2]).toBeCloseTo(3 * 28.8 + 30);
    expect(model.rows[0]?.height).toBe(30 * px);
    expect(laid.cells.map((c) => c.h)).toEqual([laid.rowY[1], laid.rowY[1], 30, 30]);
  });

  it("draws a merged anchor over its span, skips covered cells and cuts spans at the grid", () => {
    const cells: TableCell[] = [{ text: text("wide"), colSpan: 2, rowSpan: 9 }, { text: text(""), covered: true }, { text: text("") }];
    const laid = lay(table(2, 2, cells));
    expect(laid.cells.map((c) => [c.row, c.col, c.rowSpan, c.colSpan, c.x, c.y, c.w, c.h])).toEqual([
      [0, 0, 2, 2, 0, 0, 200, 60],
      [1, 0, 1, 1, 0, 30, 100, 30],
      [1, 1, 1, 1, 100, 30, 100, 30],
    ]);
    // a short cell list: the missing cells are empty ones
    expect(lay(table(2, 2, [{ text: text("only") }])).cells.map((c) => c.text.fragments.length)).toEqual([1, 0, 0, 0]);
  });

  it.each([
    { x: 0, y: 0, want: [0, 0] },
    { x: 100, y: 30, want: [1, 1] },
    { x: 99.9, y: 29.9, want: [0, 0] },
    { x: -5, y: -5, want: [0, 0] },
    { x: 900, y: 900, want: [1, 2] },
  ])("cellAt($x, $y) is $want", ({ x, y, want }) => {
    expect(cellAt(lay(table(2, 3)), x, y)).toEqual(want);
  });
});

describe("tableDrawList", () => {
  // The built-in styles' tints are a:tints, mixed with white: Medium Style 2's whole table is dark 1
  // at 20 % and its bands at 40 %, pale greys on a navy theme (a raised lightness made them bright
  // blue); the accent style's bands are the other program's CFD5EA on the Office accent 1, not 8FAADC.
  it.each([
    ["{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}", { dark1: "1F3864", light1: "FFFFFF" }, ["#CCCED3", "#E7E8EA"]],
    ["{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", { accent1: "4472C4", light1: "FFFFFF" }, ["#CFD5EA", "#E9EBF5"]],
  ])("fills the body rows of style %s with its mixes", (styleId, palette, bands) => {
    const t = {
      ...table(3, 1, [{ text: text("") }, { text: text("") }, { text: text("") }], styleId),
      look: { firstRow: true, bandRows: true },
    };
    const fills = tableDrawList(t, lay(t), palette).fills.map((f) => f.fill);
    expect(fills.slice(1)).toEqual(bands);
  });

  it("splits a 50800 double border into two strokes a third of the width either side of the edge", () => {
    const t = table(1, 1, [{ text: text(""), borders: { top: solid("FF0000", 50800, { compound: "double" }) } }]);
    const list = tableDrawList(t, lay(t), {});
    const w = 50800 / px;
    expect(list.strokes).toHaveLength(2);
    list.strokes.forEach((s, i) => {
      expect(s.width).toBeCloseTo(w / 3);
      expect(s.points[1]).toBeCloseTo((i === 0 ? -1 : 1) * (w / 3));
      expect([s.points[0], s.points[2], s.color]).toEqual([0, 100, "#FF0000"]);
    });
  });

  it("draws fills, rotated texts, dashes and diagonals, and leaves out the edited cell", () => {
    const cells: TableCell[] = [
      {
        text: text("a", { vert: "rotate90" }),
        fill: { kind: "solid", value: { kind: "rgb", value: "00FF00" } },
        borders: { diagDown: solid("0000FF", 9525, { compound: "double" }) },
      },
      {
        text: text("b", { vert: "rotate270" }),
        borders: { left: solid("000000", 19050, { dash: "dash" }), right: solid("000000", 1000, { dash: "dot" }) },
      },
      { text: text("c") },
    ];
    const t = table(1, 3, cells);
    const list = tableDrawList(t, lay(t), {}, undefined, { row: 0, col: 2 });
    expect(list.hit).toEqual({ x: 0, y: 0, w: 300, h: 30 });
    expect(list.fills).toEqual([{ row: 0, col: 0, x: 0, y: 0, w: 100, h: 30, fill: "#00FF00" }]);
    expect(list.texts.map((d) => [d.col, d.x, d.y, d.rotation])).toEqual([
      [0, 100, 0, 90],
      [1, 100, 30, -90],
    ]);
    expect(list.strokes.map((s) => [s.points, s.width, s.dash])).toEqual([
      [[0, 0, 100, 30], 1, undefined],
      [[100, 0, 100, 30], 2, [8, 6]],
      [[200, 0, 200, 30], 0.5, [0.5, 0.5]],
    ]);
  });

  it("lets a cell's own none line remove the style border and keeps a style border where the cell has none", () => {
    const style: TableStyleDef = { id: "{S}", name: "S", whole: { top: solid("111111"), bottom: solid("222222") } };
    const t = table(1, 1, [{ text: text(""), borders: { top: { fill: { kind: "none" }, width: 12700, dash: "solid" } } }], "{S}");
    expect(tableDrawList(t, lay(t, [style]), {}, [style]).strokes.map((s) => [s.color, s.points[1]])).toEqual([["#222222", 30]]);
  });
});
