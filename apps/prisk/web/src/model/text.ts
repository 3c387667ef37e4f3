// The text model in the engine's JSON form: a body's properties, its paragraphs and their runs.
import type { RunProperties } from "./drawing";
import type { Hyperlink } from "./link";

export interface Insets {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}

export type TextDirection = "horizontal" | "rotate90" | "rotate270" | "stacked";

export interface BodyProps {
  readonly anchor?: "top" | "middle" | "bottom";
  readonly wrap?: boolean;
  /** EMU. */
  readonly insets?: Insets;
  readonly autofit?: "none" | "shrink" | "resize";
  readonly vert?: TextDirection;
  /** 1 to 16. */
  readonly columns?: number;
  /** EMU. */
  readonly columnSpacing?: number;
  /** Thousandths of a percent: the stored result of shrinking text on overflow. */
  readonly fontScale?: number;
  readonly lineReduction?: number;
  readonly [key: string]: unknown;
}

/** Percent in thousandths of a percent, points in hundredths of a point. */
export type TextSpacing = { readonly kind: "percent"; readonly value: number } | { readonly kind: "points"; readonly value: number };

export type AutoNumScheme = "arabicPeriod" | "arabicParenR" | "alphaLcPeriod" | "alphaUcPeriod" | "romanLcPeriod" | "romanUcPeriod";

export type Bullet =
  | { readonly kind: "none" }
  | { readonly kind: "char"; readonly value: string }
  | { readonly kind: "autoNum"; readonly value: AutoNumScheme };

export type Alignment = "left" | "center" | "right" | "justify";

export interface TextParagraphProps {
  readonly alignment?: Alignment;
  readonly bullet?: Bullet;
  /** Outline level 0 to 8. */
  readonly level?: number;
  readonly spacingBefore?: TextSpacing;
  readonly spacingAfter?: TextSpacing;
  readonly lineSpacing?: TextSpacing;
  readonly [key: string]: unknown;
}

export type TextField =
  | { readonly kind: "slideNumber" }
  | { readonly kind: "dateTime"; readonly value: { readonly format: number } }
  | { readonly kind: "other"; readonly value: { readonly type: string } };

export interface TextRun {
  /** A line break inside a paragraph is "\n" (or "\v"). */
  readonly text: string;
  readonly field?: TextField;
  readonly props?: RunProperties;
  readonly hyperlink?: Hyperlink;
}

export interface TextParagraph {
  readonly props?: TextParagraphProps;
  readonly runs: readonly TextRun[];
  /** The paragraph's end mark: what its line is drawn with while it has no runs. */
  readonly endProps?: RunProperties;
}

export interface TextBody {
  readonly props: BodyProps;
  readonly paragraphs: readonly TextParagraph[];
}
