// What the stage draws over the slide: the grid, the guides (inherited ones fixed, editable ones
// draggable), the snap lines and spacing marks of the running gesture, and the marquee.
import type Konva from "konva";
import { memo, useCallback, useEffect, useRef } from "react";
import { Group, Line, Rect, Shape } from "react-konva";
import type { Guide } from "../../model";
import { gridLines, gridStep } from "./grid";
import type { Marquee } from "./marquee";
import type { StageGestures } from "./gestures";

const EMU_PER_PX = 9525;

interface Size {
  readonly width: number;
  readonly height: number;
  readonly scale: number;
}

function GridlinesInner({ spacing, width, height, scale }: Size & { readonly spacing: number }) {
  const step = gridStep(spacing, scale);
  if (step <= 0) return null;
  const stroke = { stroke: "rgba(0,0,0,0.28)", strokeWidth: 1 / scale, dash: [1 / scale, 3 / scale], listening: false };
  return (
    <Group name="gridlines" listening={false}>
      {gridLines(step, width).map((x) => (
        <Line key={`v${x}`} points={[x, 0, x, height]} {...stroke} />
      ))}
      {gridLines(step, height).map((y) => (
        <Line key={`h${y}`} points={[0, y, width, y]} {...stroke} />
      ))}
    </Group>
  );
}

const colour = (guide: Guide, fallback: string) => (guide.color ? `#${guide.color}` : fallback);
const linePoints = (guide: Guide, width: number, height: number) => {
  const at = guide.pos / EMU_PER_PX;
  return guide.orient === "vertical" ? [at, 0, at, height] : [0, at, width, at];
};

function InheritedGuidesInner({ guides, width, height, scale }: Size & { readonly guides: readonly Guide[] }) {
  return (
    <Group name="inherited-guides" listening={false}>
      {guides.map((g, i) => (
        <Line
          key={i}
          points={linePoints(g, width, height)}
          stroke={colour(g, "#FBAE40")}
          strokeWidth={1 / scale}
          dash={[6 / scale, 3 / scale]}
          listening={false}
        />
      ))}
    </Group>
  );
}

export interface GuideDragHandlers {
  readonly onMove: (index: number, pos: number) => void;
  readonly onDrop: (index: number, pos: number, copy: boolean) => void;
  readonly onMenu: (index: number, event: Konva.KonvaEventObject<PointerEvent>) => void;
}

function EditableGuidesInner({
  guides,
  width,
  height,
  scale,
  masterView,
  draggable,
  handlers,
}: Size & {
  readonly guides: readonly Guide[];
  readonly masterView: boolean;
  readonly draggable: boolean;
  readonly handlers: GuideDragHandlers;
}) {
  const setCursor = (e: Konva.KonvaEventObject<MouseEvent>, cursor: string) => {
    const content = e.target.getStage()?.content;
    if (content) content.style.cursor = cursor;
  };
  return (
    <Group name="editable-guides">
      {guides.map((g, i) => {
        const vertical = g.orient === "vertical";
        // Where the node was dragged to, as a guide position in EMU.
        const posOf = (node: Konva.Node) => Math.round(g.pos + (vertical ? node.x() : node.y()) * EMU_PER_PX);
        return (
          <Line
            key={i}
            name="guide"
            guideIndex={i}
            points={linePoints(g, width, height)}
            stroke={colour(g, masterView ? "#FBAE40" : "#a6a6a6")}
            strokeWidth={1 / scale}
            dash={[6 / scale, 3 / scale]}
            hitStrokeWidth={10 / scale}
            draggable={draggable}
            dragBoundFunc={(pos) => (vertical ? { x: pos.x, y: 0 } : { x: 0, y: pos.y })}
            onMouseEnter={(e) => setCursor(e, vertical ? "ew-resize" : "ns-resize")}
            onMouseLeave={(e) => setCursor(e, "")}
            onDragMove={(e) => handlers.onMove(i, posOf(e.target))}
            onDragEnd={(e) => {
              const pos = posOf(e.target);
              e.target.position({ x: 0, y: 0 });
              const evt = e.evt as MouseEvent | undefined;
              handlers.onDrop(i, pos, evt?.ctrlKey === true || evt?.metaKey === true);
            }}
            onContextMenu={(e) => {
              e.cancelBubble = true;
              handlers.onMenu(i, e);
            }}
          />
        );
      })}
    </Group>
  );
}

const snapColour = "#e3242b";

/**
 * The running gesture's snap lines (dashed) and spacing marks (solid, with ticks at both ends),
 * drawn straight from the gestures' current lines: a change asks the layer for a redraw and draws
 * nothing else again.
 */
export function SnapGuideLines({ gestures, width, height, scale }: Size & { readonly gestures: StageGestures }) {
  const node = useRef<Konva.Shape>(null);
  useEffect(() => {
    // The first call gives the lines the layer drew them from when it mounted: nothing to draw again.
    let mounted = false;
    return gestures.watchGuides(() => {
      if (mounted) node.current?.getLayer()?.batchDraw();
      mounted = true;
    });
  }, [gestures]);
  const draw = useCallback(
    (ctx: Konva.Context, shape: Konva.Shape) => {
      const guides = gestures.currentGuides();
      const tick = 4 / scale;
      ctx.beginPath();
      for (const x of guides.v) {
        ctx.moveTo(x, 0);
        ctx.lineTo(x, height);
      }
      for (const y of guides.h) {
        ctx.moveTo(0, y);
        ctx.lineTo(width, y);
      }
      ctx.setLineDash([4 / scale, 3 / scale]);
      ctx.strokeShape(shape);
      ctx.beginPath();
      for (const mark of guides.spacing ?? []) {
        const line = (a: number, b: number, c: number, d: number) => {
          if (mark.axis === "x") {
            ctx.moveTo(a, b);
            ctx.lineTo(c, d);
          } else {
            ctx.moveTo(b, a);
            ctx.lineTo(d, c);
          }
        };
        for (const [a, b] of mark.segments) {
          line(a, mark.at, b, mark.at);
          line(a, mark.at - tick, a, mark.at + tick);
          line(b, mark.at - tick, b, mark.at + tick);
        }
      }
      ctx.setLineDash([]);
      ctx.strokeShape(shape);
    },
    [gestures, width, height, scale],
  );
  return <Shape ref={node} name="snap-guides" stroke={snapColour} strokeWidth={1 / scale} listening={false} sceneFunc={draw} />;
}

export function MarqueeRect({ marquee, scale }: { readonly marquee: Marquee; readonly scale: number }) {
  return (
    <Rect
      name="marquee"
      x={Math.min(marquee.x0, marquee.x1)}
      y={Math.min(marquee.y0, marquee.y1)}
      width={Math.abs(marquee.x1 - marquee.x0)}
      height={Math.abs(marquee.y1 - marquee.y0)}
      fill="rgba(59,130,246,0.12)"
      stroke="#3b82f6"
      strokeWidth={1 / scale}
      listening={false}
    />
  );
}

export const Gridlines = memo(GridlinesInner);

export const InheritedGuides = memo(InheritedGuidesInner);

export const EditableGuides = memo(EditableGuidesInner);
