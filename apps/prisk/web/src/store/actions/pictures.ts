// Pictures: their image, size, properties, styles and border, the reset,
// and crop mode (the crop and frame shown while the user drags, sent once when it is applied).
import type { Line, NodeId, PictureShadow, PictureProps, Shape, Transform } from "../../model";
import type { CropState, EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { selectedShapes, shapeById } from "../queries";
import { run, runOnSelected } from "./editing";

const isPicture = (shape: Shape) => shape.kind.kind === "picture";

/** The selected shapes that are pictures. */
export function selectedPictures(state: EditorState): Shape[] {
  return selectedShapes(state).filter(isPicture);
}

const pictureIds = (store: EditorStore) => selectedPictures(store.getState()).map((s) => s.id);

export async function replacePicture(store: EditorStore, id: NodeId, contentType: string, bytesBase64: string): Promise<void> {
  await run(store, { type: "replacePicture", shape: id, contentType, bytesBase64 });
}

export async function resetPictureSize(store: EditorStore): Promise<void> {
  const shapes = pictureIds(store);
  if (shapes.length > 0) await run(store, { type: "resetPictureSize", shapes });
}

/** Null removes the crop-to-shape geometry and the shadow. */
export type PicturePatch = { readonly [K in keyof PictureProps]?: PictureProps[K] | null };

export async function setPictureProps(store: EditorStore, patch: PicturePatch): Promise<void> {
  const shapes = pictureIds(store);
  if (shapes.length > 0) await run(store, { type: "setPictureProps", shapes, patch });
}

export interface PictureStyleSpec {
  readonly geometry: string | undefined;
  /** A line whose fill is none removes the border. */
  readonly line: Line;
  readonly shadow: PictureShadow | undefined;
}

/** The style's crop shape and shadow with its border, as one step. */
export async function applyPictureStyle(store: EditorStore, style: PictureStyleSpec): Promise<void> {
  const shapes = pictureIds(store);
  if (shapes.length === 0) return;
  const patch = { geometry: style.geometry ?? null, shadow: style.shadow ?? null };
  const line = style.line.fill.kind === "none" ? null : style.line;
  await run(store, {
    type: "compound",
    commands: [
      { type: "setPictureProps", shapes, patch },
      { type: "setShapeStyle", shapes, line },
    ],
  });
}

/**
 * The selected pictures' border, or none; a function makes it from the first picture's border as the
 * requests before this one left it (a weight chosen right after a colour keeps the colour).
 */
export async function setPictureBorder(store: EditorStore, line: Line | null | ((now: Line | undefined) => Line | null)): Promise<void> {
  await runOnSelected(store, (selected) => {
    const shapes = selected.filter(isPicture);
    if (shapes.length === 0) return undefined;
    const border = typeof line === "function" ? line(shapes[0]?.line) : line;
    return { type: "setShapeStyle", shapes: shapes.map((s) => s.id), line: border };
  });
}

/** Back to the whole picture without its properties; with `size` at its natural size too. */
export async function resetPicture(store: EditorStore, size: boolean): Promise<void> {
  const shapes = pictureIds(store);
  if (shapes.length > 0) await run(store, { type: "resetPicture", shapes, size });
}

/** The picture's whole crop (0 for missing sides) and its frame. */
function cropOf(shape: Shape | undefined): CropState | undefined {
  if (shape?.kind.kind !== "picture") return undefined;
  const c = shape.kind.value.props?.crop;
  return {
    shape: shape.id,
    crop: { left: c?.left ?? 0, top: c?.top ?? 0, right: c?.right ?? 0, bottom: c?.bottom ?? 0 },
    box: shape.transform,
  };
}

/** Crop mode for the one selected picture; nothing is sent. */
export function startCrop(store: EditorStore): void {
  const shapes = selectedShapes(store.getState());
  const crop = shapes.length === 1 ? cropOf(shapes[0]) : undefined;
  if (crop) store.set({ ui: { crop } });
}

export function updateCrop(store: EditorStore, crop: CropState["crop"], box: Transform): void {
  const now = store.getState().ui.crop;
  if (now) store.set({ ui: { crop: { ...now, crop, box } } });
}

const sameSides = (a: CropState["crop"], b: CropState["crop"]) =>
  a.left === b.left && a.top === b.top && a.right === b.right && a.bottom === b.bottom;
const sameFrame = (a: Transform, b: Transform) =>
  a.x === b.x && a.y === b.y && a.w === b.w && a.h === b.h && (a.rotationDeg ?? 0) === (b.rotationDeg ?? 0);

/** Leaves crop mode and sends the crop with its frame, unless both are as stored. */
export async function commitCrop(store: EditorStore): Promise<void> {
  const state = store.getState();
  const crop = state.ui.crop;
  if (!crop) return;
  store.set({ ui: { crop: undefined } });
  const stored = cropOf(shapeById(state, crop.shape));
  if (stored && sameSides(stored.crop, crop.crop) && sameFrame(stored.box, crop.box)) return;
  await run(store, { type: "cropPicture", shape: crop.shape, crop: crop.crop, transform: crop.box });
}

/** Leaves crop mode without a command. */
export function cancelCrop(store: EditorStore): void {
  if (store.getState().ui.crop) store.set({ ui: { crop: undefined } });
}
