// Table styles: the built-in catalogue, its gallery groups and labels, and the formatting a style
// gives one cell under the table's look, settled against the neighbouring cells.
import type { Color, Line, Table, TableLook, TableStyleDef, TableStylePart, TableStylePartName } from "../../model";
import catalogue from "../../generated/table-styles.json";
import type { Translator } from "../../services/i18n/catalogs";

/** The engine's built-in styles in catalogue order. */
export const builtinTableStyles: readonly TableStyleDef[] = catalogue as unknown as TableStyleDef[];

/** The presentation's own styles first, then the built-in ones; ids compare case-insensitively. */
const builtinById = new Map(builtinTableStyles.map((s) => [s.id.toLowerCase(), s]));

export function findTableStyle(id: string | undefined, styles: readonly TableStyleDef[] = []): TableStyleDef | undefined {
  if (!id) return undefined;
  const key = id.toLowerCase();
  return styles.find((s) => s.id.toLowerCase() === key) ?? builtinById.get(key);
}

export type TableStyleGroupId = "best" | "light" | "medium" | "dark";

export function tableStyleGroups(): { id: TableStyleGroupId; styles: TableStyleDef[] }[] {
  const of = (test: (name: string) => boolean) => builtinTableStyles.filter((s) => test(s.name));
  return [
    { id: "best", styles: of((n) => n.endsWith(" - Accent 1") || n.endsWith(" - Accent 1/Accent 2")) },
    { id: "light", styles: of((n) => n.startsWith("No Style") || n.startsWith("Themed Style") || n.startsWith("Light Style")) },
    { id: "medium", styles: of((n) => n.startsWith("Medium Style")) },
    { id: "dark", styles: of((n) => n.startsWith("Dark Style")) },
  ];
}

const families: Readonly<Record<string, string>> = {
  Themed: "prisk.tableStyle.themed",
  Light: "prisk.tableStyle.light",
  Medium: "prisk.tableStyle.medium",
  Dark: "prisk.tableStyle.dark",
};

/** The shown name of a style: catalogue names through the label keys, any other name as it is. */
export function tableStyleLabel(style: Pick<TableStyleDef, "name">, translate: Translator): string {
  if (style.name === "No Style, No Grid") return translate("prisk.tableStyle.noGrid");
  if (style.name === "No Style, Table Grid") return translate("prisk.tableStyle.tableGrid");
  const match = /^(Themed|Light|Medium|Dark) Style (\d)(?: - Accent (\d)(?:\/Accent (\d))?)?$/.exec(style.name);
  const [, family, n, a, b] = match ?? [];
  if (!family || !n) return style.name;
  const name = translate(families[family] as string, { n });
  if (a === undefined) return name;
  return b === undefined ? translate("prisk.tableStyle.accent", { name, a }) : translate("prisk.tableStyle.accentPair", { name, a, b });
}

export interface Region {
  readonly r0: number;
  readonly c0: number;
  readonly r1: number;
  readonly c1: number;
}

export interface AppliedPart {
  readonly name: TableStylePartName;
  readonly part: TableStylePart;
  readonly region: Region;
  readonly priority: number;
}

const emptyPart: TableStylePart = {};

