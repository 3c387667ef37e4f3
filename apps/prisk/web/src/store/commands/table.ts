// Table editing: the grid's merged regions, moving between cells, and the commands of the table tabs,
// the overlay's grips and the table dialogs. Pure: the store runs them on the selected table and range.
import type { Alignment, Color, Line, LineDash, NodeId, PriskCommand, Table, TableLook } from "../../model";
import { wrapCommands } from "../../model";

/** Inclusive grid rows and columns, r0 ≤ r1 and c0 ≤ c1. */
export interface CellRange {
  readonly r0: number;
  readonly c0: number;
  readonly r1: number;
  readonly c1: number;
}

/** An uncovered cell with its spans. */
export interface Anchor {
  readonly row: number;
  readonly col: number;
  readonly rowSpan: number;
  readonly colSpan: number;
}

export type CellDirection = "next" | "prev" | "up" | "down" | "left" | "right";

export interface Pen {
  readonly dash: LineDash;
  readonly width: number;
  readonly color: Color;
}

export const DEFAULT_PEN: Pen = { dash: "solid", width: 12700, color: { kind: "rgb", value: "000000" } };
export const PEN_WEIGHTS_PT = [0.25, 0.5, 0.75, 1, 1.5, 2.25, 3, 4.5, 6] as const;

export const BORDER_PRESETS = [
  "none",
  "all",
  "outside",
  "inside",
  "top",
  "bottom",
  "left",
  "right",
  "insideH",
  "insideV",
  "diagDown",
  "diagUp",
] as const;
export type BorderPreset = (typeof BORDER_PRESETS)[number];

const NO_LINE: Line = { fill: { kind: "none" }, width: 12700, dash: "solid" };

export interface Insets {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}
const insets = (left: number, top: number, right: number, bottom: number): Insets => ({ left, top, right, bottom });
export const MARGIN_PRESETS = {
  normal: insets(91440, 45720, 91440, 45720),
  none: insets(0, 0, 0, 0),
  narrow: insets(45720, 45720, 45720, 45720),
  wide: insets(137160, 137160, 137160, 137160),
} as const satisfies Record<string, Insets>;
export type MarginPreset = keyof typeof MARGIN_PRESETS;

/** The narrowest column and lowest row a drag leaves, EMU. */
export const MIN_TRACK = 91440;

const rowCount = (t: Table) => t.rows.length;
const colCount = (t: Table) => t.cols.length;
const spansOf = (t: Table, row: number, col: number) => {
  const cell = t.cells[row]?.[col];
  return { rowSpan: Math.max(1, cell?.rowSpan ?? 1), colSpan: Math.max(1, cell?.colSpan ?? 1) };
};

/** The top-left cell of the merged region that holds (row, col); an uncovered cell is its own. */
export function anchorOf(t: Table, row: number, col: number): readonly [number, number] {
  if (!t.cells[row]?.[col]?.covered) return [row, col];
  for (let r = row; r >= 0; r--) {
    for (let c = col; c >= 0; c--) {
      const cell = t.cells[r]?.[c];
      if (!cell || cell.covered) continue;
      const { rowSpan, colSpan } = spansOf(t, r, c);
      if (r + rowSpan > row && c + colSpan > col) return [r, c];
    }
  }
  return [row, col];
}

/** Every uncovered cell in row-major order. */
export function anchors(t: Table): Anchor[] {
  const list: Anchor[] = [];
  t.cells.forEach((cells, row) =>
    cells.forEach((cell, col) => {
      if (!cell.covered) list.push({ row, col, ...spansOf(t, row, col) });
    }),
  );
  return list;
}

export function normalizeRange(r0: number, c0: number, r1: number, c1: number): CellRange {
  return { r0: Math.min(r0, r1), c0: Math.min(c0, c1), r1: Math.max(r0, r1), c1: Math.max(c0, c1) };
}

/** The range widened until it holds every merged region it touches whole. */
export function expandRange(t: Table, range: CellRange): CellRange {
  let { r0, c0, r1, c1 } = range;
  for (let pass = 0; pass < 100; pass++) {
    let changed = false;
    for (let r = r0; r <= r1; r++) {
      for (let c = c0; c <= c1; c++) {
        const [ar, ac] = anchorOf(t, r, c);
        const { rowSpan, colSpan } = spansOf(t, ar, ac);
        const [nr0, nc0] = [Math.min(r0, ar), Math.min(c0, ac)];
        const [nr1, nc1] = [Math.max(r1, ar + rowSpan - 1), Math.max(c1, ac + colSpan - 1)];
        if (nr0 !== r0 || nc0 !== c0 || nr1 !== r1 || nc1 !== c1) {
          [r0, c0, r1, c1] = [nr0, nc0, Math.min(nr1, rowCount(t) - 1), Math.min(nc1, colCount(t) - 1)];
          changed = true;
        }
      }
    }
    if (!changed) break;
  }
  return { r0, c0, r1, c1 };
}

