// The yellow adjust handles of a preset shape: each follows its track while dragged, the shape drawn
// with the new values, and the values are committed when it is released. One of them may hold the
// keyboard's focus (Tab steps through them, the arrows move it).
import type Konva from "konva";
import { useRef } from "react";
import { Group } from "react-konva";
import { shapeQuery } from "../../../engine/shapeQuery";
import { handleOnSlide, valuesForSlidePoint, type AdjustValues } from "../../../geometry/handles";
import { effectiveAdjust } from "../../../geometry/presetDefaults";
import type { Adjust, AdjustHandle, NodeId, Shape } from "../../../model";
import { useShapeEntry } from "../../../render/slide/shapePaths";
import { useEditorStore } from "../../../store/useEditor";
import { Diamond } from "./Diamond";
import { absoluteToModel, modelToAbsolute, toScene } from "./handleLook";

export interface AdjustHandlesProps {
  readonly shape: Shape;
  readonly scale: number;
  readonly onPreview: (shape: Shape | undefined) => void;
  readonly onCommit: (id: NodeId, adjust: Adjust) => void;
  /** The index of the handle with the keyboard's focus. */
  readonly focus: number | undefined;
}

/** The shape's own adjust values, and those over the preset's defaults. */
function valuesOf(shape: Shape): { own: Adjust; current: AdjustValues } {
  if (shape.kind.kind !== "auto") return { own: {}, current: {} };
  const { geometry, adjust } = shape.kind.value;
  return { own: adjust ?? {}, current: typeof geometry === "string" ? effectiveAdjust(geometry, adjust) : (adjust ?? {}) };
}

const withAdjust = (shape: Shape, adjust: Adjust): Shape =>
  shape.kind.kind === "auto" ? { ...shape, kind: { kind: "auto", value: { ...shape.kind.value, adjust } } } : shape;

export function AdjustHandles({ shape, scale, onPreview, onCommit, focus }: AdjustHandlesProps) {
  const store = useEditorStore();
  const entry = useShapeEntry(store.shapePaths, shape.kind.kind === "auto" ? shapeQuery(shape) : undefined);
  // The values the running drag has reached.
  const dragged = useRef<Adjust | undefined>(undefined);
  const handles: readonly AdjustHandle[] = shape.kind.kind === "auto" ? (entry?.handles ?? []) : [];
  if (handles.length === 0) return null;
  const { own, current } = valuesOf(shape);
  const frame = shape.transform;

  const bound = (handle: AdjustHandle) => (pos: Konva.Vector2d) => {
    const merged = { ...own, ...valuesForSlidePoint(handle, frame, absoluteToModel(pos, scale)) };
    dragged.current = merged;
    return modelToAbsolute(handleOnSlide(handle, { ...current, ...merged }, frame), scale);
  };
  const move = () => {
    if (dragged.current) onPreview(withAdjust(shape, dragged.current));
  };
  const end = (handle: AdjustHandle) => (e: Konva.KonvaEventObject<DragEvent>) => {
    const merged = dragged.current;
    dragged.current = undefined;
    e.target.position(toScene(handleOnSlide(handle, current, frame)));
    onPreview(undefined);
    if (merged && Object.entries(merged).some(([name, value]) => current[name] !== value)) onCommit(shape.id, merged);
  };

  return (
    <Group name="adjust-handles">
      {handles.map((handle, index) => (
        <Diamond
          key={index}
          name="adjust-handle"
          at={toScene(handleOnSlide(handle, current, frame))}
          scale={scale}
          focused={focus === index}
          dragBoundFunc={bound(handle)}
          onDragMove={move}
          onDragEnd={end(handle)}
        />
      ))}
    </Group>
  );
}
