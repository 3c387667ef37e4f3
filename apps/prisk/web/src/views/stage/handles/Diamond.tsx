// A yellow diamond handle (a 9 × 9 square turned by 45°), the look of adjust and elbow handles.
import type Konva from "konva";
import { Rect } from "react-konva";
import type { Point } from "../../../geometry/frame";
import { handleHitPx } from "./handleLook";

export interface DiamondProps {
  readonly name: string;
  /** Where it sits, in slide pixels. */
  readonly at: Point;
  readonly scale: number;
  readonly focused?: boolean;
  readonly dragBoundFunc: (pos: Konva.Vector2d) => Konva.Vector2d;
  readonly onDragMove: () => void;
  readonly onDragEnd: (e: Konva.KonvaEventObject<DragEvent>) => void;
}

export function Diamond({ name, at, scale, focused, dragBoundFunc, onDragMove, onDragEnd }: DiamondProps) {
  const size = 9 / scale;
  return (
    <Rect
      name={`edit-handle ${name}`}
      x={at.x}
      y={at.y}
      width={size}
      height={size}
      offsetX={size / 2}
      offsetY={size / 2}
      rotation={45}
      fill="#facc15"
      stroke={focused ? "#2563eb" : "#854d0e"}
      strokeWidth={(focused ? 3 : 1) / scale}
      hitStrokeWidth={handleHitPx / scale}
      data-focused={focused ? "true" : undefined}
      draggable
      dragBoundFunc={dragBoundFunc}
      onDragMove={onDragMove}
      onDragEnd={onDragEnd}
    />
  );
}