/** The anchors whose top-left cell lies in the range. */
export function anchorsIn(t: Table, range: CellRange): Anchor[] {
  return anchors(t).filter((a) => a.row >= range.r0 && a.row <= range.r1 && a.col >= range.c0 && a.col <= range.c1);
}

/** True when the range, expanded, is one merged cell (or one plain cell). */
export function isOneCell(t: Table, range: CellRange): boolean {
  return anchorsIn(t, expandRange(t, range)).length === 1;
}

/** The cell a move from (row, col) lands on; "insertRow" after the last cell; undefined at the edge. */
export function nextCellOf(
  t: Table,
  row: number,
  col: number,
  direction: CellDirection,
): readonly [number, number] | "insertRow" | undefined {
  const [ar, ac] = anchorOf(t, row, col);
  const { rowSpan, colSpan } = spansOf(t, ar, ac);
  const list = anchors(t);
  const at = list.findIndex((a) => a.row === ar && a.col === ac);
  const cellAt = (i: number) => {
    const a = i >= 0 ? list[i] : undefined;
    return a ? ([a.row, a.col] as const) : undefined;
  };
  const following = () => (at >= 0 ? cellAt(at + 1) : undefined);
  const preceding = () => (at > 0 ? cellAt(at - 1) : undefined);
  switch (direction) {
    case "next":
      return following() ?? "insertRow";
    case "prev":
      return preceding();
    case "up":
      return ar > 0 ? anchorOf(t, ar - 1, col) : undefined;
    case "down":
      return ar + rowSpan < rowCount(t) ? anchorOf(t, ar + rowSpan, col) : undefined;
    case "left":
      return ac > 0 ? anchorOf(t, row, ac - 1) : preceding();
    case "right":
      return ac + colSpan < colCount(t) ? anchorOf(t, row, ac + colSpan) : following();
  }
}

/** The move a key asks for while a cell's text is edited, or undefined when the key stays in the cell. */
export function cellNavKey(key: string, shift: boolean, text: string, selStart: number, selEnd: number): CellDirection | undefined {
  if (key === "Tab") return shift ? "prev" : "next";
  if (shift || selStart !== selEnd) return undefined;
  switch (key) {
    case "ArrowUp":
      return selStart === 0 || text.lastIndexOf("\n", selStart - 1) < 0 ? "up" : undefined;
    case "ArrowDown":
      return text.indexOf("\n", selStart) < 0 ? "down" : undefined;
    case "ArrowLeft":
      return selStart === 0 ? "left" : undefined;
    case "ArrowRight":
      return selStart >= text.length ? "right" : undefined;
    default:
      return undefined;
  }
}

const regionOf = (shape: NodeId, r: CellRange) => ({ shape, row: r.r0, col: r.c0, rowSpan: r.r1 - r.r0 + 1, colSpan: r.c1 - r.c0 + 1 });

/** "setTableCellProps" over the range with the patch. */
export function cellPropsCommand(shape: NodeId, range: CellRange, patch: Record<string, unknown>): PriskCommand {
  return { type: "setTableCellProps", ...regionOf(shape, range), patch };
}

export function insertTableCommand(slide: NodeId, rows: number, cols: number, newId: NodeId): PriskCommand {
  return { type: "insertTable", slide, rows, cols, newId };
}

export function mergeCommand(shape: NodeId, t: Table, range: CellRange): PriskCommand | undefined {
  const r = expandRange(t, range);
  if (anchorsIn(t, r).length < 2) return undefined;
  return { type: "mergeTableCells", ...regionOf(shape, r) };
}

export function splitCommand(shape: NodeId, t: Table, row: number, col: number): PriskCommand | undefined {
  const [ar, ac] = anchorOf(t, row, col);
  const { rowSpan, colSpan } = spansOf(t, ar, ac);
  if (rowSpan === 1 && colSpan === 1) return undefined;
  return { type: "splitTableCell", shape, row: ar, col: ac };
}

