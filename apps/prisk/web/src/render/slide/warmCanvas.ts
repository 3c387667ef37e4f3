// Slide canvases made ahead. The browser makes a canvas's pixels when it is first drawn on, which
// costs milliseconds for a slide at the editor's size and a good part of one for each thumbnail;
// while the page waits for a deck, the canvas area and the slide list make the canvases of the
// slides to come, and the layers that draw those slides take them as their own. A canvas keeps its
// pixels when the layer sizes it to its own size; a layer of another size takes none.
import Konva from "konva";

/** The slide size, in EMU, the canvases are made for: a new deck's. */
export const slideAhead = { width: 12192000, height: 6858000 };

/** The canvases made ahead, by who made them. */
const ready = new Map<string, HTMLCanvasElement[]>();

/** The bitmap size of a layer canvas of `size` CSS pixels. */
const bitmapSize = (size: number) => Math.floor(size * (Konva.pixelRatio || globalThis.devicePixelRatio || 1));

function release(canvas: HTMLCanvasElement): void {
  canvas.width = 0;
  canvas.height = 0;
}

/** Makes the pixels of `count` layer canvases of this size now, in place of `owner`'s others. */
export function warmCanvases(owner: string, width: number, height: number, count = 1): void {
  if (typeof document === "undefined") return;
  const w = bitmapSize(width);
  const h = bitmapSize(height);
  const had = ready.get(owner) ?? [];
  const kept = had.filter((c) => c.width === w && c.height === h).slice(0, count);
  for (const canvas of had) if (!kept.includes(canvas)) release(canvas);
  while (w > 0 && h > 0 && kept.length < count) {
    const canvas = document.createElement("canvas");
    canvas.width = w;
    canvas.height = h;
    const context = canvas.getContext("2d", { willReadFrequently: false });
    if (!context) break;
    // Writing the first pixel (a transparent one, as it was) makes them all.
    context.putImageData(new ImageData(1, 1), 0, 0);
    kept.push(canvas);
  }
  if (kept.length > 0) ready.set(owner, kept);
  else ready.delete(owner);
}

/** A canvas made ahead for a layer canvas of this size, given once; none when there is none. */
export function takeWarmCanvas(width: number, height: number): HTMLCanvasElement | undefined {
  const w = bitmapSize(width);
  const h = bitmapSize(height);
  for (const [owner, canvases] of ready) {
    const at = canvases.findIndex((c) => c.width === w && c.height === h);
    if (at < 0) continue;
    const [canvas] = canvases.splice(at, 1);
    if (canvases.length === 0) ready.delete(owner);
    return canvas;
  }
  return undefined;
}

/** Gives the pixels of `owner`'s canvases that nobody took back to the browser. */
export function releaseWarmCanvases(owner: string): void {
  ready.get(owner)?.forEach(release);
  ready.delete(owner);
}
