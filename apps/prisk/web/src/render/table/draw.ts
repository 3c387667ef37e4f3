// What a laid-out table draws, as plain values the canvas node only maps to nodes: the hit
// rectangle, cell fills, cell texts (rotated cells with their turn and origin) and the border
// strokes on top, compound lines split into their strokes beside the edge.
import type { Table, TableStyleDef } from "../../model";
import { colorCss, type Palette } from "../../color/color";
import type { TextLayout } from "../text/types";
import { EMU_PER_PX } from "../text/types";
import type { TableLayout } from "./layout";
import { tableCell } from "./layout";
import { cellBorders, cellFill, compoundStrokes, type CellBorder } from "./styles";

export interface Rect {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export interface CellFillDraw extends Rect {
  readonly row: number;
  readonly col: number;
  readonly fill: string;
}

export interface CellTextDraw {
  readonly row: number;
  readonly col: number;
  /** The origin of the text: the cell's corner, or the corner a rotated text turns about. */
  readonly x: number;
  readonly y: number;
  readonly rotation: 0 | 90 | -90;
  readonly text: TextLayout;
}

export interface StrokeDraw {
  readonly points: readonly [number, number, number, number];
  readonly width: number;
  readonly color: string;
  readonly dash?: readonly [number, number];
}

export interface TableDrawList {
  readonly hit: Rect;
  readonly fills: readonly CellFillDraw[];
  readonly texts: readonly CellTextDraw[];
  readonly strokes: readonly StrokeDraw[];
}

function dashOf(dash: CellBorder["dash"], w: number): readonly [number, number] | undefined {
  if (dash === "dash") return [4 * w, 3 * w];
  if (dash === "dot") return [w, w];
  return undefined;
}

function strokesOf(
  border: CellBorder | undefined,
  palette: Palette,
  from: [number, number],
  to: [number, number],
  split: boolean,
  out: StrokeDraw[],
) {
  const color = border && colorCss(border.color, palette);
  if (!border || !color) return;
  const total = Math.max(0.5, border.width / EMU_PER_PX);
  const horizontal = from[1] === to[1];
  for (const { width, offset } of split ? compoundStrokes(border.compound, total) : [{ width: total, offset: 0 }]) {
    const [dx, dy] = horizontal ? [0, offset] : [offset, 0];
    const dash = dashOf(border.dash, width);
    out.push({ points: [from[0] + dx, from[1] + dy, to[0] + dx, to[1] + dy], width, color, ...(dash ? { dash } : {}) });
  }
}

/** `hidden` names the cell the text editor shows instead. */
export function tableDrawList(
  table: Table,
  layout: TableLayout,
  palette: Palette,
  styles?: readonly TableStyleDef[],
  hidden?: { readonly row: number; readonly col: number },
): TableDrawList {
  const width = layout.colX[layout.colX.length - 1] ?? 0;
  const height = layout.rowY[layout.rowY.length - 1] ?? 0;
  const fills: CellFillDraw[] = [];
  const texts: CellTextDraw[] = [];
  const strokes: StrokeDraw[] = [];
  for (const cell of layout.cells) {
    const { row, col, x, y, w, h } = cell;
    const fill = colorCss(cellFill(table, row, col, styles), palette);
    if (fill) fills.push({ row, col, x, y, w, h, fill });
    if (!hidden || hidden.row !== row || hidden.col !== col) {
      const vert = tableCell(table, row, col).text?.props.vert;
      if (vert === "rotate90") texts.push({ row, col, x: x + w, y, rotation: 90, text: cell.text });
      else if (vert === "rotate270") texts.push({ row, col, x, y: y + h, rotation: -90, text: cell.text });
      else texts.push({ row, col, x, y, rotation: 0, text: cell.text });
    }
    const borders = cellBorders(table, row, col, styles);
    strokesOf(borders.top, palette, [x, y], [x + w, y], true, strokes);
    strokesOf(borders.bottom, palette, [x, y + h], [x + w, y + h], true, strokes);
    strokesOf(borders.left, palette, [x, y], [x, y + h], true, strokes);
    strokesOf(borders.right, palette, [x + w, y], [x + w, y + h], true, strokes);
    strokesOf(borders.diagDown, palette, [x, y], [x + w, y + h], false, strokes);
    strokesOf(borders.diagUp, palette, [x, y + h], [x + w, y], false, strokes);
  }
  return { hit: { x: 0, y: 0, w: width, h: height }, fills, texts, strokes };
}