/** Split the cell into rows × cols: a merged region only by divisors of its spans. */
export function splitGridCommand(shape: NodeId, t: Table, row: number, col: number, rows: number, cols: number): PriskCommand | undefined {
  const [ar, ac] = anchorOf(t, row, col);
  const { rowSpan, colSpan } = spansOf(t, ar, ac);
  if (!Number.isInteger(rows) || !Number.isInteger(cols) || rows < 1 || cols < 1) return undefined;
  if (rowSpan > 1 || colSpan > 1) {
    if (rowSpan % rows !== 0 || colSpan % cols !== 0) return undefined;
  } else if (rows === 1 && cols === 1) return undefined;
  return { type: "splitTableCellGrid", shape, row: ar, col: ac, rows, cols };
}

/** The split dialog's preset: a merged cell's own spans, else one row of two columns. */
export function defaultSplitGrid(t: Table, row: number, col: number): { readonly rows: number; readonly cols: number } {
  const [ar, ac] = anchorOf(t, row, col);
  const { rowSpan, colSpan } = spansOf(t, ar, ac);
  return rowSpan > 1 || colSpan > 1 ? { rows: rowSpan, cols: colSpan } : { rows: 1, cols: 2 };
}

export function insertRowsCommand(shape: NodeId, t: Table, range: CellRange, below: boolean): PriskCommand | undefined {
  const r = expandRange(t, range);
  const index = below ? r.r1 + 1 : r.r0;
  return wrapCommands(Array.from({ length: r.r1 - r.r0 + 1 }, () => ({ type: "insertTableRow" as const, shape, index })));
}

export function insertColsCommand(shape: NodeId, t: Table, range: CellRange, right: boolean): PriskCommand | undefined {
  const r = expandRange(t, range);
  const index = right ? r.c1 + 1 : r.c0;
  return wrapCommands(Array.from({ length: r.c1 - r.c0 + 1 }, () => ({ type: "insertTableCol" as const, shape, index })));
}

/** The range's rows deleted from the bottom up; every row gone deletes the table shape. */
export function deleteRowsCommand(shape: NodeId, t: Table, range: CellRange): PriskCommand | undefined {
  const r = expandRange(t, range);
  if (r.r0 <= 0 && r.r1 >= rowCount(t) - 1) return { type: "deleteShapes", ids: [shape] };
  const list: PriskCommand[] = [];
  for (let i = r.r1; i >= r.r0; i--) list.push({ type: "deleteTableRow", shape, index: i });
  return wrapCommands(list);
}

export function deleteColsCommand(shape: NodeId, t: Table, range: CellRange): PriskCommand | undefined {
  const r = expandRange(t, range);
  if (r.c0 <= 0 && r.c1 >= colCount(t) - 1) return { type: "deleteShapes", ids: [shape] };
  const list: PriskCommand[] = [];
  for (let i = r.c1; i >= r.c0; i--) list.push({ type: "deleteTableCol", shape, index: i });
  return wrapCommands(list);
}

export function penLine(pen: Pen): Line {
  return { fill: { kind: "solid", value: pen.color }, width: Math.round(pen.width), dash: pen.dash };
}

/** The cell-property commands that draw a border preset on the range. */
export function borderPresetCommands(shape: NodeId, range: CellRange, preset: BorderPreset, line: Line): PriskCommand[] {
  const { r0, c0, r1, c1 } = range;
  const strip = (a: CellRange, side: string): PriskCommand[] =>
    a.r0 > a.r1 || a.c0 > a.c1 ? [] : [cellPropsCommand(shape, a, { [side]: line })];
  const top = () => strip({ r0, c0, r1: r0, c1 }, "top");
  const bottom = () => strip({ r0: r1, c0, r1, c1 }, "bottom");
  const left = () => strip({ r0, c0, r1, c1: c0 }, "left");
  const right = () => strip({ r0, c0: c1, r1, c1 }, "right");
  const insideH = () => [...strip({ r0, c0, r1: r1 - 1, c1 }, "bottom"), ...strip({ r0: r0 + 1, c0, r1, c1 }, "top")];
  const insideV = () => [...strip({ r0, c0, r1, c1: c1 - 1 }, "right"), ...strip({ r0, c0: c0 + 1, r1, c1 }, "left")];
  switch (preset) {
    case "all":
      return [cellPropsCommand(shape, range, { left: line, right: line, top: line, bottom: line })];
    case "none":
      return [
        cellPropsCommand(shape, range, { left: NO_LINE, right: NO_LINE, top: NO_LINE, bottom: NO_LINE, diagDown: null, diagUp: null }),
      ];
    case "diagDown":
    case "diagUp":
      return [cellPropsCommand(shape, range, { [preset]: line })];
    case "outside":
      return [...top(), ...bottom(), ...left(), ...right()];
    case "inside":
      return [...insideH(), ...insideV()];
    case "top":
      return top();
    case "bottom":
      return bottom();
    case "left":
      return left();
    case "right":
      return right();
    case "insideH":
      return insideH();
    case "insideV":
      return insideV();
  }
}

