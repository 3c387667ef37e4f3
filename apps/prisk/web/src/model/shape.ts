// Shapes as the engine writes them.
import type { Color, Fill, Line } from "./drawing";
import type { Adjust, Connector, Geometry, Transform } from "./geometry";
import type { MediaId, NodeId } from "./ids";
import type { Hyperlink } from "./link";
import type { ChartShape } from "./chart";
import type { Table } from "./table";
import type { TextBody } from "./text";

export interface AutoShape {
  readonly geometry: Geometry;
  readonly adjust?: Adjust;
  readonly text?: TextBody;
}

/** Fractions of the image cut away at each side; negative ones add transparent margins. */
export interface Crop {
  readonly left?: number;
  readonly top?: number;
  readonly right?: number;
  readonly bottom?: number;
}

export type Recolor =
  | { readonly kind: "none" | "grayscale" | "sepia" }
  | { readonly kind: "blackWhite"; readonly value: { readonly threshold: number } }
  | { readonly kind: "duotone"; readonly value: { readonly dark: string; readonly light: string } };

export interface PictureShadow {
  readonly color: Color;
  readonly alpha: number;
  /** EMU. */
  readonly blur: number;
  readonly distance: number;
  readonly directionDeg: number;
}

export interface PictureProps {
  readonly crop?: Crop;
  /** −1 to 1. */
  readonly brightness?: number;
  readonly contrast?: number;
  readonly recolor?: Recolor;
  /** 0 to 1. */
  readonly transparency?: number;
  readonly geometry?: string;
  readonly adjust?: Adjust;
  readonly shadow?: PictureShadow;
  readonly [key: string]: unknown;
}

export interface Picture {
  readonly media: MediaId;
  readonly props?: PictureProps;
}

export interface MediaClip {
  readonly kind: "audio" | "video";
  readonly media: MediaId;
  readonly poster?: MediaId;
  readonly [key: string]: unknown;
}

export type ShapeKind =
  | { readonly kind: "auto"; readonly value: AutoShape }
  | { readonly kind: "picture"; readonly value: Picture }
  | { readonly kind: "group"; readonly value: { readonly children: readonly Shape[] } }
  | { readonly kind: "connector"; readonly value: Connector }
  | { readonly kind: "table"; readonly value: Table }
  | { readonly kind: "chart"; readonly value: ChartShape }
  | { readonly kind: "media"; readonly value: MediaClip };

export interface Shape {
  readonly id: NodeId;
  readonly name: string;
  readonly kind: ShapeKind;
  readonly transform: Transform;
  readonly fill?: Fill;
  readonly line?: Line;
  readonly placeholder?: string;
  readonly placeholderIdx?: number;
  readonly hidden?: boolean;
  readonly lockAspect?: boolean;
  readonly textColor?: Color;
  readonly effectRef?: number;
  /** The theme fill the shape's style gives it, shown while it has no fill of its own. */
  readonly fillRef?: { readonly index: number; readonly color: Color };
  readonly clickAction?: Hyperlink;
  readonly alt?: string;
}
