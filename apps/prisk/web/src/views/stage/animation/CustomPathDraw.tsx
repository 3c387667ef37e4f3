// The surface a custom motion path is drawn on: a press, moves and a release make the stroke,
// shown from the centre of the first selected shape; Escape (the key map's) leaves without one.
import { useState, type PointerEvent } from "react";
import type { Point } from "../../../show/anim/motionPath";
import { EMU_PER_PX } from "../../../render/text/types";
import { armCustomPath, finishCustomPath } from "../../../store/actions/animations";
import { selectedShapes } from "../../../store/queries";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import { pointsToMotionPath } from "../../anim/pathEdit";
import type { StageBox } from "./stageBox";

export function CustomPathDraw({ box }: { readonly box: StageBox }) {
  const store = useEditorStore();
  const first = useEditor((s) => selectedShapes(s)[0]);
  const [points, setPoints] = useState<Point[] | undefined>(undefined);
  const { scale, slideW, slideH } = box;
  const at = (e: PointerEvent<HTMLDivElement>): Point => {
    const r = e.currentTarget.getBoundingClientRect();
    return { x: (e.clientX - r.left) / scale, y: (e.clientY - r.top) / scale };
  };
  const down = (e: PointerEvent<HTMLDivElement>) => {
    if (e.button !== 0 || !(scale > 0)) return;
    e.preventDefault();
    e.stopPropagation();
    e.currentTarget.setPointerCapture(e.pointerId);
    setPoints([at(e)]);
  };
  const move = (e: PointerEvent<HTMLDivElement>) => {
    if (points) setPoints([...points, at(e)]);
  };
  const up = (e: PointerEvent<HTMLDivElement>) => {
    if (!points) return;
    const all = [...points, at(e)];
    setPoints(undefined);
    const text = pointsToMotionPath(all, { width: slideW, height: slideH });
    if (text) void finishCustomPath(store, text);
    else armCustomPath(store, false);
  };
  const start = points?.[0];
  const centre = first
    ? { x: (first.transform.x + first.transform.w / 2) / EMU_PER_PX, y: (first.transform.y + first.transform.h / 2) / EMU_PER_PX }
    : start;
  const shown =
    points && start && centre
      ? points.map((p) => `${(p.x - start.x + centre.x) * scale},${(p.y - start.y + centre.y) * scale}`).join(" ")
      : undefined;
  return (
    <div
      data-testid="custom-path-draw"
      className="absolute inset-0"
      style={{ cursor: "crosshair", touchAction: "none" }}
      onPointerDown={down}
      onPointerMove={move}
      onPointerUp={up}
      onPointerCancel={() => setPoints(undefined)}
    >
      {shown ? (
        <svg className="pointer-events-none absolute inset-0" width="100%" height="100%">
          <polyline points={shown} fill="none" stroke="#c2410c" strokeWidth={1.5} strokeDasharray="4 3" />
        </svg>
      ) : null}
    </div>
  );
}
