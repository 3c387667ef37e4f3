// Picture processing: the crop rectangle, brightness and contrast, recolouring of pixels, and the
// cache of processed canvases.
import type { Crop, PictureProps, Recolor } from "../../model";

export function cropRect(crop: Crop | undefined, width: number, height: number): { x: number; y: number; width: number; height: number } {
  const left = crop?.left ?? 0;
  const top = crop?.top ?? 0;
  const right = crop?.right ?? 0;
  const bottom = crop?.bottom ?? 0;
  return { x: left * width, y: top * height, width: (1 - left - right) * width, height: (1 - top - bottom) * height };
}

/** The canvas size of a crop rectangle: at most 1600 pixels on the longer side, at least 1 each. */
export function processedSize(crop: { width: number; height: number }): { width: number; height: number; scale: number } {
  const scale = Math.min(1, 1600 / Math.max(crop.width, crop.height, 1));
  return { width: Math.max(1, Math.round(crop.width * scale)), height: Math.max(1, Math.round(crop.height * scale)), scale };
}

const clamp = (v: number, lo: number, hi: number) => Math.min(hi, Math.max(lo, v));

export function contrastFactors(brightness: number | undefined, contrast: number | undefined): { k: number; offset: number } {
  const c = clamp(contrast ?? 0, -1, 0.99);
  const k = c > 0 ? 1 / (1 - c) : 1 + c;
  return { k, offset: 0.5 - 0.5 * k + clamp(brightness ?? 0, -1, 1) };
}

function channels(hex: string): [number, number, number] {
  const v = Number.parseInt(hex.replace(/^#/, ""), 16) || 0;
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

/** Recolours RGBA pixels in place (alpha untouched), then applies brightness and contrast. */
export function recolorPixels(
  data: Uint8ClampedArray | number[],
  recolor: Recolor | undefined,
  brightness?: number,
  contrast?: number,
): void {
  const { k, offset } = contrastFactors(brightness, contrast);
  const adjust = k !== 1 || offset !== 0;
  const kind = recolor?.kind ?? "none";
  const ramp =
    kind === "sepia"
      ? [[0, 0, 0], channels("D9C3A5")]
      : recolor?.kind === "duotone"
        ? [channels(recolor.value.dark), channels(recolor.value.light)]
        : undefined;
  const threshold = recolor?.kind === "blackWhite" ? recolor.value.threshold * 255 : 0;
  for (let i = 0; i + 3 < data.length; i += 4) {
    let r = data[i] as number;
    let g = data[i + 1] as number;
    let b = data[i + 2] as number;
    const y = 0.299 * r + 0.587 * g + 0.114 * b;
    if (kind === "grayscale") r = g = b = y;
    else if (kind === "blackWhite") r = g = b = y < threshold ? 0 : 255;
    else if (ramp) {
      const t = y / 255;
      const [dark, light] = ramp as [number[], number[]];
      [r, g, b] = [0, 1, 2].map((c) => (dark[c] as number) + ((light[c] as number) - (dark[c] as number)) * t) as [number, number, number];
    }
    if (adjust) [r, g, b] = [r, g, b].map((v) => (k * (v / 255) + offset) * 255) as [number, number, number];
    data[i] = clamp(Math.round(r), 0, 255);
    data[i + 1] = clamp(Math.round(g), 0, 255);
    data[i + 2] = clamp(Math.round(b), 0, 255);
  }
}

/** The key of a processed picture: the whole URL and every property processing reads. */
export function processedKey(url: string, props: PictureProps | undefined): string {
  return JSON.stringify([url, props?.crop ?? null, props?.recolor ?? null, props?.brightness ?? 0, props?.contrast ?? 0]);
}

export const maxProcessedEntries = 200;
export const maxProcessedPixels = (256 * 1024 * 1024) / 4;

/**
 * Processed canvases by key, oldest dropped first: at most 200 entries and at most 256 MiB of
 * RGBA pixels, since 200 canvases of 1600 pixels a side would hold about 2 GB. A failure (none) is
 * kept too, at no pixel cost.
 */
export class ProcessedPictureCache<C extends { width: number; height: number }> {
  private readonly entries = new Map<string, C | null>();
  private pixels = 0;

  constructor(
    private readonly maxEntries = maxProcessedEntries,
    private readonly maxPixels = maxProcessedPixels,
  ) {}

  has(key: string): boolean {
    return this.entries.has(key);
  }

  get(key: string): C | null | undefined {
    return this.entries.get(key);
  }

  set(key: string, canvas: C | null): void {
    this.delete(key);
    const cost = canvas ? canvas.width * canvas.height : 0;
    for (const oldest of this.entries.keys()) {
      if (this.entries.size < this.maxEntries && this.pixels + cost <= this.maxPixels) break;
      this.delete(oldest);
    }
    this.entries.set(key, canvas);
    this.pixels += cost;
  }

  get size(): number {
    return this.entries.size;
  }

  get pixelCount(): number {
    return this.pixels;
  }

  private delete(key: string): void {
    const old = this.entries.get(key);
    if (this.entries.delete(key) && old) this.pixels -= old.width * old.height;
  }
}