/** The parts that apply to the cell at (row, col) of a rows × cols table, lowest priority first. */
export function tableStyleParts(
  style: TableStyleDef,
  look: TableLook,
  rows: number,
  cols: number,
  row: number,
  col: number,
): AppliedPart[] {
  const L = Math.max(0, rows - 1);
  const K = Math.max(0, cols - 1);
  const h = look.firstRow ? 1 : 0;
  const p = look.lastRow && rows > 1 ? L - 1 : L;
  const m = look.firstCol ? 1 : 0;
  const g = look.lastCol && cols > 1 ? K - 1 : K;
  const out: AppliedPart[] = [];
  const add = (name: TableStylePartName, region: Region, priority: number) =>
    out.push({ name, part: style[name] ?? emptyPart, region, priority });
  const cell = { r0: row, c0: col, r1: row, c1: col };
  add("whole", { r0: 0, c0: 0, r1: L, c1: K }, 1);
  if (look.bandCols && col >= m && col <= g) add((col - m) % 2 === 0 ? "band1V" : "band2V", { r0: h, c0: col, r1: p, c1: col }, 2);
  if (look.bandRows && row >= h && row <= p) add((row - h) % 2 === 0 ? "band1H" : "band2H", { r0: row, c0: m, r1: row, c1: g }, 3);
  const lastCol = look.lastCol && col === K && cols > 1;
  const firstCol = look.firstCol && col === 0;
  const lastRow = look.lastRow && row === L && rows > 1;
  const firstRow = look.firstRow && row === 0;
  if (lastCol) add("lastCol", { r0: 0, c0: K, r1: L, c1: K }, 4);
  if (firstCol) add("firstCol", { r0: 0, c0: 0, r1: L, c1: 0 }, 5);
  if (lastRow) add("lastRow", { r0: L, c0: 0, r1: L, c1: K }, 6);
  if (firstRow) add("firstRow", { r0: 0, c0: 0, r1: 0, c1: K }, 7);
  if (lastRow && lastCol) add("seCell", cell, 8);
  if (lastRow && firstCol) add("swCell", cell, 9);
  if (firstRow && lastCol) add("neCell", cell, 10);
  if (firstRow && firstCol) add("nwCell", cell, 11);
  return out;
}

export interface CellBorder {
  readonly color: Color;
  readonly width: number;
  readonly compound?: NonNullable<Line["compound"]>;
  readonly dash?: Line["dash"];
}

export type Edge = "left" | "right" | "top" | "bottom";

export interface CellStyle {
  readonly fill: Color | undefined;
  readonly borders: Readonly<Record<Edge, CellBorder | undefined>>;
  readonly bold: boolean;
  readonly textColor: Color | undefined;
}

interface Folded {
  fill: TableStylePart["fill"];
  bold: boolean;
  textColor: Color | undefined;
  edges: Record<Edge, { line: Line; priority: number } | undefined>;
}

function fold(style: TableStyleDef, look: TableLook, rows: number, cols: number, row: number, col: number): Folded {
  const folded: Folded = {
    fill: undefined,
    bold: false,
    textColor: undefined,
    edges: { left: undefined, right: undefined, top: undefined, bottom: undefined },
  };
  for (const { part, region, priority } of tableStyleParts(style, look, rows, cols, row, col)) {
    if (part.fill) folded.fill = part.fill;
    if (part.bold !== undefined) folded.bold = part.bold;
    if (part.textColor) folded.textColor = part.textColor;
    const offered: Record<Edge, Line | undefined> = {
      left: col === region.c0 ? part.left : part.insideV,
      right: col === region.c1 ? part.right : part.insideV,
      top: row === region.r0 ? part.top : part.insideH,
      bottom: row === region.r1 ? part.bottom : part.insideH,
    };
    for (const edge of ["left", "right", "top", "bottom"] as const) {
      const line = offered[edge];
      if (line) folded.edges[edge] = { line, priority };
    }
  }
  return folded;
}

/** A line as a drawn border: only lines with a solid fill paint. */
export function borderOf(line: Line | undefined): CellBorder | undefined {
  if (!line || line.fill.kind !== "solid") return undefined;
  return {
    color: line.fill.value,
    width: line.width,
    ...(line.compound && line.compound !== "single" ? { compound: line.compound } : {}),
    ...(line.dash && line.dash !== "solid" ? { dash: line.dash } : {}),
  };
}

const noBorders = { left: undefined, right: undefined, top: undefined, bottom: undefined };
const facing: Readonly<Record<Edge, readonly [Edge, number, number]>> = {
  left: ["right", 0, -1],
  right: ["left", 0, 1],
  top: ["bottom", -1, 0],
  bottom: ["top", 1, 0],
};

interface Resolved {
  readonly styles: readonly TableStyleDef[] | undefined;
  readonly style: TableStyleDef | undefined;
  readonly folded: (Folded | undefined)[];
  readonly cells: (CellStyle | undefined)[];
}

// A table value never changes, so each grid cell is folded and resolved once per table and style
// list: drawing resolves every cell with its four neighbours several times.
const resolvedTables = new WeakMap<Table, Resolved>();

