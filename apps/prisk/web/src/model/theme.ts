// Themes, their style lists and backgrounds as the engine writes them.
import type { Color, ColorScheme, Fill, FontScheme, ThemeColorSlot } from "./drawing";
import type { MediaId } from "./ids";

export type ColorModKind = "tint" | "shade" | "satMod" | "satOff" | "lumMod" | "lumOff" | "hueMod" | "alpha";

/** A colour modifier; the value is in thousandths of a percent (100000 = 100 %). */
export interface ColorMod {
  readonly kind: ColorModKind;
  readonly value: number;
}

export type ColorBase =
  | { readonly kind: "placeholder" }
  | { readonly kind: "scheme"; readonly value: ThemeColorSlot }
  | { readonly kind: "rgb"; readonly value: string };

export interface StyleColor {
  readonly base: ColorBase;
  readonly mods?: readonly ColorMod[];
}

export type GradientShape = "linear" | "circle" | "rect" | "shape";

export interface GradientStop {
  readonly pos: number;
  readonly color: StyleColor;
}

/** A path gradient's focus: its distance from each edge, in thousandths of a percent of the box. */
export interface GradientFocus {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}

export interface Gradient {
  readonly stops: readonly GradientStop[];
  readonly angleDeg?: number;
  readonly shape?: GradientShape;
  readonly rotateWithShape?: boolean;
  /** None: the centre. */
  readonly focus?: GradientFocus;
}

export type StyleFill =
  | { readonly kind: "none" }
  | { readonly kind: "solid"; readonly value: StyleColor }
  | { readonly kind: "gradient"; readonly value: Gradient };

export interface StyleShadow {
  readonly blur: number;
  readonly distance: number;
  readonly directionDeg: number;
  readonly color: StyleColor;
}

export interface EffectStyle {
  readonly shadow?: StyleShadow;
}

export interface StyleLine {
  readonly width: number;
  readonly fill: StyleFill;
  readonly dash?: string;
}

export interface FormatScheme {
  readonly name: string;
  readonly fillStyles: readonly StyleFill[];
  readonly lineStyles: readonly StyleLine[];
  readonly effectStyles: readonly EffectStyle[];
  readonly bgFillStyles: readonly StyleFill[];
}

export interface Theme {
  readonly name: string;
  readonly colors: ColorScheme;
  readonly fonts: FontScheme;
  readonly format?: FormatScheme;
}

export interface PictureFill {
  readonly media: MediaId;
  readonly tile?: boolean;
  readonly transparency?: number;
  readonly offsets?: readonly [number, number, number, number];
  readonly tileOffset?: readonly [number, number];
  readonly tileScale?: readonly [number, number];
}

export interface BgStop {
  readonly pos: number;
  readonly color: Color;
  readonly transparency?: number;
}

export interface BgGradient {
  readonly stops: readonly BgStop[];
  readonly angleDeg?: number;
  readonly shape?: GradientShape;
}

export interface PatternFill {
  readonly preset: string;
  readonly fg: Color;
  readonly bg: Color;
}

export type Background =
  | { readonly kind: "fill"; readonly value: Fill }
  | { readonly kind: "style"; readonly value: { readonly index: number; readonly color: Color } }
  | { readonly kind: "picture"; readonly value: PictureFill }
  | { readonly kind: "gradient"; readonly value: BgGradient }
  | { readonly kind: "pattern"; readonly value: PatternFill };

export interface BuiltinTheme {
  readonly id: string;
  readonly theme: Theme;
  readonly background: Background;
}
