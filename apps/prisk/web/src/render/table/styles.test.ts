import { describe, expect, it } from "vitest";
import type { Color, Fill, Line, Table, TableCell, TableLook, TableStyleDef } from "../../model";
import english from "../../locales/app/en.json";
import cases from "../../../test/generated/table-cells.json";
import {
  borderOf,
  builtinTableStyles,
  cellBorders,
  cellFill,
  compoundStrokes,
  findTableStyle,
  resolveTableCell,
  tableStyleGroups,
  tableStyleLabel,
  tableStyleParts,
} from "./styles";

const emptyBody = { props: {}, paragraphs: [] };
// `cells` lists the first cells row by row; the rest are empty.
function grid(rows: number, cols: number, styleId: string | undefined, look: TableLook, cells: TableCell[] = []): Table {
  return {
    rows: Array.from({ length: rows }, () => ({ height: 370840 })),
    cols: Array.from({ length: cols }, () => ({ width: 1625600 })),
    cells: Array.from({ length: rows }, (_, r) => Array.from({ length: cols }, (_, c) => cells[r * cols + c] ?? { text: emptyBody })),
    ...(styleId ? { styleId } : {}),
    look,
  };
}

const line = (slot: string, width = 12700): Line =>
  ({ fill: { kind: "solid", value: { kind: "theme", value: { slot, tint: 0 } } }, width, dash: "solid" }) as Line;
const custom = (parts: Partial<TableStyleDef>): TableStyleDef => ({
  id: "{00000000-0000-0000-0000-00000000000A}",
  name: "Mine",
  whole: {},
  ...parts,
});

describe("the engine's resolved cells", () => {
  interface Case {
    style: string;
    name: string;
    look: TableLook;
    lookName: string;
    rows: number;
    cols: number;
    cells: { fill: Fill; bold: boolean; textColor?: Color; borders: Record<string, Line> }[];
  }
  it.each(cases as unknown as Case[])("$name, $lookName, $rows × $cols", ({ style, look, rows, cols, cells }) => {
    const table = grid(rows, cols, style, look);
    cells.forEach((want, i) => {
      const [r, c] = [Math.floor(i / cols), i % cols];
      const got = resolveTableCell(table, r, c);
      const at = `cell ${r},${c}`;
      expect(got.fill, at).toEqual(want.fill.kind === "solid" ? want.fill.value : undefined);
      expect([got.bold, got.textColor], at).toEqual([want.bold, want.textColor]);
      for (const edge of ["left", "right", "top", "bottom"] as const)
        expect(got.borders[edge], `${at} ${edge}`).toEqual(borderOf(want.borders[edge]));
    });
  });
});

describe("the built-in catalogue", () => {
  it.each([
    ["whole", 74],
    ["band1H", 72],
    ["band1V", 72],
    ["firstRow", 72],
    ["firstCol", 72],
    ["lastRow", 72],
    ["lastCol", 72],
    ["band2V", 7],
    ["band2H", 0],
    ["seCell", 20],
    ["swCell", 20],
    ["neCell", 13],
    ["nwCell", 7],
    ["background", 12],
  ] as const)("%s in %i styles", (part, count) => {
    expect(builtinTableStyles.filter((s) => s[part] !== undefined).length).toBe(count);
  });

  it("groups the catalogue and labels every style through its keys", () => {
    const groups = tableStyleGroups();
    expect(groups.map((g) => [g.id, g.styles.length])).toEqual([
      ["best", 11],
      ["light", 35],
      ["medium", 28],
      ["dark", 11],
    ]);
    expect(groups[0]?.styles.map((s) => s.name).slice(-2)).toEqual(["Dark Style 1 - Accent 1", "Dark Style 2 - Accent 1/Accent 2"]);
    const catalog = english as Record<string, string>;
    const tr = (key: string, params: Record<string, string | number> = {}) => {
      const text = catalog[key];
      if (text === undefined) throw new Error(`no text for ${key}`);
      return text.replace(/\{(\w+)\}/g, (_, name: string) => String(params[name]));
    };
    const labels = builtinTableStyles.map((s) => tableStyleLabel(s, tr));
    expect(labels).toEqual(builtinTableStyles.map((s) => s.name.replaceAll(" - ", " – ")));
    expect(tableStyleLabel({ name: "Corporate" }, tr)).toBe("Corporate");
  });

  it("finds styles case-insensitively, the presentation's first", () => {
    const first = builtinTableStyles[3] as TableStyleDef;
    expect(findTableStyle(first.id.toLowerCase())).toBe(first);
    const own = { ...first, name: "Own copy" };
    expect(findTableStyle(first.id, [own])).toBe(own);
    expect(findTableStyle("{nope}")).toBeUndefined();
  });
});

