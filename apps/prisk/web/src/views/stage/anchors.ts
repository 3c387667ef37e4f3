// The transformer's anchors: all eight with the mouse; on touch screens larger, with enlarged hit
// areas, and only the corners on a selection under 88 screen pixels.
export const allAnchors = [
  "top-left",
  "top-center",
  "top-right",
  "middle-right",
  "middle-left",
  "bottom-left",
  "bottom-center",
  "bottom-right",
] as const;

const corners = ["top-left", "top-right", "bottom-left", "bottom-right"] as const;

export const touchAnchorSize = 14;
const smallSelection = 88;
const reach = 22;

/** The anchors offered for a selection box of this size in screen pixels. */
export function enabledAnchors(touch: boolean, width: number, height: number): readonly string[] {
  return touch && Math.min(width, height) < smallSelection ? corners : allAnchors;
}

export interface HitRect {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/**
 * The hit area of an anchor relative to its centre, in screen pixels: the rotation handle a 44-pixel
 * square; a side or corner anchor 22 pixels outwards and b inwards on each axis, b being a quarter of
 * the box on that axis (at most 22); along a side, ±b.
 */
export function anchorHitRect(name: string, boxWidth: number, boxHeight: number): HitRect {
  if (name === "rotater") return { x: -reach, y: -reach, width: 2 * reach, height: 2 * reach };
  const bx = Math.min(reach, Math.max(0, boxWidth / 4));
  const by = Math.min(reach, Math.max(0, boxHeight / 4));
  const span = (outwards: -1 | 0 | 1, b: number): [number, number] => (outwards < 0 ? [-reach, b] : outwards > 0 ? [-b, reach] : [-b, b]);
  const horizontal = name.endsWith("left") ? -1 : name.endsWith("right") ? 1 : 0;
  const vertical = name.startsWith("top") ? -1 : name.startsWith("bottom") ? 1 : 0;
  const [x0, x1] = span(horizontal, bx);
  const [y0, y1] = span(vertical, by);
  return { x: x0, y: y0, width: x1 - x0, height: y1 - y0 };
}
