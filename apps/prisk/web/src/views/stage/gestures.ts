// The stage's pointer gestures on shapes: press and marquee, dragging with snapping, resizing with
// a snapped anchor, and the commit of whatever the nodes ended at as one "setTransform".
import type Konva from "konva";
import type { Guide, NodeId, Presentation, Slide, ViewProps } from "../../model";
import { run } from "../../store/actions/editing";
import { select } from "../../store/actions/selection";
import { commitEdit, withAutofit } from "../../store/actions/text";
import { transformerCommand, type TransformedNode } from "../../store/commands/shapes";
import type { EditorStore } from "../../store/EditorStore";
import { currentSlide } from "../../store/queries";
import { hitShape, type Hit, type HitNode } from "./hit";
import { marqueeShapes, type Marquee } from "./marquee";
import { noGuides, sameGuides, snapMove, type SnapGuides, type SnapOptions } from "./snapMove";
import { snapPoint } from "./snapPoint";
import { rotatedBox, snapSetOf, type Box, type SnapSet } from "./snapSet";

const EMU_PER_PX = 9525;
const thresholdPx = 4;

/** What the gestures read of the latest render. */
export interface StageView {
  readonly pres: Presentation;
  readonly slide: Slide;
  readonly scale: number;
  readonly view: ViewProps;
  /** The shown guides: editable, then inherited. */
  readonly guides: { readonly editable: readonly Guide[]; readonly inherited: readonly Guide[] };
  readonly armed: boolean;
}

interface Vec {
  readonly x: number;
  readonly y: number;
}

interface DragState {
  readonly pointer: Vec;
  readonly starts: Map<NodeId, Vec>;
  readonly box: Box;
  readonly lines: SnapSet;
  /** The last pointer delta snapped, and its result, shared by every dragged node. */
  last?: { readonly dx: number; readonly dy: number; readonly x: number; readonly y: number };
}

export const hitOf = (target: Konva.Node | null | undefined): Hit => hitShape((target ?? null) as unknown as HitNode | null);

export class StageGestures {
  stage: Konva.Stage | null = null;
  transformer: Konva.Transformer | null = null;
  view: StageView | undefined;
  /** Alt as the last pointer or key event had it. */
  alt = false;
  private shown: SnapGuides = noGuides;
  private readonly guideListeners = new Set<(guides: SnapGuides) => void>();
  private marquee: Marquee | undefined;
  /** Set while a two-finger pinch runs: drag and transform ends commit nothing of their own. */
  pinching = false;
  private pressAt: Vec | undefined;
  private drag: DragState | undefined;
  private resizeSet: SnapSet | undefined;
  private endedNodes = new Set<Konva.Node>();
  private queued = false;

  constructor(
    private readonly store: EditorStore,
    private readonly drawMarquee: (marquee: Marquee | undefined) => void,
  ) {}

  /** The snap lines shown now. */
  currentGuides(): SnapGuides {
    return this.shown;
  }

  /** Calls the listener with the snap lines whenever they change; gives the way to stop. */
  watchGuides(listener: (guides: SnapGuides) => void): () => void {
    this.guideListeners.add(listener);
    listener(this.shown);
    return () => this.guideListeners.delete(listener);
  }

  /** The latest render's stage, transformer and view. */
  attach(stage: Konva.Stage | null, transformer: Konva.Transformer | null, view: StageView | undefined): void {
    this.stage = stage;
    this.transformer = transformer;
    this.view = view;
  }

  noteAlt(alt: boolean): void {
    this.alt = alt;
  }

  /** Shows the snap lines, redrawing only when they changed. */
  private showGuides(guides: SnapGuides): void {
    if (sameGuides(this.shown, guides)) return;
    this.shown = guides;
    for (const listener of this.guideListeners) listener(guides);
  }

  private showMarquee(marquee: Marquee | undefined): void {
    this.marquee = marquee;
    this.drawMarquee(marquee);
  }

  private pointer(): Vec | undefined {
    return this.stage?.getPointerPosition() ?? undefined;
  }

  private slidePoint(): Vec | undefined {
    const p = this.pointer();
    const scale = this.view?.scale ?? 0;
    return p && scale > 0 ? { x: p.x / scale, y: p.y / scale } : undefined;
  }

