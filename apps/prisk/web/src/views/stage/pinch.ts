// The two-finger gesture on a selection: every node scaled and turned about the selection's centre,
// then moved with the fingers' midpoint.
export interface NodeAttrs {
  readonly x: number;
  readonly y: number;
  readonly rotation: number;
  readonly scaleX: number;
  readonly scaleY: number;
}

export interface PinchInput {
  /** The nodes' attributes when the pinch started, in slide pixels. */
  readonly start: readonly NodeAttrs[];
  readonly centre: { readonly x: number; readonly y: number };
  readonly translation: { readonly x: number; readonly y: number };
  readonly factor: number;
  /** Degrees, in [-180, 180]. */
  readonly angle: number;
}

const minFactor = 0.05;
const rightAngleSnap = 3;

/** The angle change between two finger angles (degrees), wrapped into [-180, 180]. */
export function angleChange(from: number, to: number): number {
  let d = (to - from) % 360;
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

export function pinchTransform({ start, centre, translation, factor, angle }: PinchInput): NodeAttrs[] {
  const k = Math.max(minFactor, factor);
  let turn = angle;
  const first = start[0];
  if (first) {
    const to = first.rotation + turn;
    const right = Math.round(to / 90) * 90;
    if (Math.abs(to - right) <= rightAngleSnap) turn = right - first.rotation;
  }
  const a = (turn * Math.PI) / 180;
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  return start.map((n) => {
    const dx = (n.x - centre.x) * k;
    const dy = (n.y - centre.y) * k;
    return {
      x: centre.x + dx * cos - dy * sin + translation.x,
      y: centre.y + dx * sin + dy * cos + translation.y,
      rotation: n.rotation + turn,
      scaleX: n.scaleX * k,
      scaleY: n.scaleY * k,
    };
  });
}
