import { describe, expect, it } from "vitest";
import type { PriskCommand, Table, TableCell } from "../../model";
import {
  type BorderPreset,
  type CellDirection,
  alignmentCommands,
  anchorOf,
  borderPresetCommands,
  cellNavKey,
  clearTableCommand,
  defaultSplitGrid,
  deleteColsCommand,
  deleteRowsCommand,
  distributeTrack,
  expandRange,
  insertRowsCommand,
  isOneCell,
  mergeCommand,
  nextCellOf,
  resizeColumn,
  resizeRow,
  splitGridCommand,
  tableLookCommand,
} from "./table";

const plain = (text = ""): TableCell => ({ text: { props: {}, paragraphs: [{ runs: [{ text }] }] } });
const covered: TableCell = { ...plain(), covered: true };

/** A grid from a picture: "A" an anchor, "2x3" a merged anchor's spans, "." a covered cell. */
function grid(picture: readonly string[], widths?: readonly number[]): Table {
  const cells = picture.map((line) =>
    line.split(" ").map((code): TableCell => {
      if (code === ".") return covered;
      const m = /^(\d)x(\d)$/.exec(code);
      return m ? { ...plain(code), rowSpan: Number(m[1]), colSpan: Number(m[2]) } : plain(code);
    }),
  );
  return {
    rows: picture.map(() => ({ height: 370840 })),
    cols: (widths ?? (cells[0] ?? []).map(() => 914400)).map((width) => ({ width })),
    cells,
    styleId: "{S}",
    look: { firstRow: true },
  };
}

// 3 rows × 4 columns with a 2 × 2 region at (0, 1).
const merged = grid(["A 2x2 . A", "A . . A", "A A A A"]);
const types = (c: PriskCommand | undefined) => (c === undefined ? [] : c.type === "compound" ? c.commands.map((x) => x.type) : [c.type]);
const list = (c: PriskCommand | undefined): PriskCommand[] => (c === undefined ? [] : c.type === "compound" ? [...c.commands] : [c]);

describe("the grid's merged regions", () => {
  it.each([
    [0, 2, [0, 1]],
    [1, 2, [0, 1]],
    [1, 1, [0, 1]],
    [1, 0, [1, 0]],
    [2, 3, [2, 3]],
  ])("cell (%d, %d) belongs to %j", (row, col, anchor) => {
    expect(anchorOf(merged, row, col)).toEqual(anchor);
  });

  it("widens a range over part of a merged region to the whole region", () => {
    expect(expandRange(merged, { r0: 1, c0: 0, r1: 1, c1: 1 })).toEqual({ r0: 0, c0: 0, r1: 1, c1: 2 });
    expect(expandRange(merged, { r0: 2, c0: 0, r1: 2, c1: 3 })).toEqual({ r0: 2, c0: 0, r1: 2, c1: 3 });
  });

  it("counts a range inside one merged region as one cell, and merges two cells with the region whole", () => {
    expect(isOneCell(merged, { r0: 1, c0: 2, r1: 1, c1: 2 })).toBe(true);
    expect(isOneCell(merged, { r0: 1, c0: 2, r1: 1, c1: 3 })).toBe(false);
    expect(mergeCommand(7, merged, { r0: 1, c0: 2, r1: 1, c1: 2 })).toBeUndefined();
    expect(mergeCommand(7, merged, { r0: 1, c0: 2, r1: 1, c1: 3 })).toEqual({
      type: "mergeTableCells",
      shape: 7,
      row: 0,
      col: 1,
      rowSpan: 2,
      colSpan: 3,
    });
  });
});

describe("moving between cells", () => {
  it.each<[number, number, CellDirection, ReturnType<typeof nextCellOf>]>([
    [0, 0, "next", [0, 1]],
    [0, 1, "next", [0, 3]],
    [2, 3, "next", "insertRow"],
    [0, 0, "prev", undefined],
    [1, 0, "prev", [0, 3]],
    [0, 0, "up", undefined],
    [2, 2, "up", [0, 1]],
    [0, 1, "down", [2, 1]],
    [2, 0, "down", undefined],
    [1, 0, "left", [0, 3]],
    [0, 0, "left", undefined],
    [1, 0, "right", [0, 1]],
    [1, 3, "right", [2, 0]],
    [2, 3, "right", undefined],
    [1, 3, "left", [0, 1]],
  ])("from (%d, %d) %s goes to %j", (row, col, direction, to) => {
    expect(nextCellOf(merged, row, col, direction)).toEqual(to);
  });

  it.each<[string, boolean, string, number, number, CellDirection | undefined]>([
    ["Tab", false, "ab", 1, 1, "next"],
    ["Tab", true, "ab", 0, 2, "prev"],
    ["ArrowUp", false, "ab\ncd", 1, 1, "up"],
    ["ArrowUp", false, "ab\ncd", 4, 4, undefined],
    ["ArrowUp", false, "\ncd", 0, 0, "up"],
    ["ArrowDown", false, "ab\ncd", 1, 1, undefined],
    ["ArrowDown", false, "ab\ncd", 4, 4, "down"],
    ["ArrowLeft", false, "ab", 0, 0, "left"],
    ["ArrowLeft", false, "ab", 1, 1, undefined],
    ["ArrowRight", false, "ab", 2, 2, "right"],
    ["ArrowRight", false, "ab", 0, 2, undefined],
    ["ArrowRight", true, "ab", 2, 2, undefined],
    ["Enter", false, "", 0, 0, undefined],
  ])("%s (shift %s) in %j at %d..%d moves %s", (key, shift, text, start, end, direction) => {
    expect(cellNavKey(key, shift, text, start, end)).toBe(direction);
  });
});

