// The table overlay's measures and what a grip's movement means.

/** How far the overlay stays inside the table's edge, screen pixels. */
export const INSET_PX = 5;
/**
 * The thickness of the strip that takes an edge's drag, screen pixels: thin enough that a row of
 * the usual height keeps most of its cells for picking ranges.
 */
export const GRIP_PX = 8;

export type GripAxis = "cols" | "rows";

const EMU_PER_PX = 9525;

/**
 * The EMU an edge moves for a grip movement of `screen` pixels at the zoom `scale`; none for less
 * than a screen pixel, which counts as a click.
 */
export function gripDelta(screen: number, scale: number): number | undefined {
  if (Math.abs(screen) < 1 || !(scale > 0)) return undefined;
  return Math.round((screen / scale) * EMU_PER_PX);
}
