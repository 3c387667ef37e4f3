// Arrow ends of connectors: their directions from the path's points and their shapes at a tip.
import type { ArrowEnd } from "../../model";

export interface Vec {
  readonly x: number;
  readonly y: number;
}

const far = 1e-6;

function towards(from: Vec, to: Vec): Vec {
  const dx = to.x - from.x;
  const dy = to.y - from.y;
  const length = Math.hypot(dx, dy);
  return { x: dx / length, y: dy / length };
}

/**
 * The head direction points from the first point away from the start towards the start; the tail
 * direction likewise at the end. Points that all coincide give (1, 0); fewer than two give none.
 */
export function endDirections(points: readonly Vec[]): { start: Vec; end: Vec } | undefined {
  if (points.length < 2) return undefined;
  const first = points[0] as Vec;
  const last = points[points.length - 1] as Vec;
  const away = (p: Vec, q: Vec) => Math.hypot(p.x - q.x, p.y - q.y) > far;
  const before = points.find((p) => away(p, first));
  const after = [...points].reverse().find((p) => away(p, last));
  return { start: before ? towards(before, first) : { x: 1, y: 0 }, end: after ? towards(after, last) : { x: 1, y: 0 } };
}

export type ArrowShape =
  | { readonly kind: "polygon"; readonly points: readonly number[] }
  | { readonly kind: "polyline"; readonly points: readonly number[] }
  | { readonly kind: "ellipse"; readonly x: number; readonly y: number; readonly radiusX: number; readonly radiusY: number };

const factor = { small: 2, medium: 3, large: 5 } as const;

/** The shape of an arrow end with its tip at `tip`, pointing along `d`, for a line of `strokeWidth`. */
export function arrowEndShape(end: ArrowEnd | undefined, tip: Vec, d: Vec, strokeWidth: number): ArrowShape | undefined {
  if (!end || end.kind === "none") return undefined;
  const u = Math.max(strokeWidth, 1);
  const L = (factor[end.length] ?? 3) * u;
  const W = (factor[end.width] ?? 3) * u;
  const n = { x: -d.y, y: d.x };
  const at = (along: number, across: number) => [tip.x + d.x * along + n.x * across, tip.y + d.y * along + n.y * across];
  switch (end.kind) {
    case "triangle":
      return { kind: "polygon", points: [tip.x, tip.y, ...at(-L, W / 2), ...at(-L, -W / 2)] };
    case "stealth":
      return { kind: "polygon", points: [tip.x, tip.y, ...at(-L, W / 2), ...at(-0.6 * L, 0), ...at(-L, -W / 2)] };
    case "arrow":
      return { kind: "polyline", points: [...at(-L, W / 2), tip.x, tip.y, ...at(-L, -W / 2)] };
    case "diamond":
      return { kind: "polygon", points: [...at(L / 2, 0), ...at(0, W / 2), ...at(-L / 2, 0), ...at(0, -W / 2)] };
    case "oval":
      return { kind: "ellipse", x: tip.x, y: tip.y, radiusX: L / 2, radiusY: W / 2 };
  }
}
