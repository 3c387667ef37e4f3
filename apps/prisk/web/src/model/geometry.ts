// Shape geometry: frames, path commands, custom geometry and the engine's evaluated outlines.
import type { NodeId } from "./ids";

/** A shape's box before rotation, in EMU; children of a group are relative to the group. */
export interface Transform {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly rotationDeg?: number;
  readonly flipH?: boolean;
  readonly flipV?: boolean;
}

export type PathCmd =
  | { readonly kind: "moveTo"; readonly x: number; readonly y: number }
  | { readonly kind: "lineTo"; readonly x: number; readonly y: number }
  | { readonly kind: "quadTo"; readonly x1: number; readonly y1: number; readonly x: number; readonly y: number }
  | {
      readonly kind: "cubicTo";
      readonly x1: number;
      readonly y1: number;
      readonly x2: number;
      readonly y2: number;
      readonly x: number;
      readonly y: number;
    }
  | { readonly kind: "arcTo"; readonly [key: string]: unknown }
  | { readonly kind: "close" };

export interface GeomPath {
  readonly w: number;
  readonly h: number;
  readonly fill: boolean;
  readonly stroke: boolean;
  readonly commands: readonly PathCmd[];
}

export interface CustomGeometry {
  readonly custom: { readonly paths: readonly GeomPath[] };
}

/** A preset name such as "roundRect", or a custom geometry. */
export type Geometry = string | CustomGeometry;

export type Adjust = Readonly<Record<string, number>>;

/** One evaluated sub-path of an outline ("shapePaths"); `darken` is absent when 0. */
export interface SubPath {
  readonly fill: boolean;
  readonly stroke: boolean;
  readonly commands: readonly PathCmd[];
  readonly darken?: number;
}

export interface TextRect {
  readonly l: number;
  readonly t: number;
  readonly r: number;
  readonly b: number;
}

export interface Site {
  readonly x: number;
  readonly y: number;
  readonly angleDeg: number;
}

export interface HandleAxis {
  readonly adj: string;
  readonly base: number;
  readonly k: number;
  readonly min: number;
  readonly max: number;
  readonly samples?: readonly (readonly [number, number])[];
}

export interface AdjustHandle {
  readonly x: number;
  readonly y: number;
  readonly polar?: boolean;
  readonly xAxis?: HandleAxis;
  readonly yAxis?: HandleAxis;
}

/** The engine's answer to one geometry query. */
export interface ShapePaths {
  readonly paths: readonly SubPath[];
  readonly sites: readonly Site[];
  readonly textRect: TextRect;
  readonly handles?: readonly AdjustHandle[];
}

export type ConnectorKind = "straight" | "elbow" | "curved";

export interface ArrowEnd {
  readonly kind: "none" | "triangle" | "stealth" | "diamond" | "oval" | "arrow";
  readonly width: "small" | "medium" | "large";
  readonly length: "small" | "medium" | "large";
}

export interface Attach {
  readonly shape: NodeId;
  readonly site: number;
}

export interface Connector {
  readonly kind: ConnectorKind;
  readonly bends?: number;
  readonly start?: Attach | null;
  readonly end?: Attach | null;
  readonly head?: ArrowEnd;
  readonly tail?: ArrowEnd;
  readonly adjust?: Adjust;
}
