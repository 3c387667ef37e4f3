// The values text layout works with: resolved run styles, the caller's environment and the
// positioned fragments a layout produces. Every length is in canvas pixels at 96 per inch.
import type { Hyperlink, RunProperties, TextField, TextParagraphProps } from "../../model";

export interface RunStyle {
  /** A CSS font-family list. */
  readonly fontFamily: string;
  readonly sizePx: number;
  readonly bold: boolean;
  readonly italic: boolean;
  readonly underline: boolean;
  readonly strike: boolean;
  /** A CSS colour. */
  readonly color: string;
  readonly highlight?: string;
  readonly verticalAlign?: "superscript" | "subscript";
  /** Only on hyperlink runs. */
  readonly link?: Hyperlink;
}

export interface LevelMarginsPx {
  readonly marginLeft?: number;
  readonly indent?: number;
}

export interface TextLayoutEnv {
  /** The text box in pixels. */
  readonly width: number;
  readonly height: number;
  readonly measure: (text: string, font: string) => number;
  readonly runStyle: (props: RunProperties, level: number) => RunStyle;
  readonly paragraphProps: (props: TextParagraphProps) => TextParagraphProps;
  readonly fieldText?: (field: TextField, stored: string) => string;
  readonly linkColor?: string;
  readonly margins?: (level: number) => LevelMarginsPx;
}

export interface TextFragment {
  readonly x: number;
  /** Top of the glyph box. */
  readonly y: number;
  readonly text: string;
  readonly fontFamily: string;
  readonly fontSize: number;
  readonly fontStyle: "normal" | "bold" | "italic" | "italic bold";
  /** "underline", "line-through", both separated by a blank, or empty. */
  readonly textDecoration: string;
  readonly fill: string;
  readonly width: number;
  readonly highlight?: string;
  readonly link?: Hyperlink;
  readonly para: number;
}

export interface ParagraphLayout {
  readonly level: number;
  /** Where the first line (or its bullet) starts, from the left inset. */
  readonly indent: number;
  /** Where text after the bullet, and every further line, starts. */
  readonly textX: number;
  readonly label: string | undefined;
  readonly bulletStyle: RunStyle;
  readonly baseSize: number;
  readonly spaceBefore: number;
  readonly spaceAfter: number;
  readonly lineHeight: { readonly fixed: number } | { readonly factor: number };
  /** Justified text is laid out as "left". */
  readonly alignment: "left" | "center" | "right";
}

export interface TextLayout {
  readonly fragments: readonly TextFragment[];
  readonly paragraphs: readonly ParagraphLayout[];
  /** Content height including the top and bottom insets. */
  readonly height: number;
  readonly scale: number;
  readonly lineReduction: number;
  readonly overflow: boolean;
  readonly rotation?: 90 | 270;
}

export const EMU_PER_PX = 9525;
export const PX_PER_PT = 96 / 72;
/** Hundredths of a point. */
export const DEFAULT_RUN_SIZE = 1800;
export const LEVEL_INDENT_PX = 48;
export const LINE_HEIGHT_FACTOR = 1.2;
export const BASELINE = 0.85;
