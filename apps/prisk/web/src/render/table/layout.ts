// A table laid out for drawing: column and row edges in pixels, rows grown to hold their text, and
// each visible cell's box with its text. The mirror is drawn as it stands: cells missing from the
// list read as empty cells and spans reaching past the grid are cut at its edge.
import type { Color, RunProperties, Table, TableCell, TableStyleDef, TextBody, TextParagraphProps, Theme } from "../../model";
import { colorCss, type Palette } from "../../color/color";
import { layoutTextBody } from "../text/body";
import { measureText } from "../text/measure";
import { overlayProps, runStyleResolver, setsNothing } from "../text/styles";
import type { RunStyle, TextLayout, TextLayoutEnv } from "../text/types";
import { DEFAULT_RUN_SIZE, EMU_PER_PX } from "../text/types";
import { resolveTableCell } from "./styles";

export interface TableCellLayout {
  readonly row: number;
  readonly col: number;
  readonly rowSpan: number;
  readonly colSpan: number;
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly text: TextLayout;
  /** What the cell's text was laid out with: the text editor lays the edited text out the same way. */
  readonly env: TextLayoutEnv;
}

export interface TableLayout {
  /** Column edges in pixels, the first 0. */
  readonly colX: readonly number[];
  /** Row edges after rows grew to their text. */
  readonly rowY: readonly number[];
  readonly cells: readonly TableCellLayout[];
}

const emptyBody: TextBody = { props: {}, paragraphs: [] };
const emptyCell: TableCell = { text: emptyBody };
const baseRun: RunProperties = { size: DEFAULT_RUN_SIZE };
const hyperlink: Color = { kind: "theme", value: { slot: "hyperlink", tint: 0 } };

export function tableCell(table: Table, row: number, col: number): TableCell {
  return table.cells[row]?.[col] ?? emptyCell;
}

function edges(sizes: readonly number[]): number[] {
  const out = [0];
  for (const size of sizes) out.push((out[out.length - 1] as number) + size);
  return out;
}

interface Visible {
  readonly row: number;
  readonly col: number;
  readonly rowSpan: number;
  readonly colSpan: number;
  readonly body: TextBody;
  readonly env: (w: number, h: number) => TextLayoutEnv;
}

/** Cell text is laid out without placeholder defaults or master margins; fields show their stored text. */
function cellEnv(
  theme: Theme | undefined,
  palette: Palette,
  textColor: Color | undefined,
  bold: boolean,
  measure: TextLayoutEnv["measure"],
) {
  const resolve = runStyleResolver(theme, palette, { color: colorCss(textColor, palette), bold });
  const styles = new Map<RunProperties, RunStyle>();
  let plain: RunStyle | undefined;
  const common = {
    measure,
    // Runs that set nothing share one resolution, each with a style object of its own: runs of
    // different style objects are drawn apart.
    runStyle: (props: RunProperties) => {
      if (setsNothing(props)) return { ...(plain ??= resolve(overlayProps(baseRun, props))) };
      let style = styles.get(props);
      if (!style) styles.set(props, (style = resolve(overlayProps(baseRun, props))));
      return style;
    },
    paragraphProps: (props: TextParagraphProps) => props,
    fieldText: (_field: unknown, stored: string) => stored,
    linkColor: colorCss(hyperlink, palette) ?? "#0563C1",
  };
  return (width: number, height: number): TextLayoutEnv => ({ ...common, width, height });
}

export function layoutTable(
  table: Table,
  theme: Theme | undefined,
  palette: Palette,
  styles?: readonly TableStyleDef[],
  measure: TextLayoutEnv["measure"] = measureText,
): TableLayout {
  const rows = table.rows.length;
  const cols = table.cols.length;
  const colX = edges(table.cols.map((c) => c.width / EMU_PER_PX));
  const heights = table.rows.map((r) => r.height / EMU_PER_PX);
  const visible: Visible[] = [];
  // Cells of one text colour and weight share their environment and so their resolved styles.
  const envs = new Map<string, Visible["env"]>();
  const envOf = (textColor: Color | undefined, bold: boolean) => {
    const key = `${colorCss(textColor, palette) ?? ""}|${bold}`;
    let env = envs.get(key);
    if (!env) envs.set(key, (env = cellEnv(theme, palette, textColor, bold, measure)));
    return env;
  };
  for (let row = 0; row < rows; row++) {
    for (let col = 0; col < cols; col++) {
      const cell = tableCell(table, row, col);
      if (cell.covered) continue;
      const style = resolveTableCell(table, row, col, styles);
      visible.push({
        row,
        col,
        rowSpan: Math.max(1, Math.min(cell.rowSpan ?? 1, rows - row)),
        colSpan: Math.max(1, Math.min(cell.colSpan ?? 1, cols - col)),
        body: cell.text ?? emptyBody,
        env: envOf(style.textColor, style.bold),
      });
    }
  }
  const widthOf = (v: Visible) => (colX[v.col + v.colSpan] as number) - (colX[v.col] as number);
  // The first layout of a one-row cell stands when its row keeps its height.
  const first = new Map<Visible, { h: number; text: TextLayout; env: TextLayoutEnv }>();
  for (const v of visible) {
    if (v.rowSpan !== 1) continue;
    const h = heights[v.row] as number;
    const env = v.env(widthOf(v), h);
    const laid = layoutTextBody(v.body, env);
    first.set(v, { h, text: laid, env });
    if (laid.height > h) heights[v.row] = laid.height;
  }
  const rowY = edges(heights);
  const cells = visible.map((v): TableCellLayout => {
    const x = colX[v.col] as number;
    const y = rowY[v.row] as number;
    const w = widthOf(v);
    const h = (rowY[v.row + v.rowSpan] as number) - y;
    const earlier = first.get(v);
    if (earlier && earlier.h === h)
      return { row: v.row, col: v.col, rowSpan: v.rowSpan, colSpan: v.colSpan, x, y, w, h, text: earlier.text, env: earlier.env };
    const env = v.env(w, h);
    return { row: v.row, col: v.col, rowSpan: v.rowSpan, colSpan: v.colSpan, x, y, w, h, text: layoutTextBody(v.body, env), env };
  });
  return { colX, rowY, cells };
}

interface Memo {
  readonly theme: Theme | undefined;
  readonly palette: Palette;
  readonly styles: readonly TableStyleDef[] | undefined;
  readonly layout: TableLayout;
}

const memo = new WeakMap<Table, Memo>();

/** `layoutTable` memoised on the table value, the theme, the palette and the styles. */
export function tableLayoutOf(table: Table, theme: Theme | undefined, palette: Palette, styles?: readonly TableStyleDef[]): TableLayout {
  const found = memo.get(table);
  if (found && found.theme === theme && found.palette === palette && found.styles === styles) return found.layout;
  const layout = layoutTable(table, theme, palette, styles);
  memo.set(table, { theme, palette, styles, layout });
  return layout;
}

function indexAt(edgesOf: readonly number[], v: number): number {
  const last = Math.max(0, edgesOf.length - 2);
  for (let i = 0; i <= last; i++) if (v < (edgesOf[i + 1] as number)) return i;
  return last;
}

/** The grid position under a point: clamped to the table, never negative. */
export function cellAt(layout: TableLayout, x: number, y: number): [number, number] {
  return [indexAt(layout.rowY, y), indexAt(layout.colX, x)];
}
