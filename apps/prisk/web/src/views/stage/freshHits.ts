// The canvas draws its hit regions with the frame after a change, so a press that comes first is
// tested against the shapes as they were: a shape just added, moved or drawn anew is missed, and
// the press selects nothing or the shape below. Before a press reaches the canvas, the layers still
// waiting for their frame draw their hit regions at once.
import type Konva from "konva";

/** Konva's own mark of a layer whose drawing waits for the next frame. */
type Waiting = { readonly _waitingForDraw?: boolean };

export function drawPendingHits(stage: Konva.Stage | null | undefined): void {
  for (const layer of stage?.getLayers() ?? []) if ((layer as unknown as Waiting)._waitingForDraw === true) layer.drawHit();
}
