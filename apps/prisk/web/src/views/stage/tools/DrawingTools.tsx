// The stage as a drawing surface while a shape tool is armed (the store's `drawMode`): a drag
// draws a shape, line or connector with its preview, a click drops one at its default size, and
// the freeform and scribble tools record a path until it closes, a double click or Enter or Escape.
//
// Whatever arms a tool only sets the mode, `setDrawMode(store, toolId)` with an id of the shape
// tools; the surface does the rest and the tool is disarmed once its shape is added.
import type Konva from "konva";
import { useEffect, useMemo, useRef, useState } from "react";
import { Group, Rect } from "react-konva";
import { connectorTargetAt, type ConnectorEnd, type SlideSite } from "../../../geometry/connectors";
import type { Point } from "../../../geometry/frame";
import {
  finishFreeform,
  newRecorder,
  pointerDown,
  pointerMove,
  pointerUp,
  previewPoints,
  recordedShape,
  type Recorder,
  type RecorderOptions,
} from "../../../geometry/recorder";
import { toolOf, type Tool } from "../../../geometry/tools";
import type { Shape } from "../../../model";
import { insertChoice, insertConnector, insertFreeform } from "../../../store/actions/shapes";
import { setDrawMode } from "../../../store/actions/tools";
import type { EditorStore } from "../../../store/EditorStore";
import { currentSlide } from "../../../store/queries";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import { shapeQuery } from "../../../engine/shapeQuery";
import { cachedSites, useSitesOf } from "../handles/ConnectorHandles";
import { ConnectorPreview, SiteDots } from "../handles/ConnectorMarks";
import { FreeformPreview } from "../handles/FreeformPreview";
import type { SceneSlotProps } from "../sceneSlotProps";
import { connectorEnd, dragFrame, releasedConnector, releasedFrame, type DrawGesture } from "./drawGesture";

const EMU_PER_PX = 9525;
const doubleClickMs = 500;
const noShapes: readonly Shape[] = [];

/** The sites of the shape under the pointer, the one that would be taken among them. */
interface Hover {
  readonly sites: readonly SlideSite[];
  readonly active: SlideSite | undefined;
}

/** What is being drawn: a gesture of a shape or connector tool, or a freehand recording. */
interface Drawing {
  readonly gesture?: DrawGesture | undefined;
  readonly recorder?: Recorder | undefined;
  readonly hover?: Hover | undefined;
}

function targetAt(store: EditorStore, p: Point, scale: number): { end: ConnectorEnd; hover: Hover; unknown?: Shape } {
  const shapes = currentSlide(store.getState())?.shapes ?? [];
  const lookup = cachedSites(store.shapePaths);
  const found = connectorTargetAt(shapes, p, scale, undefined, lookup);
  const site = found.end.site;
  const active = site ? found.sites.find((s) => s.shape === site.shape && s.site === site.site) : undefined;
  // The shape under the pointer whose outline has not arrived yet.
  const unknown = found.hover?.kind.kind === "auto" && lookup(found.hover) === undefined ? found.hover : undefined;
  return { end: found.end, hover: { sites: found.sites, active }, ...(unknown ? { unknown } : {}) };
}

/** The target once the outline of the shape under the pointer is known. */
async function loadedTargetAt(store: EditorStore, p: Point, scale: number): Promise<{ end: ConnectorEnd; hover: Hover }> {
  const first = targetAt(store, p, scale);
  const query = first.unknown && shapeQuery(first.unknown);
  if (!query) return first;
  await store.shapePaths.ensure([query]);
  return targetAt(store, p, scale);
}

export function DrawingTools({ scale }: SceneSlotProps) {
  const toolId = useEditor((s) => s.ui.drawMode);
  const tool = useMemo(() => (toolId === undefined ? undefined : toolOf(toolId)), [toolId]);
  // A new surface for every tool: changing the tool discards what was being drawn.
  return tool && toolId !== undefined ? <DrawingSurface key={toolId} toolId={toolId} tool={tool} scale={scale} /> : null;
}