/** Equal rows (or columns) over the range's span, the whole table for none or one track; the total stays. */
export function distributeTrack(shape: NodeId, t: Table, range: CellRange | undefined, axis: "rows" | "cols"): PriskCommand | undefined {
  const sizes = axis === "rows" ? t.rows.map((r) => r.height) : t.cols.map((c) => c.width);
  let [from, to] = range ? (axis === "rows" ? [range.r0, range.r1] : [range.c0, range.c1]) : [0, 0];
  if (!range || from === to) [from, to] = [0, sizes.length - 1];
  const n = to - from + 1;
  if (n < 1) return undefined;
  const total = sizes.slice(from, to + 1).reduce((a, b) => a + b, 0);
  const each = Math.round(total / n);
  const next = sizes.map((s, i) => (i < from || i > to ? s : i < to ? each : total - each * (n - 1)));
  if (next.every((s, i) => s === sizes[i])) return undefined;
  return axis === "rows" ? { type: "setTableGrid", shape, rowHeights: next } : { type: "setTableGrid", shape, colWidths: next };
}

/**
 * The edge right of column `index` moved by delta EMU. Between two columns both keep at least the minimum;
 * two columns already narrower together than twice the minimum cannot give way, so nothing is sent.
 */
export function resizeColumn(shape: NodeId, t: Table, index: number, delta: number): PriskCommand | undefined {
  const widths = t.cols.map((c) => c.width);
  const width = widths[index];
  if (width === undefined) return undefined;
  const neighbour = widths[index + 1];
  const next = [...widths];
  if (neighbour !== undefined) {
    const lo = MIN_TRACK - width;
    const hi = neighbour - MIN_TRACK;
    if (lo > hi) return undefined;
    const d = Math.round(Math.min(hi, Math.max(lo, delta)));
    next[index] = width + d;
    next[index + 1] = neighbour - d;
  } else {
    next[index] = Math.max(MIN_TRACK, Math.round(width + delta));
  }
  if (next.every((w, i) => w === widths[i])) return undefined;
  return { type: "setTableGrid", shape, colWidths: next };
}

export function resizeRow(shape: NodeId, t: Table, index: number, delta: number): PriskCommand | undefined {
  const heights = t.rows.map((r) => r.height);
  const height = heights[index];
  if (height === undefined) return undefined;
  const next = [...heights];
  next[index] = Math.max(MIN_TRACK, Math.round(height + delta));
  if (next[index] === height) return undefined;
  return { type: "setTableGrid", shape, rowHeights: next };
}

/** One "setTableCellText" per cell of the range, every paragraph aligned. */
export function alignmentCommands(shape: NodeId, t: Table, range: CellRange, alignment: Alignment): PriskCommand | undefined {
  return wrapCommands(
    anchorsIn(t, expandRange(t, range)).flatMap((a): PriskCommand[] => {
      const body = t.cells[a.row]?.[a.col]?.text;
      if (!body) return [];
      return [
        {
          type: "setTableCellText",
          shape,
          row: a.row,
          col: a.col,
          body: { ...body, paragraphs: body.paragraphs.map((p) => ({ ...p, props: { ...p.props, alignment } })) },
        },
      ];
    }),
  );
}

export function tableStyleCommand(shape: NodeId, t: Table, styleId: string | null): PriskCommand {
  return { type: "setTableStyle", shape, styleId, look: { ...t.look } };
}

export function tableLookCommand(shape: NodeId, t: Table, flag: keyof TableLook, on: boolean): PriskCommand {
  return { type: "setTableStyle", shape, styleId: t.styleId ?? null, look: { ...t.look, [flag]: on } };
}

/** No style, and no cell's own fill or borders. */
export function clearTableCommand(shape: NodeId, t: Table): PriskCommand | undefined {
  const whole: CellRange = { r0: 0, c0: 0, r1: rowCount(t) - 1, c1: colCount(t) - 1 };
  return wrapCommands([
    tableStyleCommand(shape, t, null),
    cellPropsCommand(shape, whole, { fill: null, left: null, right: null, top: null, bottom: null }),
  ]);
}
