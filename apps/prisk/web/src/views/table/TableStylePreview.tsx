// A small picture of a table style: five rows of four cells in the style under the table's look,
// worked out once per style, look and palette and kept, so that galleries redraw nothing on hover.
import { memo } from "react";
import type { Table, TableLook, TableStyleDef } from "../../model";
import { colorCss, type Palette } from "../../color/color";
import { resolveTableCell, type CellBorder } from "../../render/table";

const ROWS = 5;
const COLS = 4;
const CELL_W = 10.5;
const CELL_H = 5.6;

export interface PreviewCell {
  readonly x: number;
  readonly y: number;
  readonly fill: string;
}

export interface PreviewLine {
  readonly x1: number;
  readonly y1: number;
  readonly x2: number;
  readonly y2: number;
  readonly color: string;
  readonly width: number;
}

export interface PreviewBar {
  readonly x: number;
  readonly y: number;
  readonly color: string;
}

export interface StylePreviewDrawing {
  readonly cells: readonly PreviewCell[];
  readonly lines: readonly PreviewLine[];
  readonly bars: readonly PreviewBar[];
}

const lookFlags = ["firstRow", "firstCol", "lastRow", "lastCol", "bandRows", "bandCols"] as const;
const lookKey = (look: TableLook) => lookFlags.map((f) => (look[f] ? "1" : "0")).join("");
const paletteKey = (palette: Palette) =>
  Object.entries(palette)
    .sort(([a], [b]) => (a < b ? -1 : 1))
    .map(([slot, hex]) => `${slot}=${hex}`)
    .join(",");

const drawn = new WeakMap<TableStyleDef, Map<string, StylePreviewDrawing>>();

function sampleTable(style: TableStyleDef, look: TableLook): Table {
  const text = { props: {}, paragraphs: [] };
  return {
    rows: Array.from({ length: ROWS }, () => ({ height: 1 })),
    cols: Array.from({ length: COLS }, () => ({ width: 1 })),
    cells: Array.from({ length: ROWS }, () => Array.from({ length: COLS }, () => ({ text }))),
    styleId: style.id,
    look,
  };
}

function lineOf(border: CellBorder | undefined, palette: Palette, x1: number, y1: number, x2: number, y2: number): PreviewLine[] {
  const color = border && colorCss(border.color, palette);
  return border && color ? [{ x1, y1, x2, y2, color, width: border.width > 20000 ? 1.4 : 0.6 }] : [];
}

/** The cells, border lines and text bars of the style's preview; the same object for the same inputs. */
export function stylePreviewDrawing(style: TableStyleDef, look: TableLook, palette: Palette): StylePreviewDrawing {
  let byKey = drawn.get(style);
  if (!byKey) drawn.set(style, (byKey = new Map()));
  const key = `${lookKey(look)}|${paletteKey(palette)}`;
  const known = byKey.get(key);
  if (known) return known;
  const table = sampleTable(style, look);
  const styles = [style];
  const cells: PreviewCell[] = [];
  const lines: PreviewLine[] = [];
  const bars: PreviewBar[] = [];
  for (let row = 0; row < ROWS; row++) {
    for (let col = 0; col < COLS; col++) {
      const cell = resolveTableCell(table, row, col, styles);
      const x = 1 + col * CELL_W;
      const y = 1 + row * CELL_H;
      cells.push({ x, y, fill: colorCss(cell.fill, palette) ?? "#FFFFFF" });
      const { top, left, right, bottom } = cell.borders;
      lines.push(...lineOf(top, palette, x, y, x + CELL_W, y), ...lineOf(left, palette, x, y, x, y + CELL_H));
      if (col === COLS - 1) lines.push(...lineOf(right, palette, x + CELL_W, y, x + CELL_W, y + CELL_H));
      if (row === ROWS - 1) lines.push(...lineOf(bottom, palette, x, y + CELL_H, x + CELL_W, y + CELL_H));
      const text = colorCss(cell.textColor, palette);
      if (text) bars.push({ x: x + CELL_W * 0.25, y: y + CELL_H * 0.4, color: text });
    }
  }
  const drawing = { cells, lines, bars };
  byKey.set(key, drawing);
  return drawing;
}

export interface TableStylePreviewProps {
  readonly style: TableStyleDef;
  readonly look: TableLook;
  readonly palette: Palette;
}

function Preview({ style, look, palette }: TableStylePreviewProps) {
  const { cells, lines, bars } = stylePreviewDrawing(style, look, palette);
  return (
    <svg width={44} height={30} viewBox="0 0 44 30" data-style-id={style.id} aria-hidden="true" focusable="false">
      {cells.map((c, i) => (
        <rect key={`c${i}`} x={c.x} y={c.y} width={CELL_W} height={CELL_H} fill={c.fill} />
      ))}
      {lines.map((l, i) => (
        <line key={`l${i}`} x1={l.x1} y1={l.y1} x2={l.x2} y2={l.y2} stroke={l.color} strokeWidth={l.width} />
      ))}
      {bars.map((b, i) => (
        <rect key={`b${i}`} x={b.x} y={b.y} width={CELL_W / 2} height={0.9} fill={b.color} />
      ))}
    </svg>
  );
}

/** Redrawn only when the style, the look's flags or the palette's colours change. */
export const TableStylePreview = memo(
  Preview,
  (a, b) =>
    a.style === b.style &&
    (a.look === b.look || lookKey(a.look) === lookKey(b.look)) &&
    (a.palette === b.palette || paletteKey(a.palette) === paletteKey(b.palette)),
);