describe("style parts and their folding", () => {
  const partsAt = (look: TableLook, rows: number, cols: number, r: number, c: number) =>
    tableStyleParts(custom({}), look, rows, cols, r, c).map((p) => p.name);

  it.each([
    {
      name: "one row with firstRow and lastRow",
      look: { firstRow: true, lastRow: true },
      rows: 1,
      cols: 3,
      r: 0,
      c: 1,
      want: ["whole", "firstRow"],
    },
    {
      name: "one column with firstCol and lastCol",
      look: { firstCol: true, lastCol: true },
      rows: 3,
      cols: 1,
      r: 1,
      c: 0,
      want: ["whole", "firstCol"],
    },
    {
      name: "banding from row 1 under firstRow",
      look: { firstRow: true, bandRows: true },
      rows: 4,
      cols: 2,
      r: 1,
      c: 0,
      want: ["whole", "band1H"],
    },
    { name: "row 2 takes band2H", look: { firstRow: true, bandRows: true }, rows: 4, cols: 2, r: 2, c: 0, want: ["whole", "band2H"] },
    {
      name: "the last row is no band row",
      look: { lastRow: true, bandRows: true },
      rows: 4,
      cols: 2,
      r: 3,
      c: 0,
      want: ["whole", "lastRow"],
    },
    {
      name: "the south-west corner",
      look: { lastRow: true, firstCol: true },
      rows: 3,
      cols: 3,
      r: 2,
      c: 0,
      want: ["whole", "firstCol", "lastRow", "swCell"],
    },
    {
      name: "every flag on a corner",
      look: { firstRow: true, lastCol: true, bandRows: true, bandCols: true },
      rows: 3,
      cols: 3,
      r: 0,
      c: 2,
      want: ["whole", "lastCol", "firstRow", "neCell"],
    },
  ])("$name", ({ look, rows, cols, r, c, want }) => {
    expect(partsAt(look, rows, cols, r, c)).toEqual(want);
  });

  it("takes swCell over lastRow over firstCol", () => {
    const fill = (slot: string): Fill => ({ kind: "solid", value: { kind: "theme", value: { slot, tint: 0 } } }) as Fill;
    const style = custom({
      firstCol: { fill: fill("accent1"), bold: true },
      lastRow: { fill: fill("accent2") },
      swCell: { fill: fill("accent3"), bold: false },
    });
    const table = grid(3, 3, style.id, { lastRow: true, firstCol: true });
    expect(resolveTableCell(table, 2, 0, [style])).toMatchObject({ fill: { value: { slot: "accent3" } }, bold: false });
    expect(resolveTableCell(table, 2, 1, [style])).toMatchObject({ fill: { value: { slot: "accent2" } }, bold: false });
    expect(resolveTableCell(table, 1, 0, [style])).toMatchObject({ fill: { value: { slot: "accent1" } }, bold: true });
  });

  it("lets the firstRow bottom border beat the band row's top, and inside lines fill the region", () => {
    const style = custom({
      firstRow: { bottom: line("accent1", 38100) },
      band1H: { top: line("accent2"), insideV: line("accent4") },
      whole: { insideH: line("accent5") },
    });
    const table = grid(3, 3, style.id, { firstRow: true, bandRows: true });
    const below = resolveTableCell(table, 1, 1, [style]);
    expect(below.borders.top).toEqual({ color: { kind: "theme", value: { slot: "accent1", tint: 0 } }, width: 38100 });
    expect(resolveTableCell(table, 0, 1, [style]).borders.bottom).toEqual(below.borders.top);
    expect(below.borders.left?.color).toEqual({ kind: "theme", value: { slot: "accent4", tint: 0 } });
    expect(resolveTableCell(table, 2, 1, [style]).borders.bottom).toBeUndefined();
  });

  it("settles cell fills and borders with the cell's own", () => {
    const style = custom({
      whole: { fill: { kind: "solid", value: { kind: "rgb", value: "112233" } }, top: line("accent1") },
      background: { kind: "solid", value: { kind: "rgb", value: "FFFFFF" } },
    });
    const none: Line = { fill: { kind: "none" }, width: 12700, dash: "solid" };
    const table = grid(2, 2, style.id, {}, [
      { text: emptyBody, fill: { kind: "none" }, borders: { top: none, diagDown: line("accent6") } },
      { text: emptyBody, fill: { kind: "solid", value: { kind: "rgb", value: "ABCDEF" } } },
    ]);
    expect([cellFill(table, 0, 0, [style]), cellFill(table, 0, 1, [style]), cellFill(table, 1, 0, [style])]).toEqual([
      undefined,
      { kind: "rgb", value: "ABCDEF" },
      { kind: "rgb", value: "112233" },
    ]);
    const own = cellBorders(table, 0, 0, [style]);
    expect([
      own.top,
      own.diagDown?.color,
      cellBorders(table, 0, 1, [style]).top?.width,
      cellBorders(table, 0, 1, [style]).diagDown,
    ]).toEqual([undefined, { kind: "theme", value: { slot: "accent6", tint: 0 } }, 12700, undefined]);
    const unknown = grid(2, 2, "{no-such-style}", { firstRow: true }, [
      { text: emptyBody, fill: { kind: "solid", value: { kind: "rgb", value: "010203" } } },
    ]);
    expect([cellFill(unknown, 0, 0), cellFill(unknown, 1, 1), cellBorders(unknown, 1, 1).top]).toEqual([
      { kind: "rgb", value: "010203" },
      undefined,
      undefined,
    ]);
    expect(resolveTableCell(grid(1, 1, style.id, {}), 0, 0, [{ ...style, whole: {} }]).fill).toEqual({ kind: "rgb", value: "FFFFFF" });
  });
});

describe("compoundStrokes", () => {
  it.each([
    {
      compound: "double",
      strokes: [
        [1 / 3, -1 / 3],
        [1 / 3, 1 / 3],
      ],
    },
    {
      compound: "thickThin",
      strokes: [
        [1 / 2, -1 / 4],
        [1 / 6, 5 / 12],
      ],
    },
    {
      compound: "thinThick",
      strokes: [
        [1 / 6, -5 / 12],
        [1 / 2, 1 / 4],
      ],
    },
    {
      compound: "triple",
      strokes: [
        [1 / 5, -2 / 5],
        [1 / 5, 0],
        [1 / 5, 2 / 5],
      ],
    },
    { compound: "single", strokes: [[1, 0]] },
    { compound: undefined, strokes: [[1, 0]] },
  ])("$compound", ({ compound, strokes }) => {
    const w = 50800 / 9525;
    const got = compoundStrokes(compound, w);
    expect(got).toHaveLength(strokes.length);
    got.forEach((s, i) => {
      expect(s.width).toBeCloseTo((strokes[i]?.[0] ?? 0) * w);
      expect(s.offset).toBeCloseTo((strokes[i]?.[1] ?? 0) * w);
    });
  });
});