describe("splitting", () => {
  const wide = grid(["2x4 . . .", ". . . ."]);
  it.each([
    [2, 2, true],
    [1, 4, true],
    [2, 1, true],
    [3, 1, false],
    [2, 3, false],
    [0, 2, false],
  ])("a 2 × 4 cell into %d × %d: %s", (rows, cols, ok) => {
    const c = splitGridCommand(3, wide, 1, 2, rows, cols);
    expect(c === undefined ? false : c).toEqual(ok ? { type: "splitTableCellGrid", shape: 3, row: 0, col: 0, rows, cols } : false);
  });

  it("splits a single cell any way but 1 × 1, and presets the dialog from the cell", () => {
    expect(splitGridCommand(3, merged, 2, 2, 1, 1)).toBeUndefined();
    expect(splitGridCommand(3, merged, 2, 2, 3, 1)).toBeDefined();
    expect(defaultSplitGrid(merged, 2, 2)).toEqual({ rows: 1, cols: 2 });
    expect(defaultSplitGrid(wide, 1, 3)).toEqual({ rows: 2, cols: 4 });
  });
});

describe("rows and columns", () => {
  it("deletes the rows of the expanded range from the bottom up", () => {
    expect(list(deleteRowsCommand(1, merged, { r0: 1, c0: 1, r1: 1, c1: 1 }))).toEqual([
      { type: "deleteTableRow", shape: 1, index: 1 },
      { type: "deleteTableRow", shape: 1, index: 0 },
    ]);
    expect(list(deleteColsCommand(1, merged, { r0: 2, c0: 3, r1: 2, c1: 3 }))).toEqual([{ type: "deleteTableCol", shape: 1, index: 3 }]);
  });

  it("deletes the table shape when every row or column goes", () => {
    expect(deleteRowsCommand(1, merged, { r0: 0, c0: 0, r1: 2, c1: 0 })).toEqual({ type: "deleteShapes", ids: [1] });
    expect(deleteColsCommand(1, merged, { r0: 0, c0: 0, r1: 0, c1: 3 })).toEqual({ type: "deleteShapes", ids: [1] });
  });

  it("inserts as many rows as the expanded range has, all at one index", () => {
    expect(list(insertRowsCommand(1, merged, { r0: 0, c0: 1, r1: 0, c1: 1 }, true))).toEqual([
      { type: "insertTableRow", shape: 1, index: 2 },
      { type: "insertTableRow", shape: 1, index: 2 },
    ]);
  });
});

