// Point editing of a shape's one outline path: the outline in red, a black square on every point.
// A point is dragged to move it; Ctrl (or Meta) with a press deletes a point, or on the outline adds
// one; the menus of a point and of the outline change segments and open or close the path.
import type Konva from "konva";
import { useState } from "react";
import { Group, Path, Rect } from "react-konva";
import type { ContextMenuEntry } from "../../../chrome/controls/ContextMenu";
import { deletePoint, editPointsOf, hitOutline, movePoint, addPoint } from "../../../geometry/editPoints";
import { pathData } from "../../../geometry/outline";
import type { PathCmd, Shape } from "../../../model";
import { useTranslate } from "../../../services/i18n/LocaleGate";
import { sameJson } from "../../../store/sameJson";
import { outlineMenu, pointMenu } from "./editPointMenu";
import { EMU_PER_PX, handleHitPx } from "./handleLook";

export interface EditPointsOverlayProps {
  readonly shape: Shape;
  /** The shape's editable path. */
  readonly path: { readonly commands: readonly PathCmd[]; readonly fill: boolean };
  readonly scale: number;
  readonly onCommit: (commands: readonly PathCmd[], fill: boolean) => void;
  readonly onMenu: (at: { readonly x: number; readonly y: number }, items: readonly ContextMenuEntry[]) => void;
  readonly onExit: () => void;
}

const modified = (e: Konva.KonvaEventObject<MouseEvent>) => e.evt.ctrlKey || e.evt.metaKey;

/** The pointer in the frame's own EMU, read through the group that carries the frame's transform. */
function framePointer(e: Konva.KonvaEventObject<MouseEvent>): { x: number; y: number } | undefined {
  const group = e.target.findAncestor(".edit-points");
  const p = group?.getRelativePointerPosition();
  return p ? { x: p.x * EMU_PER_PX, y: p.y * EMU_PER_PX } : undefined;
}

export function EditPointsOverlay({ shape, path, scale, onCommit, onMenu, onExit }: EditPointsOverlayProps) {
  const t = useTranslate();
  // The commands while a point is dragged.
  const [draft, setDraft] = useState<readonly PathCmd[] | undefined>(undefined);
  const commands = draft ?? path.commands;
  const frame = shape.transform;
  const commit = (next: readonly PathCmd[]) => {
    if (!sameJson(next, path.commands)) onCommit(next, path.fill);
  };
  const act = { commit, exit: onExit };
  const size = 7 / scale;

  const pointDrag = (index: number, origin: { x: number; y: number }) => (e: Konva.KonvaEventObject<DragEvent>) => {
    const dx = (e.target.x() - origin.x / EMU_PER_PX) * EMU_PER_PX;
    const dy = (e.target.y() - origin.y / EMU_PER_PX) * EMU_PER_PX;
    return movePoint(path.commands, index, dx, dy);
  };

  const outlinePress = (e: Konva.KonvaEventObject<MouseEvent>) => {
    if (e.evt.button !== 0 || !modified(e)) return;
    const p = framePointer(e);
    const hit = p && hitOutline(path.commands, p, (8 / scale) * EMU_PER_PX);
    if (hit) commit(addPoint(path.commands, hit.index, hit.t));
  };
  const outlineMenuAt = (e: Konva.KonvaEventObject<PointerEvent>) => {
    e.evt.preventDefault();
    const p = framePointer(e as unknown as Konva.KonvaEventObject<MouseEvent>);
    const hit = p && hitOutline(path.commands, p, (8 / scale) * EMU_PER_PX);
    onMenu({ x: e.evt.clientX, y: e.evt.clientY }, outlineMenu(path.commands, hit, t, act));
  };

  return (
    <Group
      name="edit-points"
      x={(frame.x + frame.w / 2) / EMU_PER_PX}
      y={(frame.y + frame.h / 2) / EMU_PER_PX}
      offsetX={frame.w / 2 / EMU_PER_PX}
      offsetY={frame.h / 2 / EMU_PER_PX}
      rotation={frame.rotationDeg ?? 0}
      scaleX={frame.flipH ? -1 : 1}
      scaleY={frame.flipV ? -1 : 1}
    >
      <Path
        name="edit-handle edit-points-outline"
        data={pathData(commands)}
        stroke="#b91c1c"
        strokeWidth={1 / scale}
        hitStrokeWidth={16 / scale}
        onMouseDown={outlinePress}
        onContextMenu={outlineMenuAt}
      />
      {editPointsOf(path.commands).map((point) => {
        const shown = editPointsOf(commands).find((p) => p.index === point.index) ?? point;
        return (
          <Rect
            key={point.index}
            name="edit-handle edit-point"
            x={shown.x / EMU_PER_PX}
            y={shown.y / EMU_PER_PX}
            width={size}
            height={size}
            offsetX={size / 2}
            offsetY={size / 2}
            fill="#111827"
            stroke="white"
            strokeWidth={1 / scale}
            hitStrokeWidth={handleHitPx / scale}
            data-index={point.index}
            draggable
            onMouseDown={(e) => {
              if (e.evt.button !== 0 || !modified(e)) return;
              e.target.stopDrag();
              const removed = deletePoint(path.commands, point.index);
              if (removed) commit(removed);
            }}
            onDragMove={(e) => setDraft(pointDrag(point.index, point)(e))}
            onDragEnd={(e) => {
              const moved = pointDrag(point.index, point)(e);
              e.target.position({ x: point.x / EMU_PER_PX, y: point.y / EMU_PER_PX });
              setDraft(undefined);
              commit(moved);
            }}
            onContextMenu={(e) => {
              e.evt.preventDefault();
              onMenu({ x: e.evt.clientX, y: e.evt.clientY }, pointMenu(path.commands, point.index, t, act));
            }}
          />
        );
      })}
    </Group>
  );
}
