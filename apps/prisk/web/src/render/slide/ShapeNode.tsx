// One shape of a render: placed at its frame, turned about its centre, its body mirrored by its
// flips, and an auto shape's text drawn unmirrored in its geometry's text rectangle.
import type Konva from "konva";
import type { ReactNode } from "react";
import { Group } from "react-konva";
import { textRectOf, type Rect } from "../../geometry/outline";
import type { Shape, ShapePaths, Transform } from "../../model";
import { shapeQuery } from "../../engine/shapeQuery";
import { TableNode } from "../table/TableNode";
import { TextBodyNode } from "../text/TextBodyNode";
import { EMU_PER_PX } from "../text/types";
import { AutoShapeNode } from "./AutoShapeNode";
import { ChartNode } from "./ChartNode";
import { ConnectorNode } from "./ConnectorNode";
import { MediaNode } from "./MediaNode";
import { PictureNode } from "./PictureNode";
import type { RenderContext } from "./RenderContext";
import { useShapeEntry } from "./shapePaths";

type DragEventObject = Konva.KonvaEventObject<DragEvent>;

export interface ShapeNodeProps {
  readonly shape: Shape;
  readonly ctx: RenderContext;
  /** A slide's own shape, not a group's child. */
  readonly top?: boolean;
}

function Body({
  shape,
  entry,
  w,
  h,
  ctx,
}: {
  shape: Shape;
  entry: ShapePaths | null | undefined;
  w: number;
  h: number;
  ctx: RenderContext;
}): ReactNode {
  const { kind } = shape;
  switch (kind.kind) {
    case "auto":
      return (
        <AutoShapeNode
          shape={shape}
          geometry={typeof kind.value.geometry === "string" ? kind.value.geometry : "custom"}
          entry={entry}
          w={w}
          h={h}
          ctx={ctx}
        />
      );
    case "picture":
      return <PictureNode shape={shape} picture={kind.value} entry={entry} w={w} h={h} ctx={ctx} />;
    case "connector":
      return <ConnectorNode shape={shape} connector={kind.value} entry={entry} w={w} h={h} ctx={ctx} />;
    case "chart":
      return <ChartNode chart={kind.value} w={w} h={h} ctx={ctx} />;
    case "media":
      return <MediaNode clip={kind.value} w={w} h={h} ctx={ctx} />;
    case "group":
      return kind.value.children.filter((c) => !c.hidden).map((child) => <ShapeNode key={child.id} shape={child} ctx={ctx} />);
    default:
      return null;
  }
}

/** The text rectangle moves with a flipped outline; the text itself is never mirrored. */
function mirrored(rect: Rect, frame: Transform, w: number, h: number): Rect {
  return { ...rect, x: frame.flipH ? w - rect.x - rect.w : rect.x, y: frame.flipV ? h - rect.y - rect.h : rect.y };
}

export function ShapeNode({ shape, ctx, top = false }: ShapeNodeProps) {
  // Redrawn when its outline arrives.
  const entry = useShapeEntry(ctx.paths, shapeQuery(shape));
  const frame = shape.transform;
  const w = frame.w / EMU_PER_PX;
  const h = frame.h / EMU_PER_PX;
  const draggable = top && ctx.interactive;
  const id = shape.id;
  const { kind } = shape;
  const text = kind.kind === "auto" && kind.value.text && ctx.hiddenText !== id ? kind.value.text : undefined;
  const box = text ? mirrored(textRectOf(entry, frame, w, h), frame, w, h) : undefined;
  return (
    <Group
      name={top ? "shape" : "child"}
      {...(top ? { id: `shape-${id}` } : {})}
      shapeId={id}
      shapeKind={kind.kind}
      x={frame.x / EMU_PER_PX + w / 2}
      y={frame.y / EMU_PER_PX + h / 2}
      offsetX={w / 2}
      offsetY={h / 2}
      rotation={frame.rotationDeg ?? 0}
      listening={ctx.interactive}
      draggable={draggable}
      {...(draggable
        ? {
            onDragStart: (e: DragEventObject) => ctx.onShapeDragStart?.(id, e),
            onDragEnd: (e: DragEventObject) => ctx.onShapeDragEnd?.(id, e),
            ...(ctx.shapeDragBound ? { dragBoundFunc: (pos: Konva.Vector2d) => ctx.shapeDragBound?.(id, pos) ?? pos } : {}),
          }
        : {})}
    >
      {kind.kind === "table" ? (
        <TableNode shape={shape} table={kind.value} ctx={ctx} />
      ) : frame.flipH || frame.flipV ? (
        <Group x={frame.flipH ? w : 0} y={frame.flipV ? h : 0} scaleX={frame.flipH ? -1 : 1} scaleY={frame.flipV ? -1 : 1}>
          <Body shape={shape} entry={entry} w={w} h={h} ctx={ctx} />
        </Group>
      ) : (
        <Body shape={shape} entry={entry} w={w} h={h} ctx={ctx} />
      )}
      {text && box ? <TextBodyNode body={text} shape={shape} x={box.x} y={box.y} w={box.w} h={box.h} ctx={ctx} /> : null}
    </Group>
  );
}
