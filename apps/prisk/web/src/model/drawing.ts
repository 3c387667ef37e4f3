// Shared drawing values as the engine writes them. Colours are resolved against the theme by the
// renderer; here they are only carried.
export type ThemeColorSlot =
  | "dark1"
  | "light1"
  | "dark2"
  | "light2"
  | "accent1"
  | "accent2"
  | "accent3"
  | "accent4"
  | "accent5"
  | "accent6"
  | "hyperlink"
  | "followedHyperlink";

export type Color =
  | { readonly kind: "auto" }
  | { readonly kind: "rgb"; readonly value: string }
  | {
      readonly kind: "theme";
      /**
       * `tint` above 0 raises the slot colour's HSL lightness; with `whiteMix` (DrawingML's a:tint)
       * it mixes the colour with white in linear light instead: each sRGB channel decoded to linear,
       * (1 - tint) of it plus tint, encoded again (4472C4 with 0.6 gives CFD5EA).
       */
      readonly value: { readonly slot: ThemeColorSlot; readonly tint: number; readonly whiteMix?: boolean };
    };

export type Fill = { readonly kind: "none" } | { readonly kind: "solid"; readonly value: Color };

export type LineDash = "solid" | "dash" | "dot";

export interface Line {
  readonly fill: Fill;
  readonly width: number;
  readonly dash: LineDash;
  readonly compound?: "single" | "double" | "thickThin" | "thinThick" | "triple";
}

/** A value this page carries unread: its type comes with the feature that reads it. */
export type Opaque = { readonly [key: string]: unknown };

export interface ColorScheme {
  readonly name: string;
  /** Twelve "RRGGBB" texts in slot order. */
  readonly colors: readonly string[];
}

export interface FontScheme {
  readonly name: string;
  readonly majorLatin: string;
  readonly minorLatin: string;
  readonly majorEastAsian: string;
  readonly minorEastAsian: string;
  readonly majorComplexScript: string;
  readonly minorComplexScript: string;
}

export type FontFace =
  { readonly kind: "named"; readonly value: string } | { readonly kind: "theme"; readonly value: Exclude<keyof FontScheme, "name"> };

/** Run properties; absent members inherit. */
export interface RunProperties {
  readonly font?: FontFace;
  /** The typefaces of East Asian and complex-script text, kept from the file. */
  readonly eastAsianFont?: FontFace;
  readonly complexScriptFont?: FontFace;
  /** Hundredths of a point. */
  readonly size?: number;
  readonly bold?: boolean;
  readonly italic?: boolean;
  readonly underline?: "none" | "single" | "double" | "dotted" | "dashed" | "wavy" | "words";
  readonly strike?: boolean;
  readonly color?: Color;
  readonly highlight?: Color;
  readonly verticalAlign?: "baseline" | "superscript" | "subscript";
  readonly [key: string]: unknown;
}
