// The marquee: the slide's top-level shapes whose rotated box lies inside the dragged rectangle.
import type { NodeId, Shape } from "../../model";
import { rotatedBox } from "./snapSet";

export interface Marquee {
  readonly x0: number;
  readonly y0: number;
  readonly x1: number;
  readonly y1: number;
  readonly add: boolean;
}

const tolerance = 0.01;
const minSize = 2;

/** The shapes a released marquee selects; none when it is under 2 × 2 slide pixels. */
export function marqueeShapes(marquee: Marquee, shapes: readonly Shape[]): NodeId[] | undefined {
  const left = Math.min(marquee.x0, marquee.x1);
  const right = Math.max(marquee.x0, marquee.x1);
  const top = Math.min(marquee.y0, marquee.y1);
  const bottom = Math.max(marquee.y0, marquee.y1);
  if (right - left < minSize && bottom - top < minSize) return undefined;
  return shapes
    .filter((s) => {
      if (s.hidden) return false;
      const b = rotatedBox(s.transform);
      return b.x >= left - tolerance && b.y >= top - tolerance && b.x + b.w <= right + tolerance && b.y + b.h <= bottom + tolerance;
    })
    .map((s) => s.id);
}
