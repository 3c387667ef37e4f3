// Arranging shapes: grouping, stacking, aligning, distributing, rotating, flipping and nudging.
import type { AlignMode, NodeId, PriskCommand, ZOp } from "../../model";
import { wrapCommands } from "../../model";
import { alignCommand, nudgeCommand, normalizeRotation, zOrderSteps } from "../commands/shapes";
import type { EditorStore } from "../EditorStore";
import { currentSlide, selectedShapes, viewProps } from "../queries";
import { run, runSelecting } from "./editing";
import { nudgeHandle } from "./handles";
import { select } from "./selection";

/** Groups two or more selected shapes; the new group is selected under its temporary id. */
export async function group(store: EditorStore): Promise<void> {
  const shapes = store.getState().ui.selection;
  if (shapes.length < 2) return;
  const newId = store.nextTempId();
  await runSelecting(store, [newId], { type: "group", shapes, newId });
}

/** Ungroups the selected groups; their children are selected and remembered for regrouping. */
export async function ungroup(store: EditorStore): Promise<void> {
  const groups = selectedShapes(store.getState()).filter((s) => s.kind.kind === "group");
  const children = groups.flatMap((g) => (g.kind.kind === "group" ? g.kind.value.children.map((c) => c.id) : []));
  const done = await run(store, wrapCommands(groups.map((g): PriskCommand => ({ type: "ungroup", group: g.id }))));
  if (!done) return;
  const top = new Set((currentSlide(store.getState())?.shapes ?? []).map((s) => s.id));
  const ids = children.map((id) => done.idMap.get(id) ?? id).filter((id) => top.has(id));
  store.lastUngrouped = ids;
  select(store, ids);
}

function regroupable(store: EditorStore): NodeId[] {
  const top = new Set((currentSlide(store.getState())?.shapes ?? []).map((s) => s.id));
  return store.lastUngrouped.filter((id) => top.has(id));
}

export const canRegroup = (store: EditorStore): boolean => regroupable(store).length >= 2;

/** Groups the last ungrouped children again while at least two are still top-level shapes. */
export async function regroup(store: EditorStore): Promise<void> {
  const shapes = regroupable(store);
  if (shapes.length < 2) return;
  store.lastUngrouped = [];
  const newId = store.nextTempId();
  await runSelecting(store, [newId], { type: "group", shapes, newId });
}

export async function zOrder(store: EditorStore, op: ZOp): Promise<void> {
  const shapes = store.getState().ui.selection;
  if (shapes.length > 0) await run(store, { type: "zOrder", shapes, op });
}

/** Moves a shape to a stacking index (clamped) one step at a time, in one request. */
export async function moveShapeToZ(store: EditorStore, id: NodeId, index: number): Promise<void> {
  const slide = currentSlide(store.getState());
  if (slide) await run(store, zOrderSteps(slide, id, index));
}

export async function align(store: EditorStore, mode: AlignMode): Promise<void> {
  const { selection, alignTo } = store.getState().ui;
  await run(store, alignCommand(selection, mode, alignTo));
}

export function setAlignTo(store: EditorStore, mode: "selection" | "slide"): void {
  store.set({ ui: { alignTo: mode } });
}

/** Spaces three or more shapes evenly. */
export async function distribute(store: EditorStore, axis: "horizontal" | "vertical"): Promise<void> {
  const shapes = store.getState().ui.selection;
  if (shapes.length >= 3) await run(store, { type: "distribute", shapes, axis });
}

/** Flips the selected shapes, or turns them a quarter right or left. */
export async function rotateOrFlip(store: EditorStore, op: "flipH" | "flipV" | "right" | "left"): Promise<void> {
  const shapes = selectedShapes(store.getState());
  if (shapes.length === 0) return;
  const list = shapes.map((s) => {
    const t = s.transform;
    if (op === "flipH") return [s.id, { ...t, flipH: !t.flipH }] as const;
    if (op === "flipV") return [s.id, { ...t, flipV: !t.flipV }] as const;
    return [s.id, { ...t, rotationDeg: normalizeRotation((t.rotationDeg ?? 0) + (op === "right" ? 90 : -90)) }] as const;
  });
  await run(store, { type: "setTransform", shapes: list });
}

export interface NudgeFlags {
  readonly shift?: boolean;
  readonly fine?: boolean;
}

/** The next grid line from an edge in a direction, in EMU; a full step from a line. */
function gridMove(edge: number, direction: number, spacing: number): number {
  if (direction === 0) return 0;
  const line = direction > 0 ? (Math.floor(edge / spacing) + 1) * spacing : (Math.ceil(edge / spacing) - 1) * spacing;
  return line - edge;
}

/**
 * Moves the selection by pixels of the slide at 100 %, or to the next grid line when snapping to
 * the grid (neither Shift nor fine); a focused adjust handle moves instead.
 */
export async function nudge(store: EditorStore, dx: number, dy: number, flags: NudgeFlags = {}): Promise<void> {
  if (store.getState().ui.handleFocus !== undefined) {
    await nudgeHandle(store, dx, dy);
    return;
  }
  const shapes = selectedShapes(store.getState());
  if (shapes.length === 0) return;
  const view = viewProps(store.getState());
  if (view.snapToGrid && !flags.shift && !flags.fine && view.gridSpacing > 0) {
    const left = Math.min(...shapes.map((s) => s.transform.x));
    const top = Math.min(...shapes.map((s) => s.transform.y));
    const mx = gridMove(left, Math.sign(dx), view.gridSpacing);
    const my = gridMove(top, Math.sign(dy), view.gridSpacing);
    await run(store, nudgeCommand(shapes, mx / 9525, my / 9525));
    return;
  }
  await run(store, nudgeCommand(shapes, dx, dy));
}
