// Shapes as the engine writes them.
import type { Color, Fill, Line, Opaque } from "./drawing";
import type { Adjust, Connector, Geometry, Transform } from "./geometry";
import type { MediaId, NodeId } from "./ids";
import type { Table } from "./table";
import type { TextBody } from "./text";

export interface AutoShape {
  readonly geometry: Geometry;
  readonly adjust?: Adjust;
  readonly text?: TextBody;
}

export interface PictureProps {
  readonly geometry?: string;
  readonly adjust?: Adjust;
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

export interface ChartShape {
  readonly chart: Opaque;
  readonly data: Opaque;
  readonly workbook?: MediaId;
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
  readonly clickAction?: Opaque;
  readonly alt?: string;
}
