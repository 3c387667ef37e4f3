// Adjust handles from the keyboard, and point editing of a shape's outline.
import type { AdjustHandle, NodeId, PathCmd, Shape, SubPath } from "../../model";
import { notYet } from "../../engine/ShapePathCache";
import { shapeQuery } from "../../engine/shapeQuery";
import { editablePath } from "../../geometry/editPoints";
import { toSlide } from "../../geometry/frame";
import { nudgedValues } from "../../geometry/handles";
import { controlPoints } from "../../geometry/outline";
import { effectiveAdjust } from "../../geometry/presetDefaults";
import type { EditorStore } from "../EditorStore";
import { selectedShapes, shapeById } from "../queries";
import { run } from "./editing";
import { setAdjust } from "./shapes";
import { commitEdit } from "./text";

function outlineOf(store: EditorStore, shape: Shape) {
  const query = shapeQuery(shape);
  const entry = query ? store.shapePaths.peek(query) : undefined;
  return entry === notYet ? undefined : (entry ?? undefined);
}

/** The one selected auto shape and its adjust handles, when the keyboard may move them. */
export function keyboardHandles(store: EditorStore): { shape: Shape; handles: readonly AdjustHandle[] } | undefined {
  const state = store.getState();
  const shapes = selectedShapes(state);
  const shape = shapes.length === 1 ? shapes[0] : undefined;
  if (!shape || shape.kind.kind !== "auto" || state.ui.editing || state.ui.editPoints !== undefined) return undefined;
  const handles = outlineOf(store, shape)?.handles ?? [];
  return handles.length > 0 ? { shape, handles } : undefined;
}

/** Moves the keyboard focus through the handles, to none past either end; false without handles. */
export function stepHandle(store: EditorStore, direction: 1 | -1): boolean {
  const known = keyboardHandles(store);
  if (!known) return false;
  const count = known.handles.length;
  const focus = store.getState().ui.handleFocus;
  const next = focus === undefined ? (direction > 0 ? 0 : count - 1) : focus + direction;
  store.set({ ui: { handleFocus: next >= 0 && next < count ? next : undefined } });
  return true;
}

/** Moves the focused handle by pixels; true whenever a handle has the focus. */
export async function nudgeHandle(store: EditorStore, dx: number, dy: number): Promise<boolean> {
  const focus = store.getState().ui.handleFocus;
  if (focus === undefined) return false;
  const known = keyboardHandles(store);
  const handle = known?.handles[focus];
  if (!known || !handle || known.shape.kind.kind !== "auto") return true;
  const { geometry, adjust } = known.shape.kind.value;
  const values = typeof geometry === "string" ? effectiveAdjust(geometry, adjust) : (adjust ?? {});
  const moved = nudgedValues(handle, values, known.shape.transform, dx * 9525, dy * 9525);
  const merged = { ...(adjust ?? {}), ...moved };
  if (Object.entries(moved).some(([key, value]) => values[key] !== value)) await setAdjust(store, known.shape.id, merged);
  return true;
}

/** Point editing on for the one selected auto shape whose outline is one editable path; otherwise off. */
export async function setEditPoints(store: EditorStore, on: boolean): Promise<void> {
  const shapes = selectedShapes(store.getState());
  const shape = on && shapes.length === 1 ? shapes[0] : undefined;
  const outline: readonly SubPath[] | undefined = shape && outlineOf(store, shape)?.paths;
  if (shape && editablePath(shape, outline)) {
    await commitEdit(store);
    store.set({ ui: { editPoints: shape.id, handleFocus: undefined } });
  } else store.set({ ui: { editPoints: undefined } });
}

function shifted(c: PathCmd, dx: number, dy: number): PathCmd {
  switch (c.kind) {
    case "moveTo":
    case "lineTo":
      return { ...c, x: c.x - dx, y: c.y - dy };
    case "quadTo":
      return { ...c, x1: c.x1 - dx, y1: c.y1 - dy, x: c.x - dx, y: c.y - dy };
    case "cubicTo":
      return { ...c, x1: c.x1 - dx, y1: c.y1 - dy, x2: c.x2 - dx, y2: c.y2 - dy, x: c.x - dx, y: c.y - dy };
    default:
      return c;
  }
}

/** The edited path as the shape's custom geometry, in the frame that fits its points where the old box lay. */
export async function applyEditPoints(store: EditorStore, id: NodeId, commands: readonly PathCmd[], fill: boolean): Promise<void> {
  const shape = shapeById(store.getState(), id);
  const points = controlPoints(commands);
  if (!shape || points.length === 0) return;
  const minX = Math.min(...points.map((p) => p.x));
  const minY = Math.min(...points.map((p) => p.y));
  const w = Math.round(Math.max(...points.map((p) => p.x)) - minX);
  const h = Math.round(Math.max(...points.map((p) => p.y)) - minY);
  const old = shape.transform;
  // The box's centre keeps its place on the slide under the shape's rotation and flips.
  const centre = toSlide(old, minX + w / 2, minY + h / 2);
  const frame = { ...old, x: Math.round(centre.x - w / 2), y: Math.round(centre.y - h / 2), w, h };
  const path = { w, h, fill, stroke: true, commands: commands.map((c) => shifted(c, minX, minY)) };
  await run(store, {
    type: "compound",
    commands: [
      { type: "setGeometry", shapes: [id], geometry: { custom: { paths: [path] } } },
      { type: "setTransform", shapes: [[id, frame]] },
    ],
  });
}
