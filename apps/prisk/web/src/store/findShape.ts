// Finding shapes in a shape tree, groups searched depth first.
import type { NodeId, Shape, TextBody } from "../model";

export interface FoundShape {
  readonly shape: Shape;
  /** The groups around the shape, outermost first. */
  readonly parents: readonly Shape[];
  /** The top-level ancestor, or the shape itself. */
  readonly top: Shape;
}

export function findShape(shapes: readonly Shape[], id: NodeId, parents: readonly Shape[] = []): FoundShape | undefined {
  for (const shape of shapes) {
    if (shape.id === id) return { shape, parents, top: parents[0] ?? shape };
    if (shape.kind.kind === "group") {
      const found = findShape(shape.kind.value.children, id, [...parents, shape]);
      if (found) return found;
    }
  }
  return undefined;
}

/** The auto shape's text body, or none. */
export function shapeText(shape: Shape): TextBody | undefined {
  return shape.kind.kind === "auto" ? shape.kind.value.text : undefined;
}

/** The text body of a table's cell, or none. */
export function cellText(shape: Shape, cell: { readonly row: number; readonly col: number }): TextBody | undefined {
  return shape.kind.kind === "table" ? shape.kind.value.cells[cell.row]?.[cell.col]?.text : undefined;
}

/** A body's editable text: paragraphs joined by "\n", line breaks inside one written "\v". */
export function editableText(body: TextBody): string {
  return body.paragraphs.map((p) => p.runs.map((r) => r.text.replaceAll("\n", "\v")).join("")).join("\n");
}