function resolvedOf(table: Table, styles: readonly TableStyleDef[] | undefined): Resolved {
  let found = resolvedTables.get(table);
  if (!found || found.styles !== styles) {
    resolvedTables.set(table, (found = { styles, style: findTableStyle(table.styleId, styles), folded: [], cells: [] }));
  }
  return found;
}

/** The style's formatting of a grid cell (a merged cell at its anchor), borders settled with its neighbours. */
export function resolveTableCell(table: Table, row: number, col: number, styles?: readonly TableStyleDef[]): CellStyle {
  const cache = resolvedOf(table, styles);
  const style = cache.style;
  if (!style) return { fill: undefined, borders: noBorders, bold: false, textColor: undefined };
  const look = table.look ?? {};
  const rows = table.rows.length;
  const cols = table.cols.length;
  const index = row * cols + col;
  const done = cache.cells[index];
  if (done) return done;
  const foldedAt = (r: number, c: number) => (cache.folded[r * cols + c] ??= fold(style, look, rows, cols, r, c));
  const own = foldedAt(row, col);
  const borders = { ...noBorders } as Record<Edge, CellBorder | undefined>;
  for (const edge of ["left", "right", "top", "bottom"] as const) {
    let chosen = own.edges[edge];
    const [other, dr, dc] = facing[edge];
    const r = row + dr;
    const c = col + dc;
    if (r >= 0 && r < rows && c >= 0 && c < cols) {
      const theirs = foldedAt(r, c).edges[other];
      if (theirs && theirs.priority > (chosen?.priority ?? 0)) chosen = theirs;
    }
    borders[edge] = borderOf(chosen?.line);
  }
  const fill = own.fill?.kind === "solid" ? own.fill : style.background;
  const resolved: CellStyle = { fill: fill?.kind === "solid" ? fill.value : undefined, borders, bold: own.bold, textColor: own.textColor };
  if (index >= 0 && row < rows && col < cols) cache.cells[index] = resolved;
  return resolved;
}

function cellOf(table: Table, row: number, col: number) {
  return table.cells[row]?.[col];
}

/** The cell's own fill decides when present ("none" hides the style's); else the style's. */
export function cellFill(table: Table, row: number, col: number, styles?: readonly TableStyleDef[]): Color | undefined {
  const own = cellOf(table, row, col)?.fill;
  if (own) return own.kind === "solid" ? own.value : undefined;
  return resolveTableCell(table, row, col, styles).fill;
}

export type CellBorderSet = Readonly<Record<Edge | "diagDown" | "diagUp", CellBorder | undefined>>;

/** The cell's own borders over the style's; the diagonals only from the cell. */
export function cellBorders(table: Table, row: number, col: number, styles?: readonly TableStyleDef[]): CellBorderSet {
  const own = cellOf(table, row, col)?.borders ?? {};
  const style = resolveTableCell(table, row, col, styles).borders;
  const edge = (e: Edge) => (own[e] ? borderOf(own[e]) : style[e]);
  return {
    left: edge("left"),
    right: edge("right"),
    top: edge("top"),
    bottom: edge("bottom"),
    diagDown: borderOf(own.diagDown),
    diagUp: borderOf(own.diagUp),
  };
}

/** The strokes a compound line of width w is drawn as, each offset across its edge. */
export function compoundStrokes(compound: string | undefined, w: number): { width: number; offset: number }[] {
  switch (compound) {
    case "double":
      return [
        { width: w / 3, offset: -w / 3 },
        { width: w / 3, offset: w / 3 },
      ];
    case "thickThin":
      return [
        { width: w / 2, offset: -w / 4 },
        { width: w / 6, offset: (5 * w) / 12 },
      ];
    case "thinThick":
      return [
        { width: w / 6, offset: (-5 * w) / 12 },
        { width: w / 2, offset: w / 4 },
      ];
    case "triple":
      return [
        { width: w / 5, offset: (-2 * w) / 5 },
        { width: w / 5, offset: 0 },
        { width: w / 5, offset: (2 * w) / 5 },
      ];
    default:
      return [{ width: w, offset: 0 }];
  }
}