function DrawingSurface({ toolId, tool, scale }: { readonly toolId: string; readonly tool: Tool; readonly scale: number }) {
  const store = useEditorStore();
  const size = useEditor((s) => s.doc.pres?.slideSize);
  const shapes = useEditor((s) => currentSlide(s)?.shapes ?? noShapes);
  useSitesOf(shapes, tool.kind === "connector");
  const surface = useRef<Konva.Rect>(null);
  const [drawing, setDrawing] = useState<Drawing>({});
  // The latest drawing and the last freeform click, for the window's listeners.
  const live = useRef<Drawing>({});
  const lastClick = useRef<{ at: Point; time: number } | undefined>(undefined);
  const show = (next: Drawing) => {
    live.current = next;
    setDrawing(next);
  };

  const options: RecorderOptions = { step: (3 / scale) * EMU_PER_PX, snap: (8 / scale) * EMU_PER_PX };

  /** A window point as a slide point in EMU. */
  const pointOf = (e: { clientX: number; clientY: number }): Point | undefined => {
    const box = surface.current?.getStage()?.container().getBoundingClientRect();
    if (!box || scale <= 0) return undefined;
    return { x: ((e.clientX - box.left) / scale) * EMU_PER_PX, y: ((e.clientY - box.top) / scale) * EMU_PER_PX };
  };

  const finish = (recorder: Recorder) => {
    const done = recorder.done ? recorder : finishFreeform(recorder, options);
    const made = recordedShape(done, options.step / 2);
    lastClick.current = undefined;
    show({});
    if (made && store.getState().ui.drawMode === toolId) void insertFreeform(store, toolId, made.frame, made.path);
    else setDrawMode(store, undefined);
  };

  const press = (e: Konva.KonvaEventObject<MouseEvent>) => {
    const p = pointOf(e.evt);
    if (e.evt.button !== 0 || !p) return;
    if (tool.kind === "freehand") {
      show({ recorder: pointerDown(live.current.recorder ?? newRecorder(tool.mode), p) });
      return;
    }
    const start = tool.kind === "connector" ? targetAt(store, p, scale) : { end: { p }, hover: undefined };
    show({ gesture: { start: start.end, end: start.end, shift: e.evt.shiftKey }, hover: start.hover });
  };

  // The pointer's moves and the release, anywhere in the window.
  useEffect(() => {
    const move = (e: PointerEvent) => {
      const p = pointOf(e);
      if (!p) return;
      const { gesture, recorder } = live.current;
      if (recorder) show({ recorder: pointerMove(recorder, p, options) });
      else if (tool.kind === "connector") {
        const target = targetAt(store, p, scale);
        show({ gesture: gesture && { ...gesture, end: target.end, shift: e.shiftKey }, hover: target.hover });
      } else if (gesture) show({ gesture: { ...gesture, end: { p }, shift: e.shiftKey } });
    };
    const up = (e: PointerEvent) => {
      const p = pointOf(e);
      const { gesture, recorder } = live.current;
      if (!p || e.button !== 0) return;
      if (recorder) {
        release(recorder, p);
        return;
      }
      if (!gesture) return;
      const g = { ...gesture, end: { p }, shift: e.shiftKey };
      show({});
      if (tool.kind === "connector") {
        void drawConnector(g);
      } else {
        const made = releasedFrame(tool, g, scale);
        void insertChoice(store, toolId, made.frame, made.dragged);
      }
    };
    // The ends go on the sites of the shapes under them, once those shapes' outlines are known.
    const drawConnector = async (g: DrawGesture) => {
      const start = g.start.site ? g.start : (await loadedTargetAt(store, g.start.p, scale)).end;
      const end = (await loadedTargetAt(store, g.end.p, scale)).end;
      const made = releasedConnector({ ...g, start, end }, scale);
      await insertConnector(store, toolId, made.start, made.end);
    };
    const release = (recorder: Recorder, p: Point) => {
      const next = pointerUp(recorder, p, options);
      if (next.done) {
        finish(next);
        return;
      }
      // Two clicks of the freeform tool close together in time and place finish the path.
      const clicked = recorder.down && !recorder.dragged && tool.kind === "freehand" && tool.mode === "freeform";
      const last = lastClick.current;
      const now = performance.now();
      if (clicked && last && now - last.time < doubleClickMs && Math.hypot(last.at.x - p.x, last.at.y - p.y) <= options.snap) {
        finish(next);
        return;
      }
      lastClick.current = clicked ? { at: p, time: now } : undefined;
      show({ recorder: next.points.length > 0 ? next : undefined });
    };
    globalThis.addEventListener("pointermove", move);
    globalThis.addEventListener("pointerup", up);
    return () => {
      globalThis.removeEventListener("pointermove", move);
      globalThis.removeEventListener("pointerup", up);
    };
    // The listeners read the drawing through `live`; they change with the tool and the scale.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tool, toolId, scale, store]);

  // While a recording exists, Enter and Escape finish it before any other key handler sees them.
  const recording = drawing.recorder !== undefined;
  useEffect(() => {
    if (!recording) return;
    const key = (e: KeyboardEvent) => {
      const recorder = live.current.recorder;
      if (!recorder || (e.key !== "Enter" && e.key !== "Escape")) return;
      e.preventDefault();
      e.stopImmediatePropagation();
      finish(recorder);
    };
    globalThis.addEventListener("keydown", key, { capture: true });
    return () => globalThis.removeEventListener("keydown", key, { capture: true });
    // `finish` reads the store and the tool when it runs.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [recording]);

  if (!size) return null;
  return (
    <Group name="drawing-tools">
      <Rect
        ref={surface}
        name="draw-surface"
        x={0}
        y={0}
        width={size.width / EMU_PER_PX}
        height={size.height / EMU_PER_PX}
        fill="transparent"
        onMouseDown={press}
      />
      <DrawingPreview tool={tool} drawing={drawing} scale={scale} />
    </Group>
  );
}

function DrawingPreview({ tool, drawing, scale }: { readonly tool: Tool; readonly drawing: Drawing; readonly scale: number }) {
  const { gesture, recorder, hover } = drawing;
  if (recorder) return <FreeformPreview points={previewPoints(recorder)} scale={scale} />;
  if (tool.kind === "connector") {
    return (
      <>
        {hover && hover.sites.length > 0 ? <SiteDots sites={hover.sites} active={hover.active} scale={scale} /> : null}
        {gesture ? <ConnectorPreview a={gesture.start.p} b={connectorEnd(gesture).p} scale={scale} /> : null}
      </>
    );
  }
  if (!gesture) return null;
  const frame = dragFrame(gesture.start.p, gesture.end.p, gesture.shift);
  return (
    <Rect
      name="draw-preview"
      x={frame.x / EMU_PER_PX}
      y={frame.y / EMU_PER_PX}
      width={frame.w / EMU_PER_PX}
      height={frame.h / EMU_PER_PX}
      stroke="#2563eb"
      strokeWidth={1 / scale}
      dash={[4 / scale, 3 / scale]}
      listening={false}
    />
  );
}
