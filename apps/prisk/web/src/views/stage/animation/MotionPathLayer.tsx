// The slide's motion paths over the stage: each path animation's path from the centre of its
// shape, with its start and end marks; the selected one shows its vertices, which drag.
import { useState, type PointerEvent } from "react";
import type { Animation, Shape } from "../../../model";
import { formatMotionPath, parseMotionPath, pathEnd, type PathCommand, type Point } from "../../../show/anim/motionPath";
import { effectivePath } from "../../../show/anim/timeline";
import { EMU_PER_PX } from "../../../render/text/types";
import { animations, selectAnimation, selectedAnimation, setAnimationPath } from "../../../store/actions/animations";
import { findShape } from "../../../store/findShape";
import { currentSlide } from "../../../store/queries";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import { moveVertex } from "../../anim/pathEdit";
import type { StageBox } from "./stageBox";

interface DrawnPath {
  readonly animation: Animation;
  readonly commands: PathCommand[];
  /** The centre of the shape's top-level shape, in slide pixels. */
  readonly origin: Point;
}

function drawnPaths(list: readonly Animation[], shapes: readonly Shape[]): DrawnPath[] {
  return list.flatMap((animation) => {
    if (animation.kind !== "path") return [];
    const commands = parseMotionPath(effectivePath(animation) ?? "");
    const top = findShape(shapes, animation.shape)?.top;
    if (!commands || !top) return [];
    const f = top.transform;
    return [{ animation, commands, origin: { x: (f.x + f.w / 2) / EMU_PER_PX, y: (f.y + f.h / 2) / EMU_PER_PX } }];
  });
}

/** The path's SVG data in slide pixels. */
function pathData(commands: readonly PathCommand[], o: Point, w: number, h: number): string {
  const x = (v: number) => (o.x + v * w).toFixed(2);
  const y = (v: number) => (o.y + v * h).toFixed(2);
  return commands
    .map((c) =>
      c.op === "Z"
        ? "Z"
        : c.op === "C"
          ? `C ${x(c.x1)} ${y(c.y1)} ${x(c.x2)} ${y(c.y2)} ${x(c.x)} ${y(c.y)}`
          : `${c.op} ${x(c.x)} ${y(c.y)}`,
    )
    .join(" ");
}

function triangle(at: Point, r: number): string {
  return `${at.x + r},${at.y} ${at.x - r / 2},${at.y - r * 0.866} ${at.x - r / 2},${at.y + r * 0.866}`;
}

interface VertexDrag {
  readonly pointer: number;
  readonly index: number;
  readonly from: Point;
  readonly commands: PathCommand[];
}

export function MotionPathLayer({ box }: { readonly box: StageBox }) {
  const store = useEditorStore();
  const list = useEditor(animations);
  const shapes = useEditor((s) => currentSlide(s)?.shapes);
  const selected = useEditor((s) => selectedAnimation(s)?.id);
  const [drag, setDrag] = useState<(VertexDrag & { readonly moved: PathCommand[] }) | undefined>(undefined);
  const { slideW: w, slideH: h, scale } = box;
  if (!shapes || !(scale > 0)) return null;
  const paths = drawnPaths(list, shapes);
  if (paths.length === 0) return null;
  const px = 1 / scale;

  const toFractions = (e: PointerEvent, from: Point) => ({ dx: (e.clientX - from.x) / scale / w, dy: (e.clientY - from.y) / scale / h });
  const vertexDown = (e: PointerEvent<SVGCircleElement>, index: number, commands: PathCommand[]) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    e.preventDefault();
    e.currentTarget.setPointerCapture(e.pointerId);
    setDrag({ pointer: e.pointerId, index, from: { x: e.clientX, y: e.clientY }, commands, moved: commands });
  };
  const vertexMove = (e: PointerEvent<SVGCircleElement>) => {
    if (!drag || e.pointerId !== drag.pointer) return;
    const { dx, dy } = toFractions(e, drag.from);
    setDrag({ ...drag, moved: moveVertex(drag.commands, drag.index, dx, dy) });
  };
  const vertexUp = (e: PointerEvent<SVGCircleElement>, id: number) => {
    if (!drag || e.pointerId !== drag.pointer) return;
    const { dx, dy } = toFractions(e, drag.from);
    setDrag(undefined);
    if (dx !== 0 || dy !== 0) void setAnimationPath(store, id, formatMotionPath(moveVertex(drag.commands, drag.index, dx, dy)));
  };

  return (
    <svg
      data-testid="motion-paths"
      className="pointer-events-none absolute inset-0"
      width="100%"
      height="100%"
      viewBox={`0 0 ${w} ${h}`}
      preserveAspectRatio="none"
    >
      {paths.map(({ animation, commands: stored, origin }) => {
        const on = animation.id === selected;
        const commands = on && drag ? drag.moved : stored;
        const d = pathData(commands, origin, w, h);
        const end = pathEnd(commands);
        const endAt = { x: origin.x + end.x * w, y: origin.y + end.y * h };
        const pick = (e: PointerEvent) => {
          e.stopPropagation();
          selectAnimation(store, animation.id);
        };
        return (
          <g key={animation.id} data-testid="motion-path" data-animation={animation.id} data-path={formatMotionPath(commands)}>
            <path
              d={d}
              fill="none"
              stroke="transparent"
              strokeWidth={10 * px}
              className="pointer-events-auto cursor-pointer"
              style={{ pointerEvents: "stroke" }}
              onPointerDown={pick}
            />
            <path
              d={d}
              fill="none"
              stroke={on ? "#c2410c" : "#555"}
              strokeWidth={1.5 * px}
              strokeDasharray={`${4 * px} ${3 * px}`}
              pointerEvents="none"
            />
            <polygon points={triangle(origin, 6 * px)} fill="#2f9e44" pointerEvents="none" />
            <polygon points={triangle(endAt, 6 * px)} fill="#e03131" pointerEvents="none" />
            {on
              ? commands.map((c, i) =>
                  i === 0 || c.op === "Z" ? null : (
                    <circle
                      key={i}
                      data-testid="path-vertex"
                      data-index={i}
                      cx={origin.x + c.x * w}
                      cy={origin.y + c.y * h}
                      r={5 * px}
                      fill="#fff"
                      stroke="#c2410c"
                      strokeWidth={1.5 * px}
                      className="pointer-events-auto cursor-move"
                      style={{ touchAction: "none" }}
                      onPointerDown={(e) => vertexDown(e, i, stored)}
                      onPointerMove={vertexMove}
                      onPointerUp={(e) => vertexUp(e, animation.id)}
                      onPointerCancel={() => setDrag(undefined)}
                    />
                  ),
                )
              : null}
          </g>
        );
      })}
    </svg>
  );
}
