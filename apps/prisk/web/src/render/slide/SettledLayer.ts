// A canvas layer that draws on the next frame only when something asked for a draw since it last
// drew. Konva's frame draw otherwise repeats the draw the stage makes when the layer is added to it
// (a layer made with attributes even asks for two), so a small stage that is whole when it mounts
// would be drawn three times, the last ones a frame late.
import Konva from "konva";
import type { Layer } from "react-konva";

/** Konva's mark of a layer with a change its canvas does not show yet; the frame draws it. */
type Waiting = { _waitingForDraw: boolean };

export class SettledLayer extends Konva.Layer {
  // Set by Konva's constructor already (its attributes ask for a draw): declared, never initialised here.
  declare private queued: boolean | undefined;

  override batchDraw(): this {
    // Kept in Konva's own mark, so that what reads it (a press that draws the hit regions of the
    // layers still waiting) sees this layer as Konva's own.
    (this as unknown as Waiting)._waitingForDraw = true;
    if (!this.queued) {
      this.queued = true;
      Konva.Util.requestAnimFrame(() => {
        this.queued = false;
        if ((this as unknown as Waiting)._waitingForDraw) this.draw();
      }, this.getStage()?._getOwnerWindow());
    }
    return this;
  }

  override draw(): this {
    (this as unknown as Waiting)._waitingForDraw = false;
    return super.draw();
  }
}

// react-konva makes a node of each element type from Konva's own table of node classes.
(Konva as unknown as Record<string, unknown>)["SettledLayer"] = SettledLayer;

/** The element of a settled layer, with the props of a Konva layer. */
export const SettledLayerNode = "SettledLayer" as unknown as typeof Layer;
