// The stage's own touch handling beside the scene graph's: a record of each touch (for taps), one
// finger kept from the canvas area's pan when it lands on a shape, and the two-finger pinch that
// scales and turns the selection.
import type Konva from "konva";
import type { EditorStore } from "../../store/EditorStore";
import type { StageGestures } from "./gestures";
import { angleChange, pinchTransform, type NodeAttrs } from "./pinch";

export interface TouchRecord {
  readonly x: number;
  readonly y: number;
  moved: boolean;
  menu: boolean;
  fingers: number;
  readonly selection: readonly number[];
}

interface Measure {
  readonly dist: number;
  readonly angle: number;
  readonly mid: { readonly x: number; readonly y: number };
}

interface Pinch {
  readonly nodes: readonly Konva.Node[];
  readonly start: readonly NodeAttrs[];
  readonly centre: { readonly x: number; readonly y: number };
  readonly first: Measure;
}

const moveSlop = 10;
const pinchReach = 22;

export interface StageTouch {
  record: TouchRecord | undefined;
  stop: () => void;
}

/** Listens to the stage element's touches; `stop` removes the listeners. */
export function watchStageTouch(element: HTMLElement, gestures: StageGestures, store: EditorStore): StageTouch {
  let pinch: Pinch | undefined;
  const state: StageTouch = { record: undefined, stop: () => undefined };

  const toStage = (t: Touch) => {
    const box = gestures.stage?.container().getBoundingClientRect();
    const scale = gestures.view?.scale ?? 0;
    return box && scale > 0 ? { x: (t.clientX - box.left) / scale, y: (t.clientY - box.top) / scale } : undefined;
  };
  const measure = (a: Touch, b: Touch): Measure | undefined => {
    const p = toStage(a);
    const q = toStage(b);
    if (!p || !q) return undefined;
    return {
      dist: Math.hypot(q.x - p.x, q.y - p.y),
      angle: (Math.atan2(q.y - p.y, q.x - p.x) * 180) / Math.PI,
      mid: { x: (p.x + q.x) / 2, y: (p.y + q.y) / 2 },
    };
  };

  const record = (event: TouchEvent) => {
    const first = event.touches[0];
    if (event.touches.length === 1 && first) {
      state.record = {
        x: first.clientX,
        y: first.clientY,
        moved: false,
        menu: false,
        fingers: 1,
        selection: store.getState().ui.selection,
      };
    } else if (state.record) {
      state.record.fingers = Math.max(state.record.fingers, event.touches.length);
    }
  };
  const recordMove = (event: TouchEvent) => {
    const first = event.touches[0];
    const r = state.record;
    if (r && first && event.touches.length === 1 && Math.hypot(first.clientX - r.x, first.clientY - r.y) > moveSlop) r.moved = true;
  };

  const start = (event: TouchEvent) => {
    const [a, b] = [event.touches[0], event.touches[1]];
    const stage = gestures.stage;
    const armed = gestures.view?.armed ?? false;
    if (event.touches.length === 1 && a && stage) {
      const box = stage.container().getBoundingClientRect();
      const on = stage.getIntersection({ x: a.clientX - box.left, y: a.clientY - box.top });
      if (armed || (on !== null && !on.hasName("slide-background"))) event.stopPropagation();
      return;
    }
    if (!a || !b || pinch || !stage) return;
    const { ui } = store.getState();
    const tr = gestures.transformer;
    const nodes = tr?.nodes() ?? [];
    if (nodes.length === 0 || ui.selection.length === 0 || armed || ui.crop || ui.editing) return;
    const box = stage.container().getBoundingClientRect();
    const rects = nodes.map((n) => n.getClientRect());
    const left = Math.min(...rects.map((r) => r.x));
    const top = Math.min(...rects.map((r) => r.y));
    const right = Math.max(...rects.map((r) => r.x + r.width));
    const bottom = Math.max(...rects.map((r) => r.y + r.height));
    const inside = (x: number, y: number) =>
      x >= box.left + left - pinchReach &&
      x <= box.left + right + pinchReach &&
      y >= box.top + top - pinchReach &&
      y <= box.top + bottom + pinchReach;
    const mx = (a.clientX + b.clientX) / 2;
    const my = (a.clientY + b.clientY) / 2;
    const first = measure(a, b);
    const scale = gestures.view?.scale ?? 0;
    if (!first || scale <= 0 || !(inside(a.clientX, a.clientY) || inside(b.clientX, b.clientY) || inside(mx, my))) return;
    gestures.pinching = true;
    for (const n of nodes) if (n.isDragging()) n.stopDrag();
    if (tr?.isTransforming()) tr.stopTransform();
    event.preventDefault();
    event.stopPropagation();
    pinch = {
      nodes,
      start: nodes.map((n) => ({ x: n.x(), y: n.y(), rotation: n.rotation(), scaleX: n.scaleX(), scaleY: n.scaleY() })),
      centre: { x: (left + right) / 2 / scale, y: (top + bottom) / 2 / scale },
      first,
    };
  };

  const move = (event: TouchEvent) => {
    const [a, b] = [event.touches[0], event.touches[1]];
    if (!pinch || !a || !b) return;
    event.preventDefault();
    event.stopPropagation();
    const now = measure(a, b);
    if (!now) return;
    const attrs = pinchTransform({
      start: pinch.start,
      centre: pinch.centre,
      translation: { x: now.mid.x - pinch.first.mid.x, y: now.mid.y - pinch.first.mid.y },
      factor: now.dist / Math.max(1e-6, pinch.first.dist),
      angle: angleChange(pinch.first.angle, now.angle),
    });
    pinch.nodes.forEach((n, i) => {
      const to = attrs[i];
      if (to) n.setAttrs(to);
    });
    gestures.stage?.batchDraw();
  };

  const end = (event: TouchEvent) => {
    if (!pinch || event.touches.length >= 2) return;
    const { nodes } = pinch;
    pinch = undefined;
    gestures.pinching = false;
    if (state.record) state.record.moved = true;
    event.stopPropagation();
    void gestures.commit(nodes);
  };

  const passive = { capture: true, passive: true };
  const active = { passive: false };
  element.addEventListener("touchstart", record, passive);
  element.addEventListener("touchmove", recordMove, passive);
  element.addEventListener("touchstart", start, active);
  element.addEventListener("touchmove", move, active);
  element.addEventListener("touchend", end);
  element.addEventListener("touchcancel", end);
  state.stop = () => {
    element.removeEventListener("touchstart", record, passive);
    element.removeEventListener("touchmove", recordMove, passive);
    element.removeEventListener("touchstart", start);
    element.removeEventListener("touchmove", move);
    element.removeEventListener("touchend", end);
    element.removeEventListener("touchcancel", end);
  };
  return state;
}
