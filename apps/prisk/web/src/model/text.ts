// The text model as far as the core reads it; run and paragraph properties stay open until the
// text layout gives them their types.
import type { Opaque } from "./drawing";

export interface BodyProps {
  readonly anchor?: "top" | "middle" | "bottom";
  readonly wrap?: boolean;
  readonly insets?: { readonly left: number; readonly top: number; readonly right: number; readonly bottom: number };
  readonly autofit?: "none" | "shrink" | "resize";
  readonly [key: string]: unknown;
}

export interface TextRun {
  readonly text: string;
  readonly field?: Opaque;
  readonly props?: Opaque;
  readonly hyperlink?: Opaque;
}

export interface TextParagraph {
  readonly props?: Opaque;
  readonly runs: readonly TextRun[];
}

export interface TextBody {
  readonly props: BodyProps;
  readonly paragraphs: readonly TextParagraph[];
}
