// Paints a chart scene on a 2-D canvas context: each item in order, clipped where it asks, with
// gradients, shadows and picture fills; pictures load once per data URL and are skipped until then.
import type { ChartScene, SceneGradient, ScenePath, SceneRect, SceneText } from "../layout/types";
import { chartFontFamilies } from "./fonts";

type Context = CanvasRenderingContext2D;

interface CachedImage {
  readonly image: HTMLImageElement;
  loaded: boolean;
  readonly waiting: Set<() => void>;
}

const images = new Map<string, CachedImage>();

/** The picture of a data URL once it has loaded; until then `onLoad` is called when it does. */
function loadedImage(url: string, onLoad: (() => void) | undefined): HTMLImageElement | null {
  let cached = images.get(url);
  if (!cached) {
    const image = new Image();
    const entry: CachedImage = { image, loaded: false, waiting: new Set() };
    image.onload = () => {
      entry.loaded = true;
      const waiting = [...entry.waiting];
      entry.waiting.clear();
      for (const f of waiting) f();
    };
    image.src = url;
    images.set(url, entry);
    cached = entry;
  }
  if (cached.loaded) return cached.image;
  if (onLoad) cached.waiting.add(onLoad);
  return null;
}

function gradientOf(c: Context, g: SceneGradient): CanvasGradient {
  const gradient = g.radial ? c.createRadialGradient(g.x0, g.y0, 0, g.x1, g.y1, g.r || 1) : c.createLinearGradient(g.x0, g.y0, g.x1, g.y1);
  for (const stop of g.stops) gradient.addColorStop(Math.min(1, Math.max(0, stop.pos)), stop.color);
  return gradient;
}

function stroke(c: Context, item: { stroke?: string; lineWidth?: number; dash?: readonly number[] }, draw: () => void): void {
  if (!item.stroke) return;
  c.strokeStyle = item.stroke;
  c.lineWidth = item.lineWidth ?? 1;
  c.setLineDash(item.dash ? [...item.dash] : []);
  draw();
}

function rectPath(c: Context, r: SceneRect): void {
  c.beginPath();
  if (r.radius !== undefined && r.radius > 0) c.roundRect(r.x, r.y, r.w, r.h, Math.min(r.radius, r.w / 2, r.h / 2));
  else c.rect(r.x, r.y, r.w, r.h);
}

function paintRect(c: Context, r: SceneRect, onImage: (() => void) | undefined): void {
  if (!r.gradient && !r.image && !r.shadow && r.radius === undefined) {
    if (r.fill) {
      c.fillStyle = r.fill;
      c.fillRect(r.x, r.y, r.w, r.h);
    }
    stroke(c, r, () => c.strokeRect(r.x, r.y, r.w, r.h));
    return;
  }
  rectPath(c, r);
  const fill = r.gradient ? gradientOf(c, r.gradient) : (r.fill ?? (r.shadow ? "#FFFFFF" : undefined));
  if (fill) {
    c.save();
    if (r.shadow) {
      c.shadowColor = "rgba(0,0,0,0.4)";
      c.shadowBlur = 4;
      c.shadowOffsetX = 2;
      c.shadowOffsetY = 2;
    }
    c.fillStyle = fill;
    c.fill();
    c.restore();
  }
  const image = r.image ? loadedImage(r.image, onImage) : null;
  if (image) {
    c.save();
    rectPath(c, r);
    c.clip();
    if (r.tile) {
      const pattern = c.createPattern(image, "repeat");
      if (pattern) {
        c.fillStyle = pattern;
        c.fillRect(r.x, r.y, r.w, r.h);
      }
    } else c.drawImage(image, r.x, r.y, r.w, r.h);
    c.restore();
  }
  if (r.stroke) {
    rectPath(c, r);
    stroke(c, r, () => c.stroke());
  }
}

function paintPath(c: Context, p: ScenePath): void {
  const path = new Path2D(p.d);
  if (p.fill) {
    c.fillStyle = p.fill;
    c.fill(path, "evenodd");
  }
  c.lineJoin = p.join ?? "miter";
  c.lineCap = p.cap ?? "butt";
  stroke(c, p, () => c.stroke(path));
}

const alignOf = { left: "left", center: "center", right: "right" } as const;
const baselineOf = { top: "top", middle: "middle", bottom: "bottom" } as const;

function paintText(c: Context, t: SceneText): void {
  c.save();
  c.font = `${t.italic ? "italic " : ""}${t.bold ? "bold " : ""}${t.size}px ${chartFontFamilies(t.font)}`;
  c.fillStyle = t.color;
  c.textAlign = alignOf[t.align ?? "left"];
  c.textBaseline = baselineOf[t.baseline ?? "top"];
  c.translate(t.x, t.y);
  if (t.rotate) c.rotate((t.rotate * Math.PI) / 180);
  c.fillText(t.text, 0, 0);
  c.restore();
}

/**
 * Paints a scene in its own pixels. `onImage` is called once a picture fill that was skipped
 * because it had not loaded yet has finished loading.
 */
export function paintChartScene(c: Context, scene: ChartScene, onImage?: () => void): void {
  c.save();
  for (const item of scene.items) {
    const clip = item.t === "path" ? item.clip : undefined;
    if (clip) {
      c.save();
      c.beginPath();
      c.rect(clip.x, clip.y, clip.w, clip.h);
      c.clip();
    }
    if (item.t === "rect") paintRect(c, item, onImage);
    else if (item.t === "path") paintPath(c, item);
    else paintText(c, item);
    if (clip) c.restore();
    c.setLineDash([]);
  }
  c.restore();
}
