// The ink over the shown slide, in slide pixels: pen and highlighter strokes drawn as they grow,
// the eraser, and the laser dot. Pointer input only in a drawing mode or the laser.
import { useRef, useState, type PointerEvent } from "react";
import type { NodeId } from "../../model";
import type { InkStroke } from "../../store/commands/ink";
import { addStroke, eraseAt, type ShowTools } from "./tools";

export interface InkLayerProps {
  readonly tools: ShowTools;
  readonly setTools?: (update: (tools: ShowTools) => ShowTools) => void;
  readonly slide: NodeId;
  /** The slide in slide pixels. */
  readonly slideWidth: number;
  readonly slideHeight: number;
  /** View pixels per slide pixel. */
  readonly scale: number;
  readonly readOnly?: boolean;
}

const round = (n: number) => Math.round(n * 10) / 10;
const pointsText = (points: InkStroke["points"]) => points.map((p) => `${round(p.x)},${round(p.y)}`).join(" ");

function Stroke({ stroke }: { readonly stroke: InkStroke }) {
  const highlighter = stroke.mode === "highlighter";
  return (
    <polyline
      points={pointsText(stroke.points)}
      fill="none"
      stroke={stroke.color}
      strokeWidth={highlighter ? 14 : 3}
      strokeOpacity={highlighter ? 0.45 : 1}
      strokeLinecap="round"
      strokeLinejoin="round"
    />
  );
}

export function InkLayer({ tools, setTools, slide, slideWidth, slideHeight, scale, readOnly = false }: InkLayerProps) {
  const [drawing, setDrawing] = useState<InkStroke>();
  const svg = useRef<SVGSVGElement>(null);
  const strokes = tools.ink.get(slide) ?? [];
  const drawMode = tools.mode === "pen" || tools.mode === "highlighter" || tools.mode === "eraser";
  const input = !readOnly && setTools !== undefined && (drawMode || tools.mode === "laser");

  /** The slide position under the pointer, through whatever zoom the layer is shown at. */
  const at = (e: PointerEvent) => {
    const box = svg.current?.getBoundingClientRect();
    if (!box || box.width === 0 || box.height === 0) return { x: 0, y: 0 };
    return { x: ((e.clientX - box.left) / box.width) * slideWidth, y: ((e.clientY - box.top) / box.height) * slideHeight };
  };
  const erase = (e: PointerEvent) => {
    const p = at(e);
    setTools?.((t) => eraseAt(t, slide, p, 10 / (scale || 1)));
  };

  const onPointerDown = (e: PointerEvent) => {
    if (!input || e.button !== 0) return;
    e.stopPropagation();
    if (tools.mode === "eraser") return erase(e);
    if (tools.mode !== "pen" && tools.mode !== "highlighter") return;
    e.currentTarget.setPointerCapture?.(e.pointerId);
    setDrawing({ mode: tools.mode, color: tools.penColor, points: [at(e)] });
  };
  const onPointerMove = (e: PointerEvent) => {
    if (!input) return;
    if (tools.mode === "laser") {
      const p = at(e);
      const laser = { x: Math.round(p.x), y: Math.round(p.y) };
      setTools?.((t) => (t.laser?.x === laser.x && t.laser.y === laser.y ? t : { ...t, laser }));
      return;
    }
    if ((e.buttons & 1) === 0) return;
    if (tools.mode === "eraser") return erase(e);
    const p = at(e);
    setDrawing((d) => (d ? { ...d, points: [...d.points, p] } : d));
  };
  const onPointerUp = (e: PointerEvent) => {
    if (!drawing) return;
    e.stopPropagation();
    const done = drawing;
    setDrawing(undefined);
    setTools?.((t) => addStroke(t, slide, done));
  };
  const onPointerLeave = () => {
    if (tools.mode === "laser" && !readOnly) setTools?.((t) => (t.laser ? { ...t, laser: undefined } : t));
  };

  return (
    <svg
      ref={svg}
      data-testid="ink-layer"
      data-strokes={strokes.length}
      data-mode={tools.mode}
      viewBox={`0 0 ${slideWidth} ${slideHeight}`}
      preserveAspectRatio="none"
      style={{
        position: "absolute",
        inset: 0,
        width: "100%",
        height: "100%",
        zIndex: 5,
        pointerEvents: input ? "auto" : "none",
        cursor: drawMode ? "crosshair" : tools.mode === "laser" && input ? "none" : undefined,
        touchAction: input ? "none" : undefined,
      }}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerUp}
      onPointerCancel={() => setDrawing(undefined)}
      onPointerLeave={onPointerLeave}
      onClick={(e) => {
        if (drawMode) e.stopPropagation();
      }}
    >
      {tools.inkVisible ? strokes.map((stroke, i) => <Stroke key={i} stroke={stroke} />) : null}
      {drawing && tools.inkVisible ? <Stroke stroke={drawing} /> : null}
      {tools.laser && (tools.mode === "laser" || readOnly) ? (
        <circle
          data-testid="laser"
          cx={tools.laser.x}
          cy={tools.laser.y}
          r={7}
          fill="#ff1a1a"
          stroke="#ffb3b3"
          strokeWidth={2}
          style={{ filter: "drop-shadow(0 0 6px #ff3030)" }}
        />
      ) : null}
    </svg>
  );
}
