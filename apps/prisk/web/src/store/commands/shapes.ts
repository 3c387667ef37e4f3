// Commands on whole shapes: aligning, nudging, the transformer's result, and the selection pane's
// rows, visibility, names and stacking.
import type { AlignMode, NodeId, PriskCommand, Shape, Slide, Transform } from "../../model";
import { wrapCommands } from "../../model";

export const EMU_PER_PX = 9525;

export function alignCommand(shapes: readonly NodeId[], mode: AlignMode, alignTo: "selection" | "slide"): PriskCommand | undefined {
  if (shapes.length === 0) return undefined;
  return { type: "align", shapes, mode, to: shapes.length > 1 && alignTo === "selection" ? "selection" : "slide" };
}

/** The shapes moved by dx and dy pixels. */
export function nudgeCommand(shapes: readonly Shape[], dx: number, dy: number): PriskCommand | undefined {
  if (shapes.length === 0 || (dx === 0 && dy === 0)) return undefined;
  const mx = Math.round(dx * EMU_PER_PX);
  const my = Math.round(dy * EMU_PER_PX);
  return {
    type: "setTransform",
    shapes: shapes.map((s) => [s.id, { ...s.transform, x: s.transform.x + mx, y: s.transform.y + my }] as const),
  };
}

/** A rotation in degrees normalised into [0, 360) to three decimals, 360 written as 0. */
export function normalizeRotation(deg: number): number {
  const r = Math.round((((deg % 360) + 360) % 360) * 1000) / 1000;
  return r === 360 ? 0 : r;
}

/** A canvas node after a gesture: the position of its centre in slide pixels, its turn and its scales. */
export interface TransformedNode {
  readonly id: NodeId;
  readonly x: number;
  readonly y: number;
  readonly scaleX: number;
  readonly scaleY: number;
  readonly rotation: number;
}

/** One "setTransform" of the nodes whose frame differs from the shape's: scales go into the size, flips stay. */
export function transformerCommand(shapes: readonly Shape[], nodes: readonly TransformedNode[]): PriskCommand | undefined {
  const list: (readonly [NodeId, Transform])[] = [];
  for (const node of nodes) {
    const shape = shapes.find((s) => s.id === node.id);
    if (!shape) continue;
    const old = shape.transform;
    const w = Math.round(old.w * Math.abs(node.scaleX));
    const h = Math.round(old.h * Math.abs(node.scaleY));
    const frame: Transform = {
      ...old,
      x: Math.round(node.x * EMU_PER_PX - w / 2),
      y: Math.round(node.y * EMU_PER_PX - h / 2),
      w,
      h,
      rotationDeg: normalizeRotation(node.rotation),
    };
    if (frame.x !== old.x || frame.y !== old.y || frame.w !== old.w || frame.h !== old.h || frame.rotationDeg !== (old.rotationDeg ?? 0)) {
      list.push([node.id, frame]);
    }
  }
  return list.length > 0 ? { type: "setTransform", shapes: list } : undefined;
}

export interface PaneRow {
  readonly id: NodeId;
  readonly name: string;
  readonly hidden: boolean;
  readonly depth: number;
  readonly kind: Shape["kind"]["kind"];
  /** The top-level shape the row belongs to. */
  readonly top: NodeId;
}

/** The selection pane's rows: the topmost shape first, a group's children after it one level deeper. */
export function selectionPaneRows(slide: Slide): PaneRow[] {
  const rows: PaneRow[] = [];
  const walk = (shapes: readonly Shape[], depth: number, top: NodeId | undefined) => {
    for (const shape of [...shapes].reverse()) {
      const owner = top ?? shape.id;
      rows.push({ id: shape.id, name: shape.name, hidden: shape.hidden === true, depth, kind: shape.kind.kind, top: owner });
      if (shape.kind.kind === "group") walk(shape.kind.value.children, depth + 1, owner);
    }
  };
  walk(slide.shapes, 0, undefined);
  return rows;
}

/** Hides or shows the shapes whose flag differs. */
export function hiddenCommand(shapes: readonly Shape[], hidden: boolean): PriskCommand | undefined {
  const ids = shapes.filter((s) => (s.hidden === true) !== hidden).map((s) => s.id);
  return ids.length > 0 ? { type: "setShapesHidden", shapes: ids, hidden } : undefined;
}

/** "setName" with the trimmed name, unless it is empty or unchanged. */
export function renameCommand(shape: Shape, name: string): PriskCommand | undefined {
  const trimmed = name.trim();
  return trimmed !== "" && trimmed !== shape.name ? { type: "setName", shape: shape.id, name: trimmed } : undefined;
}

/** Moves a top-level shape to a stacking index (clamped) by single steps. */
export function zOrderSteps(slide: Slide, id: NodeId, position: number): PriskCommand | undefined {
  const from = slide.shapes.findIndex((s) => s.id === id);
  if (from < 0) return undefined;
  const to = Math.max(0, Math.min(slide.shapes.length - 1, Math.round(position)));
  const op = to > from ? "bringForward" : "sendBackward";
  return wrapCommands(Array.from({ length: Math.abs(to - from) }, (): PriskCommand => ({ type: "zOrder", shapes: [id], op })));
}

/** The pane shows list position n − 1 − i for shape index i. */
export const panePosition = (count: number, index: number) => count - 1 - index;

/** Where a list item at index t lands when dropped before (or behind) the item at index e; none when it stays. */
export function dropIndex(t: number, e: number, behind: boolean): number | undefined {
  let j = behind ? e + 1 : e;
  if (j > t) j -= 1;
  return j === t ? undefined : j;
}
