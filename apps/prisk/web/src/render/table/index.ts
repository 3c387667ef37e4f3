// Table styles, table layout and the table's draw list.
export {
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
  type AppliedPart,
  type CellBorder,
  type CellBorderSet,
  type CellStyle,
  type Edge,
  type Region,
  type TableStyleGroupId,
} from "./styles";
export { cellAt, layoutTable, tableCell, tableLayoutOf, type TableCellLayout, type TableLayout } from "./layout";
export { tableDrawList, type CellFillDraw, type CellTextDraw, type Rect, type StrokeDraw, type TableDrawList } from "./draw";
