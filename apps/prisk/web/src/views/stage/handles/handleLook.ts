// The common measures of the handles drawn on the stage: sizes are screen pixels divided by the
// stage's scale, positions slide pixels (the layer is scaled), model values EMU.
import type { Point } from "../../../geometry/frame";

export const EMU_PER_PX = 9525;

/** The hit width of every handle, in screen pixels. */
export const handleHitPx = 24;

/** A model point (EMU) as a scene point (slide pixels). */
export const toScene = (p: Point): Point => ({ x: p.x / EMU_PER_PX, y: p.y / EMU_PER_PX });

/** An absolute canvas position (as a drag bound gets it) as a model point (EMU). */
export const absoluteToModel = (p: Point, scale: number): Point => ({ x: (p.x / scale) * EMU_PER_PX, y: (p.y / scale) * EMU_PER_PX });

/** A model point (EMU) as an absolute canvas position. */
export const modelToAbsolute = (p: Point, scale: number): Point => ({ x: (p.x / EMU_PER_PX) * scale, y: (p.y / EMU_PER_PX) * scale });