  private snapOptions(view: StageView): SnapOptions {
    const { snapToShapes, snapToGrid, gridSpacing } = view.view;
    return {
      shapes: snapToShapes,
      grid: snapToGrid && gridSpacing > 0 ? gridSpacing / EMU_PER_PX : 0,
      threshold: thresholdPx / view.scale,
    };
  }

  private snapSet(view: StageView, moving: ReadonlySet<NodeId>): SnapSet {
    const { slideSize } = view.pres;
    const guides = view.view.showGuides ? [...view.guides.editable, ...view.guides.inherited] : undefined;
    return snapSetOf({
      shapes: view.slide.shapes,
      moving,
      width: slideSize.width / EMU_PER_PX,
      height: slideSize.height / EMU_PER_PX,
      guides,
    });
  }

  // ---- press, marquee, double click

  /** A mouse press on the stage (not while a tool is armed). */
  press(target: Konva.Node, event: MouseEvent): void {
    this.pressAt = this.pointer();
    const hit = hitOf(target);
    // Handles and guides take their own presses.
    if (hit.kind === "handle" || event.button !== 0 || target.hasName("guide")) return;
    const modifier = event.shiftKey || event.ctrlKey || event.metaKey;
    if (hit.kind === "none") {
      void commitEdit(this.store);
      if (!modifier) select(this.store, []);
      const at = this.slidePoint();
      if (at) this.showMarquee({ x0: at.x, y0: at.y, x1: at.x, y1: at.y, add: modifier });
      return;
    }
    if (modifier) select(this.store, [hit.top], "toggle");
    else if (!this.store.getState().ui.selection.includes(hit.top)) select(this.store, [hit.top]);
  }

  /** Remembers where a touch began, as the press of a drag that may follow. */
  touchPress(): void {
    this.pressAt = this.pointer();
  }

  private marqueeTo(marquee: Marquee, client: Vec): Marquee {
    const box = this.stage?.container().getBoundingClientRect();
    const scale = this.view?.scale ?? 0;
    if (!box || scale <= 0) return marquee;
    return { ...marquee, x1: (client.x - box.left) / scale, y1: (client.y - box.top) / scale };
  }

  /** The pointer moved to this window point while the marquee is out. */
  extendMarquee(client: Vec): void {
    if (this.marquee) this.showMarquee(this.marqueeTo(this.marquee, client));
  }

  /** The button was released here: the shapes inside are selected. */
  endMarquee(client: Vec): void {
    const marquee = this.marquee && this.marqueeTo(this.marquee, client);
    this.showMarquee(undefined);
    const slide = this.view?.slide;
    const ids = marquee && slide ? marqueeShapes(marquee, slide.shapes) : undefined;
    if (marquee && ids) select(this.store, ids, marquee.add ? "add" : "replace");
  }

  // ---- dragging

  dragStart(id: NodeId, node: Konva.Node): void {
    const view = this.view;
    if (!view || this.drag?.starts.has(id) || this.pinching) return;
    const tr = this.transformer;
    const nodes = tr && tr.nodes().includes(node) ? tr.nodes() : [node];
    const ids = new Set(nodes.map((n) => n.getAttr("shapeId") as NodeId));
    const shapes = view.slide.shapes.filter((s) => ids.has(s.id));
    const boxes = shapes.map((s) => rotatedBox(s.transform));
    const x0 = Math.min(...boxes.map((b) => b.x));
    const y0 = Math.min(...boxes.map((b) => b.y));
    const x1 = Math.max(...boxes.map((b) => b.x + b.w));
    const y1 = Math.max(...boxes.map((b) => b.y + b.h));
    this.drag = {
      pointer: this.pressAt ?? this.pointer() ?? { x: 0, y: 0 },
      starts: new Map(nodes.map((n) => [n.getAttr("shapeId") as NodeId, n.getAbsolutePosition()])),
      box: boxes.length > 0 ? { x: x0, y: y0, w: x1 - x0, h: y1 - y0 } : { x: 0, y: 0, w: 0, h: 0 },
      lines: this.snapSet(view, ids),
    };
  }