describe("borders", () => {
  const line = { fill: { kind: "solid", value: { kind: "rgb", value: "000000" } }, width: 12700, dash: "solid" } as const;
  const range = { r0: 0, c0: 0, r1: 1, c1: 2 };
  const short = (c: PriskCommand) =>
    c.type === "setTableCellProps" ? `${c.row},${c.col} ${c.rowSpan}x${c.colSpan} ${Object.keys(c.patch).join("+")}` : c.type;

  it.each<[BorderPreset, readonly string[]]>([
    ["all", ["0,0 2x3 left+right+top+bottom"]],
    ["none", ["0,0 2x3 left+right+top+bottom+diagDown+diagUp"]],
    ["outside", ["0,0 1x3 top", "1,0 1x3 bottom", "0,0 2x1 left", "0,2 2x1 right"]],
    ["inside", ["0,0 1x3 bottom", "1,0 1x3 top", "0,0 2x2 right", "0,1 2x2 left"]],
    ["top", ["0,0 1x3 top"]],
    ["bottom", ["1,0 1x3 bottom"]],
    ["left", ["0,0 2x1 left"]],
    ["right", ["0,2 2x1 right"]],
    ["insideH", ["0,0 1x3 bottom", "1,0 1x3 top"]],
    ["insideV", ["0,0 2x2 right", "0,1 2x2 left"]],
    ["diagDown", ["0,0 2x3 diagDown"]],
    ["diagUp", ["0,0 2x3 diagUp"]],
  ])("%s on a 2 × 3 range", (preset, expected) => {
    expect(borderPresetCommands(4, range, preset, line).map(short)).toEqual(expected);
  });

  it("draws all four sides of one cell for outside, and nothing for inside", () => {
    const one = { r0: 1, c0: 1, r1: 1, c1: 1 };
    expect(borderPresetCommands(4, one, "outside", line).map(short)).toEqual([
      "1,1 1x1 top",
      "1,1 1x1 bottom",
      "1,1 1x1 left",
      "1,1 1x1 right",
    ]);
    expect(borderPresetCommands(4, one, "inside", line)).toEqual([]);
  });

  it("the no-line border hides the style's line and clears the diagonals", () => {
    const [c] = borderPresetCommands(4, range, "none", line);
    expect(c?.type === "setTableCellProps" && c.patch).toMatchObject({ top: { fill: { kind: "none" } }, diagDown: null, diagUp: null });
  });
});

describe("track sizes", () => {
  const t = grid(["A A A", "A A A"], [100, 200, 301]);
  it("distributes columns so that the total stays", () => {
    expect(distributeTrack(2, t, undefined, "cols")).toEqual({ type: "setTableGrid", shape: 2, colWidths: [200, 200, 201] });
    expect(distributeTrack(2, t, { r0: 0, c0: 0, r1: 0, c1: 1 }, "cols")).toEqual({
      type: "setTableGrid",
      shape: 2,
      colWidths: [150, 150, 301],
    });
    expect(distributeTrack(2, t, { r0: 0, c0: 2, r1: 1, c1: 2 }, "rows")).toBeUndefined();
  });

  const cols = grid(["A A A"], [914400, 200000, 914400]);
  it.each([
    ["far right stops at the neighbour's minimum", 0, 5_000_000, [1022960, 91440, 914400]],
    ["far left stops at the column's own minimum", 1, -5_000_000, [914400, 91440, 1022960]],
    ["a small move shifts the edge", 0, 1000, [915400, 199000, 914400]],
    ["the last column grows alone", 2, 9525, [914400, 200000, 923925]],
    ["the last column shrinks no lower than the minimum", 2, -5_000_000, [914400, 200000, 91440]],
  ])("a column edge dragged: %s", (_, index, delta, widths) => {
    expect(resizeColumn(5, cols, index, delta)).toEqual({ type: "setTableGrid", shape: 5, colWidths: widths });
  });

  it("sends nothing for an edge that cannot move: unchanged, or two columns too narrow to give way", () => {
    expect(resizeColumn(5, cols, 0, 0)).toBeUndefined();
    const narrow = grid(["A A A"], [80000, 90000, 914400]);
    for (const delta of [-50000, 0, 50000]) expect(resizeColumn(5, narrow, 0, delta)).toBeUndefined();
    expect(resizeRow(5, cols, 0, -5_000_000)).toEqual({ type: "setTableGrid", shape: 5, rowHeights: [91440] });
    expect(resizeRow(5, cols, 0, 0)).toBeUndefined();
  });
});

describe("styles and text", () => {
  it("changes one look flag and keeps the style; clearing drops the style and the cells' own formatting", () => {
    expect(tableLookCommand(1, merged, "bandRows", true)).toEqual({
      type: "setTableStyle",
      shape: 1,
      styleId: "{S}",
      look: { firstRow: true, bandRows: true },
    });
    expect(list(clearTableCommand(1, merged))).toEqual([
      { type: "setTableStyle", shape: 1, styleId: null, look: { firstRow: true } },
      {
        type: "setTableCellProps",
        shape: 1,
        row: 0,
        col: 0,
        rowSpan: 3,
        colSpan: 4,
        patch: { fill: null, left: null, right: null, top: null, bottom: null },
      },
    ]);
  });

  it("aligns every paragraph of each cell of the expanded range, one command per cell", () => {
    const c = alignmentCommands(1, merged, { r0: 1, c0: 0, r1: 1, c1: 1 }, "center");
    expect(types(c)).toEqual(["setTableCellText", "setTableCellText", "setTableCellText"]);
    expect(list(c).map((x) => (x.type === "setTableCellText" ? [x.row, x.col, x.body.paragraphs[0]?.props?.alignment] : []))).toEqual([
      [0, 0, "center"],
      [0, 1, "center"],
      [1, 0, "center"],
    ]);
  });
});
