// The canvas area: the current slide on its stage host at the box the zoom and the window give.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type PointerEvent } from "react";
import { deckViewOf } from "../render/slide/deck";
import { releaseWarmCanvases, slideAhead, warmCanvases } from "../render/slide/warmCanvas";
import { currentSlide, viewProps } from "../store/queries";
import { useEditor, useEditorStore } from "../store/useEditor";
import { canvasBox, type CanvasBox } from "./canvasBox";
import { NotesPageView } from "./notes/NotesPageView";
import { RulerFrame } from "./rulers/RulerFrame";
import { EditorStage } from "./stage/EditorStage";
import { stageSize } from "./stage/stageSize";
import { useTouchZoom } from "./useTouchZoom";

export interface CanvasAreaProps {
  readonly compact: boolean;
  /** Told the box whenever it changes, for the status bar's zoom. */
  readonly onBox: (box: CanvasBox, touchZoom: number) => void;
}

export function CanvasArea({ compact, onBox }: CanvasAreaProps) {
  const store = useEditorStore();
  const area = useRef<HTMLDivElement>(null);
  const host = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState({ width: 0, height: 0 });
  const pres = useEditor((s) => s.doc.pres);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const zoom = useEditor((s) => s.ui.zoom);
  const view = useEditor((s) => (s.ui.masterView ? "master" : s.ui.view));
  const ruler = useEditor((s) => viewProps(s).showRuler && s.ui.masterView === undefined);
  const touchZoom = useTouchZoom(area, host);
  // The pointer over the stage in slide pixels, for the rulers.
  const [pointer, setPointer] = useState<{ x: number; y: number }>();
  useEffect(() => {
    const element = area.current;
    if (!element) return;
    const observer = new ResizeObserver(([entry]) => {
      if (entry) setSize({ width: entry.contentRect.width, height: entry.contentRect.height });
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const factor = zoom === "fit" ? touchZoom : 1;
  const box = canvasBox({ area: size, slide: pres?.slideSize, zoom, compact, ruler, touchZoom: factor });
  useEffect(() => onBox(box, factor), [box.width, box.height, box.scale, factor]); // eslint-disable-line react-hooks/exhaustive-deps
  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  // While the page waits for a deck, the stage's canvas for a new deck's slide at this box is made
  // ahead, so that the deck is drawn as soon as it arrives; the stage takes it, or it is let go.
  const waiting = pres === undefined;
  useEffect(() => {
    if (!waiting) return releaseWarmCanvases("stage");
    const ahead = stageSize(slideAhead, { width: box.width, height: box.height });
    warmCanvases("stage", ahead.width, ahead.height);
  }, [waiting, box.width, box.height]);
  useEffect(() => () => releaseWarmCanvases("stage"), []);
  // The stage host takes the size the stage gives itself.
  const { width, height } = stageSize(pres?.slideSize ?? { width: 0, height: 0 }, box);
  const notesPage = view === "notesPage";
  const centred = zoom === "fit" && factor <= 1 && !notesPage;
  // Centring can leave the slide half a pixel off the device grid, which blurs the whole canvas: a
  // relative offset moves it back onto whole device pixels without touching the layout of the rest.
  // Not a transform: the web engine composites a transformed box on a layer of its own, placed on
  // the half pixel and resampled, so the slide stayed blurred.
  const [nudge, setNudge] = useState({ x: 0, y: 0 });
  useLayoutEffect(() => {
    const at = host.current?.getBoundingClientRect();
    if (!at) return;
    const dpr = globalThis.devicePixelRatio || 1;
    const snap = (v: number) => Math.round(v * dpr) / dpr - v;
    const next = { x: snap(at.left - nudge.x), y: snap(at.top - nudge.y) };
    if (Math.abs(next.x - nudge.x) > 1e-3 || Math.abs(next.y - nudge.y) > 1e-3) setNudge(next);
  }, [size.width, size.height, width, height, ruler, centred, nudge.x, nudge.y]);
  const track = (e: PointerEvent<HTMLDivElement>) => {
    const at = e.currentTarget.getBoundingClientRect();
    if (box.scale > 0) setPointer({ x: (e.clientX - at.left) / box.scale, y: (e.clientY - at.top) / box.scale });
  };
  // Kept across renders, so that the pointer moving over the rulers does not draw the stage again.
  const stage = useMemo(() => <EditorStage store={store} width={box.width} height={box.height} />, [store, box.width, box.height]);
  const stageHost = (
    <div
      ref={host}
      data-testid="stage-host"
      className="shadow-lg"
      style={{ width, height }}
      onPointerMove={ruler ? track : undefined}
      onPointerLeave={ruler ? () => setPointer(undefined) : undefined}
    >
      <div data-testid="slide-view">{deck && hasSlide && width > 0 && height > 0 ? stage : null}</div>
    </div>
  );
  const touch = compact || (typeof navigator !== "undefined" && navigator.maxTouchPoints > 0);
  return (
    <div
      ref={area}
      data-testid="canvas-area"
      data-view={view}
      data-touch-zoom={zoom === "fit" && factor !== 1 ? factor.toFixed(2) : undefined}
      className={`relative min-h-0 flex-1 bg-ui-bg ${centred ? "flex items-center justify-center overflow-hidden" : "overflow-auto"}`}
      style={touch ? { touchAction: "pan-x pan-y" } : undefined}
    >
      {notesPage ? (
        <NotesPageView area={size} />
      ) : (
        <div
          className={centred ? "" : "flex min-h-full min-w-full items-center justify-center p-4"}
          style={nudge.x !== 0 || nudge.y !== 0 ? { position: "relative", left: nudge.x, top: nudge.y } : undefined}
        >
          {ruler && deck ? (
            <RulerFrame slideSize={deck.slideSize} scale={box.scale} pointer={pointer}>
              {stageHost}
            </RulerFrame>
          ) : (
            stageHost
          )}
        </div>
      )}
    </div>
  );
}
