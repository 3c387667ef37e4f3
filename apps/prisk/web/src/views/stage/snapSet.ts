// The lines a gesture snaps to: the slide's edges and centre, the other shapes' rotated boxes and
// the shown guides, gathered once per gesture.
import type { Guide, NodeId, Shape, Transform } from "../../model";

const EMU_PER_PX = 9525;

/** An axis-aligned box in slide pixels. */
export interface Box {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export interface Lines {
  readonly xs: readonly number[];
  readonly ys: readonly number[];
}

export interface SnapSet {
  /** The slide's edges and centre, then each other shape's edges and centre, in slide order. */
  readonly shapes: Lines;
  /** The shown guides: the editable ones, then the inherited ones. */
  readonly guides: Lines;
  /** The other shapes' rotated boxes, for equal spacing. */
  readonly others: readonly Box[];
}

/** The axis-aligned box of a frame turned about its centre, in slide pixels. */
export function rotatedBox(frame: Transform): Box {
  const r = ((frame.rotationDeg ?? 0) * Math.PI) / 180;
  const cos = Math.abs(Math.cos(r));
  const sin = Math.abs(Math.sin(r));
  const w = frame.w / EMU_PER_PX;
  const h = frame.h / EMU_PER_PX;
  const bw = w * cos + h * sin;
  const bh = w * sin + h * cos;
  const cx = frame.x / EMU_PER_PX + w / 2;
  const cy = frame.y / EMU_PER_PX + h / 2;
  return { x: cx - bw / 2, y: cy - bh / 2, w: bw, h: bh };
}

export interface SnapSetInput {
  /** The slide's top-level shapes, hidden ones included (they are left out). */
  readonly shapes: readonly Shape[];
  /** The shapes being moved or resized. */
  readonly moving: ReadonlySet<NodeId>;
  /** The slide's size in slide pixels. */
  readonly width: number;
  readonly height: number;
  /** The guides when they are shown, editable first; none when hidden. */
  readonly guides?: readonly Guide[] | undefined;
}

export function snapSetOf({ shapes, moving, width, height, guides }: SnapSetInput): SnapSet {
  const xs = [0, width / 2, width];
  const ys = [0, height / 2, height];
  const others: Box[] = [];
  for (const shape of shapes) {
    if (shape.hidden || moving.has(shape.id)) continue;
    const b = rotatedBox(shape.transform);
    others.push(b);
    xs.push(b.x, b.x + b.w / 2, b.x + b.w);
    ys.push(b.y, b.y + b.h / 2, b.y + b.h);
  }
  const gx: number[] = [];
  const gy: number[] = [];
  for (const guide of guides ?? []) (guide.orient === "vertical" ? gx : gy).push(guide.pos / EMU_PER_PX);
  return { shapes: { xs, ys }, guides: { xs: gx, ys: gy }, others };
}

/** The lines a gesture may snap to: the shapes' when shape snapping is on, then the guides'. */
export function candidates(set: SnapSet, shapes: boolean): Lines {
  return shapes ? { xs: [...set.shapes.xs, ...set.guides.xs], ys: [...set.shapes.ys, ...set.guides.ys] } : set.guides;
}
