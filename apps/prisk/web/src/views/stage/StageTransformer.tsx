// The transformer on the selection: no flipping, the box without strokes, the ratio kept for locked
// shapes (Shift inverts it), turns snapped to multiples of 45° within 5°, no box under 1 × 1 pixel,
// and on touch screens larger anchors with larger hit areas. It draws again only when one of its
// settings changes, not on every move of a gesture.
import type Konva from "konva";
import { memo, useMemo, type RefObject } from "react";
import { Transformer } from "react-konva";
import { anchorHitRect, touchAnchorSize } from "./anchors";
import type { StageGestures } from "./gestures";

const rotationSnaps = [0, 45, 90, 135, 180, 225, 270, 315];

type Box = { x: number; y: number; width: number; height: number; rotation: number };
const boundBox = (old: Box, next: Box) => (Math.abs(next.width) < 1 && Math.abs(next.height) < 1 ? old : next);

export interface StageTransformerProps {
  readonly gestures: StageGestures;
  readonly transformer: RefObject<Konva.Transformer | null>;
  readonly touch: boolean;
  readonly anchors: readonly string[];
  readonly keepRatio: boolean;
}

function StageTransformerInner({ gestures, transformer, touch, anchors, keepRatio }: StageTransformerProps) {
  const handlers = useMemo(
    () => ({
      anchorDragBoundFunc: (_old: Konva.Vector2d, next: Konva.Vector2d, e: unknown) =>
        gestures.anchorBound(next, e as MouseEvent | TouchEvent | undefined),
      onTransformEnd: () => gestures.gestureEnded(transformer.current?.nodes() ?? []),
      // On touch screens each anchor is hit over the enlarged area around its centre.
      touchAnchors: (anchor: Konva.Rect) => {
        const tr = transformer.current;
        const name = anchor.name().split(" ")[0] ?? "";
        const size = anchor.width();
        const hit = anchorHitRect(name, tr?.width() ?? 0, tr?.height() ?? 0);
        anchor.hitFunc((ctx, shape) => {
          ctx.beginPath();
          ctx.rect(size / 2 + hit.x, size / 2 + hit.y, hit.width, hit.height);
          ctx.fillStrokeShape(shape);
        });
      },
    }),
    [gestures, transformer],
  );
  return (
    <Transformer
      ref={transformer}
      flipEnabled={false}
      ignoreStroke
      keepRatio={keepRatio}
      shiftBehavior={keepRatio ? "inverted" : "default"}
      rotationSnaps={rotationSnaps}
      rotationSnapTolerance={5}
      enabledAnchors={anchors as string[]}
      {...(touch ? { anchorSize: touchAnchorSize, anchorStyleFunc: handlers.touchAnchors } : {})}
      boundBoxFunc={boundBox}
      anchorDragBoundFunc={handlers.anchorDragBoundFunc}
      onTransformEnd={handlers.onTransformEnd}
    />
  );
}

export const StageTransformer = memo(StageTransformerInner);