  /** Where a dragged node goes for the pointer now, in absolute pixels. */
  dragBound(id: NodeId, pos: Vec): Vec {
    const drag = this.drag;
    const view = this.view;
    const start = drag?.starts.get(id);
    const now = this.pointer();
    if (!drag || !view || !start || !now || view.scale <= 0) return pos;
    const dx = now.x - drag.pointer.x;
    const dy = now.y - drag.pointer.y;
    if (this.alt) {
      this.showGuides(noGuides);
      return { x: start.x + dx, y: start.y + dy };
    }
    let last = drag.last;
    if (!last || last.dx !== dx || last.dy !== dy) {
      const { box } = drag;
      const snapped = snapMove({ ...box, x: box.x + dx / view.scale, y: box.y + dy / view.scale }, drag.lines, this.snapOptions(view));
      this.showGuides(snapped.guides);
      last = drag.last = { dx, dy, x: snapped.dx * view.scale, y: snapped.dy * view.scale };
    }
    return { x: start.x + dx + last.x, y: start.y + dy + last.y };
  }

  // ---- resizing

  /** The dragged anchor of the transformer, snapped when one upright shape is resized. */
  anchorBound(newPos: Vec, event: MouseEvent | TouchEvent | undefined): Vec {
    const tr = this.transformer;
    const view = this.view;
    const anchor = tr?.getActiveAnchor() ?? "";
    const node = tr?.nodes().length === 1 ? tr.nodes()[0] : undefined;
    const turn = node ? ((node.rotation() % 360) + 360) % 360 : 0;
    const upright = node !== undefined && (turn <= 0.01 || turn >= 359.99);
    const alt = event && "altKey" in event ? event.altKey : this.alt;
    if (!view || !node || !upright || alt || view.scale <= 0 || anchor === "" || anchor.startsWith("rotater")) {
      if (!anchor.startsWith("rotater")) this.showGuides(noGuides);
      return newPos;
    }
    this.resizeSet ??= this.snapSet(view, new Set([node.getAttr("shapeId") as NodeId]));
    const snapped = snapPoint({ x: newPos.x / view.scale, y: newPos.y / view.scale }, anchor, this.resizeSet, {
      ...this.snapOptions(view),
    });
    this.showGuides(snapped.guides);
    return { x: snapped.x * view.scale, y: snapped.y * view.scale };
  }

  // ---- the commit

  /** A drag or transform of these nodes ended: they are committed together once this task is done. */
  gestureEnded(nodes: readonly Konva.Node[]): void {
    this.drag = undefined;
    this.resizeSet = undefined;
    this.showGuides(noGuides);
    if (this.pinching) return;
    for (const n of nodes) this.endedNodes.add(n);
    if (this.queued) return;
    this.queued = true;
    queueMicrotask(() => {
      this.queued = false;
      const all = new Set([...this.endedNodes, ...(this.transformer?.nodes() ?? [])]);
      this.endedNodes.clear();
      void this.commit([...all]);
    });
  }

  /** Reads the nodes, puts them back at the model's frames and sends the frames that changed. */
  commit(nodes: readonly Konva.Node[]): Promise<void> {
    const slide = currentSlide(this.store.getState());
    if (!slide) return Promise.resolve();
    const moved: TransformedNode[] = [];
    for (const node of nodes) {
      const id = node.getAttr("shapeId") as NodeId;
      const shape = slide.shapes.find((s) => s.id === id);
      if (!shape) continue;
      moved.push({ id, x: node.x(), y: node.y(), rotation: node.rotation(), scaleX: node.scaleX(), scaleY: node.scaleY() });
      const t = shape.transform;
      node.setAttrs({
        x: (t.x + t.w / 2) / EMU_PER_PX,
        y: (t.y + t.h / 2) / EMU_PER_PX,
        rotation: t.rotationDeg ?? 0,
        scaleX: 1,
        scaleY: 1,
      });
    }
    this.transformer?.forceUpdate();
    this.stage?.batchDraw();
    const order = new Map(slide.shapes.map((s, i) => [s.id, i]));
    moved.sort((a, b) => (order.get(a.id) ?? 0) - (order.get(b.id) ?? 0));
    const command = transformerCommand(slide.shapes, moved);
    return command ? run(this.store, withAutofit(this.store, command)).then(() => undefined) : Promise.resolve();
  }
}
