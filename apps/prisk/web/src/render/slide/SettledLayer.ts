// A canvas layer that draws on the next frame only when something asked for a draw since it last
// drew. Konva's frame draw otherwise repeats the draw the stage makes when the layer is added to it
// (a layer made with attributes even asks for two), so a small stage that is whole when it mounts
// would be drawn three times, the last ones a frame late.
//
// Its hit regions are drawn when something first asks what lies under a point, not with every
// drawing: the hit canvas, as large as the stage, is made on that first question and redrawn only
// after a change, so opening a deck, resizing the window or typing into a shape pays for none of it.
// A press right after a change (a shape just added, moved or drawn anew, before the frame that
// draws it) meets the shapes as they are, not as the last frame left them.
import Konva from "konva";
import type { ComponentProps, ComponentType } from "react";
import type { Layer } from "react-konva";
import { takeWarmCanvas } from "./warmCanvas";

/** Konva's mark of a layer with a change its canvas does not show yet; the frame draws it. */
type Waiting = { _waitingForDraw: boolean };

export interface SettledLayerConfig extends Konva.LayerConfig {
  /** The layer draws on the canvas made ahead for it, when there is one (see warmCanvas). */
  readonly warmCanvas?: boolean;
}

export class SettledLayer extends Konva.Layer {
  // Set by Konva's constructor already (its attributes ask for a draw): declared, never initialised here.
  declare private queued: boolean | undefined;
  /** The hit canvas shows the shapes as they are. */
  declare private hitsCurrent: boolean | undefined;
  /** The hit canvas is being drawn, so it takes the stage's size. */
  declare private drawingHits: boolean | undefined;

  /** Takes the canvas made ahead when the stage first sizes it, if it is of that size. */
  private takesWarm: boolean;

  constructor(config?: SettledLayerConfig) {
    super(config);
    this.takesWarm = config?.warmCanvas === true;
  }

  // The stage sizes a layer before it puts the layer's canvas into the page.
  override _setSize(size: { width: number; height: number }): this {
    if (this.takesWarm) {
      this.takesWarm = false;
      const warm = takeWarmCanvas(size.width, size.height);
      const scene = this.canvas as unknown as { _canvas: HTMLCanvasElement; context: { _context: CanvasRenderingContext2D } };
      const context = warm?.getContext("2d", { willReadFrequently: false });
      if (warm && context && !scene._canvas.isConnected) {
        warm.style.cssText = scene._canvas.style.cssText;
        scene._canvas = warm;
        scene.context._context = context;
      }
    }
    return super._setSize(size);
  }

  override batchDraw(): this {
    // Kept in Konva's own mark, so that what reads it sees this layer as Konva's own.
    (this as unknown as Waiting)._waitingForDraw = true;
    this.hitsCurrent = false;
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
    this.drawScene();
    this.hitsCurrent = false;
    return this;
  }

  override drawHit(canvas?: Parameters<Konva.Layer["drawHit"]>[0], top?: Konva.Node): this {
    // Drawn on its own canvas, outside a drag (which keeps the regions from before it): current.
    const own = !canvas && this.shouldDrawHit(top);
    if (own) this.hitsCurrent = true;
    this.drawingHits = own;
    try {
      return super.drawHit(canvas, top);
    } finally {
      this.drawingHits = false;
    }
  }

  override getIntersection(pos: Konva.Vector2d): ReturnType<Konva.Layer["getIntersection"]> {
    if (!this.hitsCurrent && this.isListening() && this.isVisible()) this.drawHit();
    return super.getIntersection(pos);
  }

  // The hit canvas takes the stage's size when it is drawn, not when the stage is sized; a layer
  // that stops listening gives it back at once.
  override _syncHitCanvasSize(): void {
    if (this.drawingHits === true || !this.isListening()) super._syncHitCanvasSize();
  }
}

// react-konva makes a node of each element type from Konva's own table of node classes.
(Konva as unknown as Record<string, unknown>)["SettledLayer"] = SettledLayer;

/** The element of a settled layer, with the props of a Konva layer and `warmCanvas`. */
export const SettledLayerNode = "SettledLayer" as unknown as ComponentType<
  ComponentProps<typeof Layer> & { readonly warmCanvas?: boolean }
>;
