// Mapping between a shape's own coordinates ((0, 0) at the frame's top-left corner before rotation
// and flips) and the slide.
import type { Transform } from "../model";

export interface Point {
  readonly x: number;
  readonly y: number;
}

function rotate(frame: Transform, x: number, y: number, degrees: number): Point {
  if (!degrees) return { x, y };
  const cx = frame.x + frame.w / 2;
  const cy = frame.y + frame.h / 2;
  const a = (degrees * Math.PI) / 180;
  const dx = x - cx;
  const dy = y - cy;
  return { x: cx + dx * Math.cos(a) - dy * Math.sin(a), y: cy + dx * Math.sin(a) + dy * Math.cos(a) };
}

/** The slide point of a shape point: flips, then the rotation about the frame's centre. */
export function toSlide(frame: Transform, x: number, y: number): Point {
  const fx = frame.flipH ? frame.w - x : x;
  const fy = frame.flipV ? frame.h - y : y;
  return rotate(frame, frame.x + fx, frame.y + fy, frame.rotationDeg ?? 0);
}

/** The shape point of a slide point: the inverse of `toSlide`. */
export function toShape(frame: Transform, X: number, Y: number): Point {
  const p = rotate(frame, X, Y, -(frame.rotationDeg ?? 0));
  const x = p.x - frame.x;
  const y = p.y - frame.y;
  return { x: frame.flipH ? frame.w - x : x, y: frame.flipV ? frame.h - y : y };
}

/** The frame spanned by two points, flipped when `b` lies left of or above `a`. */
export function frameBetween(a: Point, b: Point): Transform {
  const frame: { x: number; y: number; w: number; h: number; rotationDeg: number; flipH?: boolean; flipV?: boolean } = {
    x: Math.min(a.x, b.x),
    y: Math.min(a.y, b.y),
    w: Math.round(Math.abs(b.x - a.x)),
    h: Math.round(Math.abs(b.y - a.y)),
    rotationDeg: 0,
  };
  if (b.x < a.x) frame.flipH = true;
  if (b.y < a.y) frame.flipV = true;
  return frame;
}
