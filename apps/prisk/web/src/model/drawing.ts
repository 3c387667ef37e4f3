// Shared drawing values as the engine writes them. Colours are resolved against the theme by the
// renderer; here they are only carried.
export type ThemeColorSlot =
  | "dark1" | "light1" | "dark2" | "light2"
  | "accent1" | "accent2" | "accent3" | "accent4" | "accent5" | "accent6"
  | "hyperlink" | "followedHyperlink";

export type Color =
  | { readonly kind: "auto" }
  | { readonly kind: "rgb"; readonly value: string }
  | { readonly kind: "theme"; readonly value: { readonly slot: ThemeColorSlot; readonly tint: number } };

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
