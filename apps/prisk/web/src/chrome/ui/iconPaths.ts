// The page's own line drawings on a 20-unit grid, one SVG path per icon. The interface set is
// stroked at 1.5, the formatting set at 1.6; the border icons draw a faint dashed square (the
// "faint" path) under their one solid edge. Names are types: an unknown name does not compile.

/** A circle as a path, for drawings that need one. */
function circle(cx: number, cy: number, r: number): string {
  return `M${cx - r} ${cy}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;
}

const page = "M5 2.5h6.5L15 6v11.5H5z M11.5 2.5V6H15";
const clipboard = "M3 3h14v14H3z";
const cross = "M5 5l10 10 M15 5 5 15";
const chevronDown = "M5 7.5l5 5 5-5";
const wrapLines = "M3 5h14 M3 10h11a2.5 2.5 0 0 1 0 5h-3 M13 13l-2 2 2 2 M3 15h4";

export const iconPaths = {
  sparkle: "M10 2.5l1.6 4.4L16 8.5l-4.4 1.6L10 14.5l-1.6-4.4L4 8.5l4.4-1.6z M15.5 13l.7 1.8 1.8.7-1.8.7-.7 1.8-.7-1.8-1.8-.7 1.8-.7z",
  options: "M3 6h8 M15 6h2 M13 4v4 M3 14h2 M9 14h8 M7 12v4",
  cut: `${circle(6, 15, 2.5)} ${circle(14, 15, 2.5)} M7.6 13 15 3 M12.4 13 5 3`,
  copy: "M7 7h9.5v10.5H7z M4 13.5V3.5h9.5",
  paste: "M6.5 4H4.5v13.5h11V4h-2 M7 2.5h6v3H7z M7.5 10h5 M7.5 13h5",
  undo: "M7 5 3.5 8.5 7 12 M3.5 8.5H12a4.5 4.5 0 0 1 0 9H9",
  redo: "M13 5l3.5 3.5L13 12 M16.5 8.5H8a4.5 4.5 0 0 0 0 9h3",
  clear: "M8 16.5h9 M3.5 12.5l7-7 5 5-6 6H7.5z M7 9l5 5",
  find: `${circle(8.5, 8.5, 5)} M12.3 12.3 17 17`,
  insertRows: "M3 3.5h14v5H3z M3 11.5h7 M3 15.5h7 M14.5 11v6 M11.5 14h6",
  insertCols: "M3.5 3h5v14h-5z M11.5 3v7 M15.5 3v7 M14.5 11.5v6 M11.5 14.5h6",
  deleteRows: "M3 3.5h14v5H3z M3 11.5h7 M3 15.5h7 M12.5 12l4 4 M16.5 12l-4 4",
  deleteCols: "M3.5 3h5v14h-5z M11.5 3v7 M15.5 3v7 M12.5 12.5l4 4 M16.5 12.5l-4 4",
  rowHeight: "M3 7h14 M3 13h14 M10 1.5v3.5 M8.5 3 10 1.5 11.5 3 M10 18.5V15 M8.5 17l1.5 1.5 1.5-1.5",
  colWidth: "M7 3v14 M13 3v14 M1.5 10H5 M3 8.5 1.5 10 3 11.5 M18.5 10H15 M17 8.5l1.5 1.5-1.5 1.5",
  insertCells: `${clipboard} M3 10h7 M10 3v7 M14 11.5v5 M11.5 14h5`,
  deleteCells: `${clipboard} M3 10h7 M10 3v7 M12 12l4 4 M16 12l-4 4`,
  format: "M4 3h10v4H4z M14 5h2.5v4H10v3 M9 12h2v5.5H9z",
  sheet: `${clipboard} M3 8h14 M3 13h14 M8 3v14`,
  percent: `M15.5 4 4.5 16 ${circle(6, 6, 1.8)} ${circle(14, 14, 1.8)}`,
  comma: "M10 11.5v2.5a2.5 2.5 0 0 1-2 2.5 M10 11.5h.01",
  decimalMore: `M3 14.5h.01 ${circle(8, 12, 2)} M12 6h5 M15 4l2 2-2 2`,
  decimalLess: `M3 14.5h.01 ${circle(8, 12, 2)} M17 6h-5 M14 4l-2 2 2 2`,
  zoom: `${circle(8.5, 8.5, 5)} M12.3 12.3 17 17 M6.3 8.5h4.4 M8.5 6.3v4.4`,
  gridlines: `${clipboard} M3 7.7h14 M3 12.3h14 M7.7 3v14 M12.3 3v14`,
  formulaBar: "M2.5 5h15v10h-15z M7 8H6.3a.8.8 0 0 0-.8.8V13 M4.5 10.5h2.5 M9.5 10h5",
  keyboard: "M2 5.5h16v9H2z M5 8.5h.01 M8 8.5h.01 M11 8.5h.01 M14 8.5h.01 M6 11.5h8",
  table: "M3 4h14v12H3z M3 8h14 M3 12h14 M8 4v12 M12.5 4v12",
  image: `M3 4h14v12H3z M3 13.5l4-4 3 3 2-2 5 5 ${circle(13, 7.5, 1.2)}`,
  pageBreak: "M5 2v5h10V2 M5 18v-5h10v5 M2.5 10h2 M7 10h2 M11 10h2 M15.5 10h2",
  lineBreak: wrapLines,
  pageSize: `${page} M8 9.5l4 4 M8 13.5V9.5h4`,
  orientation: "M3 7h8.5v10.5H3z M8 2.5h9.5V11H14 M14.5 5.5a2 2 0 0 1 1 1.5",
  margins: "M4 2.5h12v15H4z M7 2.5v15 M13 2.5v15 M4 5.5h12 M4 14.5h12",
  lineSpacing: "M9 5h8 M9 10h8 M9 15h8 M4.5 3v14 M2.5 5l2-2 2 2 M2.5 15l2 2 2-2",
  newSlide: "M2.5 4.5h11v9h-11z M16 12v6 M13 15h6",
  duplicate: "M6 6h11v9H6z M3 12V3h11",
  trash: "M3.5 5.5h13 M8 5.5v-2h4v2 M5 5.5l1 11.5h8l1-11.5 M8.5 8.5v6 M11.5 8.5v6",
  rect: "M3 5h14v10H3z",
  roundRect: "M6 5h8a3 3 0 0 1 3 3v4a3 3 0 0 1-3 3H6a3 3 0 0 1-3-3V8a3 3 0 0 1 3-3z",
  ellipse: "M3 10a7 5 0 1 0 14 0a7 5 0 1 0-14 0",
  line: "M4 16 16 4",
  textBox: "M3 4h14v12H3z M7 7.5h6 M10 7.5V13",
  arrange: "M3 3h9v9H3z M8 8h9v9H8z",
  shapes: `${circle(7.5, 8, 4.5)} M9 11h8v6H9z`,
  present: "M2.5 3.5h15v10h-15z M10 13.5v3 M6.5 17h7 M8.5 6.5v4l3.5-2z",
  presentCurrent: "M2.5 3.5h15v10h-15z M10 13.5v3 M6.5 17h7 M6 8.5h5 M9 6.5l2 2-2 2",
  new: `${page} M10 9v6 M7 12h6`,
  open: "M2.5 15.5V4h5L9 5.5h5.5v3 M2.5 15.5h12l3-7H6z",
  save: "M3.5 3.5h10l3 3v10h-13z M6.5 3.5v4h6v-4 M6.5 16.5v-5h7v5",
  saveAs: "M16.5 9V6.5l-3-3h-10v13h6 M6.5 3.5v4h6v-4 M11.5 17.5l.5-2.5 5-5 2 2-5 5z",
  pdf: `${page} M7.5 15v-4.5h1.3a1.3 1.3 0 0 1 0 2.6H7.5`,
  print: "M5.5 7.5v-5h9v5 M5.5 14.5h-3v-7h15v7h-3 M5.5 11.5h9v6h-9z",
  home: "M3 9.5l7-6 7 6 M5 8v8.5h10V8 M8.5 16.5v-5h3v5",
  close: cross,
  back: "M16 10H4 M9 5l-5 5 5 5",
  recent: `${circle(10, 10, 7)} M10 6v4l3 2`,
  alignJustify: "M3 5h14 M3 8.5h14 M3 12h14 M3 15.5h14",
  chevronDown,
  chevronUp: "M5 12.5l5-5 5 5",
  chevronRight: "M7.5 5l5 5-5 5",
  cloud: "M6 15.5a3.5 3.5 0 0 1-.5-7 4.5 4.5 0 0 1 8.7-1A3.5 3.5 0 0 1 14.5 15.5z",
  folder: "M2.5 5v11h15V7H9.5L8 5z",
  file: page,
  device: "M3 4h14v9H3z M7 16.5h6 M10 13v3.5",
  plus: "M10 4v12 M4 10h12",
  minus: "M4 10h12",
  fontBigger: "M2.5 16.5l4.5-11 4.5 11 M4.3 12.5h5.4 M13.5 8l2.5-3 2.5 3",
  fontSmaller: "M2.5 16.5l4.5-11 4.5 11 M4.3 12.5h5.4 M13.5 5l2.5 3 2.5-3",
  refresh: "M16 10a6 6 0 1 1-1.8-4.3 M16 3v3.5h-3.5",
  rename: "M3 6.5h9 M3 13.5h5 M11.5 17l.5-2.5 5-5 2 2-5 5z",
  menu: "M3 5.5h14 M3 10h14 M3 14.5h14",
  more: "M5 10h.01 M10 10h.01 M15 10h.01",
} as const satisfies Record<string, string>;

export type IconName = keyof typeof iconPaths;

/** One drawing of the formatting set: its solid path and, for the border icons, the faint square. */
export interface FormatDrawing {
  readonly d: string;
  readonly faint?: string;
}

const square = "M3 3h14v14H3z";
const edge = (d: string): FormatDrawing => ({ d, faint: square });

export const formatIconPaths = {
  bold: { d: "M6 4h5a3 3 0 0 1 0 6H6z M6 10h6a3 3 0 0 1 0 6H6z" },
  italic: { d: "M9 4h6 M5 16h6 M12 4 8 16" },
  underline: { d: "M6 3.5v6a4 4 0 0 0 8 0v-6 M4.5 17h11" },
  strike: { d: "M14 6a4 2.5 0 0 0-4-2.5c-2.5 0-4 1.2-4 2.8S8 8.7 10 9.3 M3.5 10.5h13 M6 14a4 2.5 0 0 0 4 2.5c2.5 0 4-1.2 4-2.8" },
  alignLeft: { d: "M3 4.5h14 M3 8.5h9 M3 12.5h14 M3 16.5h9" },
  alignCenter: { d: "M3 4.5h14 M5.5 8.5h9 M3 12.5h14 M5.5 16.5h9" },
  alignRight: { d: "M3 4.5h14 M8 8.5h9 M3 12.5h14 M8 16.5h9" },
  alignTop: { d: "M3 3.5h14 M10 6.5v10 M7 9.5l3-3 3 3" },
  alignMiddle: { d: "M3 10h14 M10 2.5V7 M8 5l2 2 2-2 M10 17.5V13 M8 15l2-2 2 2" },
  alignBottom: { d: "M3 16.5h14 M10 3.5v10 M7 10.5l3 3 3-3" },
  wrap: { d: wrapLines },
  textColor: { d: "M5.5 14 10 3.5 14.5 14 M7.2 10h5.6" },
  fillColor: { d: "M4 9.5l5.5-5.5 6 6-5.5 5.5z M4 9.5h11.5 M16.5 14a1 1 0 0 0 2 0c0-1-1-2.5-1-2.5s-1 1.5-1 2.5" },
  borders: { d: `${square} M3 10h14 M10 3v14` },
  chevronDown: { d: chevronDown },
  borderAll: { d: `${square} M3 10h14 M10 3v14` },
  borderOutline: { d: square },
  borderBottom: edge("M3 17h14"),
  borderTop: edge("M3 3h14"),
  borderLeft: edge("M3 3v14"),
  borderRight: edge("M17 3v14"),
  borderNone: { d: "", faint: square },
  close: { d: cross },
} as const satisfies Record<string, FormatDrawing>;

export type FormatIconName = keyof typeof formatIconPaths;

/** The list buttons' own drawings. */
export const listIconPaths = {
  bullet: "M4 5h.01 M4 10h.01 M4 15h.01 M8 5h9 M8 10h9 M8 15h9",
  ordered: "M3.5 4.5 5 3.5v5 M3.5 12.5a1.5 1.5 0 1 1 2.6 1l-2.6 3h3 M9.5 6h7.5 M9.5 14h7.5",
  indent: "M3 4h14 M9 8h8 M9 12h8 M3 16h14 M3 7.5 6 10l-3 2.5",
  outdent: "M3 4h14 M9 8h8 M9 12h8 M3 16h14 M6 7.5 3 10l3 2.5",
} as const satisfies Record<string, string>;

export type ListIconName = keyof typeof listIconPaths;
