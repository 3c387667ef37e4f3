// Crop mode's geometry: the whole image behind a crop frame, panning the image under the frame,
// and moving the frame's edges with the handles. Frames are in EMU, crops fractions of the image.
import type { Transform } from "../../model";
import type { CropHandleId } from "./presets";

export interface CropSides {
  readonly left: number;
  readonly top: number;
  readonly right: number;
  readonly bottom: number;
}

const fine = (v: number) => Math.round(v * 100000) / 100000 || 0;
const scaleOf = (crop: CropSides, box: Transform) => ({
  sx: box.w / Math.max(0.01, 1 - crop.left - crop.right),
  sy: box.h / Math.max(0.01, 1 - crop.top - crop.bottom),
});

/** The box of the uncropped image. */
export function fullImageBox(crop: CropSides, box: Transform): { x: number; y: number; w: number; h: number } {
  const { sx, sy } = scaleOf(crop, box);
  return { x: box.x - crop.left * sx, y: box.y - crop.top * sy, w: sx, h: sy };
}

/** The image moved by (dx, dy) EMU under the frame, which stays where it is. */
export function panCropImage(crop: CropSides, box: Transform, dx: number, dy: number): CropSides {
  const { sx, sy } = scaleOf(crop, box);
  return {
    left: fine(crop.left - dx / sx),
    right: fine(crop.right + dx / sx),
    top: fine(crop.top - dy / sy),
    bottom: fine(crop.bottom + dy / sy),
  };
}

/**
 * The edges of the handle moved by (dx, dy) EMU, the image staying put; at least 1 % of the image
 * stays visible each way, and an edge may pass the image's (a negative crop, a larger frame).
 */
export function dragCropEdge(
  crop: CropSides,
  box: Transform,
  handle: CropHandleId,
  dx: number,
  dy: number,
): { crop: CropSides; box: Transform } {
  const { sx, sy } = scaleOf(crop, box);
  let { left, top, right, bottom } = crop;
  let { x, y } = box;
  if (handle.includes("l")) {
    left = Math.min(crop.left + dx / sx, 1 - right - 0.01);
    x = box.x + (left - crop.left) * sx;
  }
  if (handle.includes("r")) right = Math.min(crop.right - dx / sx, 1 - left - 0.01);
  if (handle.includes("t")) {
    top = Math.min(crop.top + dy / sy, 1 - bottom - 0.01);
    y = box.y + (top - crop.top) * sy;
  }
  if (handle.includes("b")) bottom = Math.min(crop.bottom - dy / sy, 1 - top - 0.01);
  return {
    crop: { left: fine(left), top: fine(top), right: fine(right), bottom: fine(bottom) },
    box: { ...box, x: Math.round(x), y: Math.round(y), w: Math.round((1 - left - right) * sx), h: Math.round((1 - top - bottom) * sy) },
  };
}
