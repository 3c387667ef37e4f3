// Geometry queries for the engine's "shapePaths" request and the cache keys that identify them.
import type { Adjust, ConnectorKind, Geometry, Presentation, Shape, Slide } from "../model";

export type ShapeQueryKind =
  | { readonly kind: "preset"; readonly value: Geometry }
  | { readonly kind: "connector"; readonly value: { readonly kind: ConnectorKind; readonly bends?: number } };

export interface ShapeQuery {
  readonly kind: ShapeQueryKind;
  readonly w: number;
  readonly h: number;
  readonly adjust?: Adjust;
}

/** The queries the engine answers in one "shapePaths" request; it refuses a request of more. */
export const maxShapeQueries = 4096;

// Keys already made, by query object: a drawing asks for its query's key on every render.
const madeKeys = new WeakMap<ShapeQuery, string>();

/** The cache key: equal outlines share it whatever the order of their adjust values. */
export function shapeKey(query: ShapeQuery): string {
  let key = madeKeys.get(query);
  if (key === undefined) {
    key = keyOf(query);
    madeKeys.set(query, key);
  }
  return key;
}

function keyOf(query: ShapeQuery): string {
  const adjust = Object.entries(query.adjust ?? {})
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([name, value]) => `${name}=${value}`)
    .join(",");
  return `${JSON.stringify(query.kind)}|${Math.round(query.w)}x${Math.round(query.h)}|${adjust}`;
}

function query(kind: ShapeQueryKind, shape: Shape, adjust: Adjust | undefined): ShapeQuery {
  const { w, h } = shape.transform;
  return adjust && Object.keys(adjust).length > 0 ? { kind, w, h, adjust } : { kind, w, h };
}

/** The outline query of a model shape; none for shapes the engine draws no outline of. */
export function shapeQuery(shape: Shape): ShapeQuery | undefined {
  const { kind } = shape;
  switch (kind.kind) {
    case "auto":
      return query({ kind: "preset", value: kind.value.geometry }, shape, kind.value.adjust);
    case "connector": {
      const value = kind.value.bends === undefined ? { kind: kind.value.kind } : { kind: kind.value.kind, bends: kind.value.bends };
      return query({ kind: "connector", value }, shape, kind.value.adjust);
    }
    case "picture": {
      const geometry = kind.value.props?.geometry;
      if (geometry === undefined || geometry === "rect") return undefined;
      return query({ kind: "preset", value: geometry }, shape, kind.value.props?.adjust);
    }
    default:
      return undefined;
  }
}

/** The selection-outline query: pictures and tables are outlined by their frame. */
export function selectionQuery(shape: Shape): ShapeQuery | undefined {
  if (shape.kind.kind === "picture" || shape.kind.kind === "table") {
    return query({ kind: "preset", value: "rect" }, shape, undefined);
  }
  return shapeQuery(shape);
}

function collect(shapes: readonly Shape[], into: ShapeQuery[]): void {
  for (const shape of shapes) {
    if (shape.kind.kind === "group") collect(shape.kind.value.children, into);
    else {
      const q = shapeQuery(shape);
      if (q) into.push(q);
    }
  }
}

/** Every outline query of the slides' shapes, children of groups included. */
export function slideQueries(slides: readonly Slide[]): ShapeQuery[] {
  const queries: ShapeQuery[] = [];
  for (const slide of slides) collect(slide.shapes, queries);
  return queries;
}

/** The outline queries of what a slide may draw: its own shapes, its layout's and its master's. */
export function drawnQueries(pres: Pick<Presentation, "designs" | "layouts" | "master">, slide: Slide): ShapeQuery[] {
  const design = (slide.design === undefined ? undefined : pres.designs?.find((d) => d.id === slide.design)) ?? pres;
  const layout = design.layouts.find((l) => l.kind === slide.layout);
  return slideQueries([slide, { ...slide, shapes: [...(design.master.shapes ?? []), ...(layout?.shapes ?? [])] }]);
}
