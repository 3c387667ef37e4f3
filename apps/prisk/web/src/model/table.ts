// Tables and table styles in the engine's JSON form.
import type { Color, Fill, Line } from "./drawing";
import type { TextBody } from "./text";

export interface CellBorders {
  readonly left?: Line;
  readonly right?: Line;
  readonly top?: Line;
  readonly bottom?: Line;
  readonly diagDown?: Line;
  readonly diagUp?: Line;
}

export interface TableCell {
  /** Its props carry the cell's anchor, text direction and insets. */
  readonly text: TextBody;
  /** "none" hides a style fill. */
  readonly fill?: Fill;
  /** A present line whose fill is "none" hides the style's border. */
  readonly borders?: CellBorders;
  readonly rowSpan?: number;
  readonly colSpan?: number;
  /** Inside another cell's merged region: not drawn. */
  readonly covered?: boolean;
}

export interface TableLook {
  readonly firstRow?: boolean;
  readonly lastRow?: boolean;
  readonly firstCol?: boolean;
  readonly lastCol?: boolean;
  readonly bandRows?: boolean;
  readonly bandCols?: boolean;
}

export interface Table {
  /** EMU. */
  readonly rows: readonly { readonly height: number }[];
  readonly cols: readonly { readonly width: number }[];
  /** Row by row: `cells[r][c]` is cell (r, c), as the backend writes the grid. */
  readonly cells: readonly (readonly TableCell[])[];
  /** A braced GUID. */
  readonly styleId?: string;
  readonly look?: TableLook;
}

export interface TableStylePart {
  readonly fill?: Fill;
  readonly left?: Line;
  readonly right?: Line;
  readonly top?: Line;
  readonly bottom?: Line;
  readonly insideH?: Line;
  readonly insideV?: Line;
  readonly bold?: boolean;
  readonly italic?: boolean;
  readonly textColor?: Color;
}

export type TableStylePartName =
  | "whole"
  | "band1H"
  | "band2H"
  | "band1V"
  | "band2V"
  | "lastCol"
  | "firstCol"
  | "lastRow"
  | "firstRow"
  | "seCell"
  | "swCell"
  | "neCell"
  | "nwCell";

export type TableStyleDef = {
  readonly id: string;
  readonly name: string;
  readonly background?: Fill;
} & { readonly [K in TableStylePartName]?: TableStylePart };
