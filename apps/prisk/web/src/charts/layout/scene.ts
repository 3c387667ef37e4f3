// Collects the items of a scene: numbers rounded to 2 decimals, empty texts and paths left out,
// any item that would carry a coordinate that is not finite dropped whole, and nothing placed
// outside the chart's box: rectangles are cut to it, path points held inside it (which cuts the
// straight axis and grid lines exactly; series paths that may leave the plot carry a clip), and a
// text anchored outside it is left out.
import type { SceneItem, ScenePath, SceneRect, SceneText } from "./types";

export function round2(v: number): number {
  const r = Math.round(v * 100) / 100;
  return r === 0 ? 0 : r;
}

const finite = (v: number | undefined) => v === undefined || Number.isFinite(v);

/** SVG path data with every point rounded; a point that is not finite spoils the whole path. */
export class PathData {
  private text = "";
  private spoiled = false;
  private x0 = -Infinity;
  private y0 = -Infinity;
  private x1 = Infinity;
  private y1 = Infinity;

  private point(x: number, y: number): string {
    if (!Number.isFinite(x) || !Number.isFinite(y)) {
      this.spoiled = true;
      return "";
    }
    const px = x < this.x0 ? this.x0 : x > this.x1 ? this.x1 : x;
    const py = y < this.y0 ? this.y0 : y > this.y1 ? this.y1 : y;
    return round2(px) + " " + round2(py);
  }

  /** Holds the points that follow inside a box from (0, 0), widened by a margin on every side. */
  within(w: number, h: number, margin = 0): this {
    this.x0 = -margin;
    this.y0 = -margin;
    this.x1 = w + margin;
    this.y1 = h + margin;
    return this;
  }

  moveTo(x: number, y: number): this {
    this.text += "M" + this.point(x, y);
    return this;
  }

  lineTo(x: number, y: number): this {
    this.text += "L" + this.point(x, y);
    return this;
  }

  curveTo(x1: number, y1: number, x2: number, y2: number, x: number, y: number): this {
    this.text += `C${this.point(x1, y1)} ${this.point(x2, y2)} ${this.point(x, y)}`;
    return this;
  }

  /** An elliptical arc of radius r to (x, y), as SVG writes it. */
  arcTo(r: number, large: boolean, clockwise: boolean, x: number, y: number): this {
    if (!Number.isFinite(r) || r < 0) this.spoiled = true;
    const radius = this.spoiled ? 0 : round2(r);
    this.text += `A${radius} ${radius} 0 ${large ? 1 : 0} ${clockwise ? 1 : 0} ${this.point(x, y)}`;
    return this;
  }

  close(): this {
    if (this.text !== "") this.text += "Z";
    return this;
  }

  /** A straight segment from one point to another. */
  line(x0: number, y0: number, x1: number, y1: number): this {
    return this.moveTo(x0, y0).lineTo(x1, y1);
  }

  /** The path data; empty when there is nothing to draw or a point was not finite. */
  toString(): string {
    return this.spoiled ? "" : this.text;
  }
}

const farMargin = 1e5;

type Mutable<T> = { -readonly [K in keyof T]: T[K] };

/** How a rectangle is filled and outlined: its scene fields other than its place and size. */
export type RectPaint = Omit<SceneRect, "t" | "x" | "y" | "w" | "h">;

function roundedDash(dash: readonly number[] | undefined): readonly number[] | undefined {
  return dash?.map(round2);
}

export class SceneBuilder {
  readonly items: SceneItem[] = [];

  constructor(
    readonly textColor: string,
    readonly width: number,
    readonly height: number,
  ) {}

  /** New path data held inside the chart's box. */
  pathData(): PathData {
    return new PathData().within(this.width, this.height);
  }

  /**
   * New path data for series lines and shapes that may leave the plot: their items carry a clip,
   * and points are only held far outside the chart, where bending a line no longer shows.
   */
  clippedPathData(): PathData {
    return new PathData().within(this.width, this.height, farMargin);
  }

  rect(rect: Omit<SceneRect, "t">): void {
    this.rectAt(rect.x, rect.y, rect.w, rect.h, rect);
  }

  /** A rectangle at (rx, ry) of size rw × rh, painted by the fill and line fields of `paint`. */
  rectAt(rx: number, ry: number, rw: number, rh: number, paint: RectPaint): void {
    const { lineWidth, radius } = paint;
    if (!Number.isFinite(rx) || !Number.isFinite(ry) || !Number.isFinite(rw) || !Number.isFinite(rh)) return;
    if (!finite(lineWidth) || !finite(radius)) return;
    const g = paint.gradient;
    if (g && !(Number.isFinite(g.x0) && Number.isFinite(g.y0) && Number.isFinite(g.x1) && Number.isFinite(g.y1) && Number.isFinite(g.r)))
      return;
    const x = Math.min(this.width, Math.max(0, rx));
    const y = Math.min(this.height, Math.max(0, ry));
    const w = Math.min(this.width, rx + rw) - x;
    const h = Math.min(this.height, ry + rh) - y;
    if (w < 0 || h < 0) return;
    // Built field by field, the fill in the literal: every bar of every series comes through here.
    const item: Mutable<SceneRect> =
      paint.fill !== undefined
        ? { t: "rect", x: round2(x), y: round2(y), w: round2(w), h: round2(h), fill: paint.fill }
        : { t: "rect", x: round2(x), y: round2(y), w: round2(w), h: round2(h) };
    if (g) item.gradient = { ...g, x0: round2(g.x0), y0: round2(g.y0), x1: round2(g.x1), y1: round2(g.y1), r: round2(g.r) };
    if (paint.image !== undefined) item.image = paint.image;
    if (paint.tile !== undefined) item.tile = paint.tile;
    if (paint.shadow !== undefined) item.shadow = paint.shadow;
    if (radius !== undefined) item.radius = round2(radius);
    if (paint.stroke !== undefined) item.stroke = paint.stroke;
    if (lineWidth !== undefined) item.lineWidth = round2(lineWidth);
    if (paint.dash) item.dash = roundedDash(paint.dash) as number[];
    this.items.push(item);
  }

  path(path: Omit<ScenePath, "t" | "d"> & { readonly d: PathData | string }): void {
    const d = String(path.d);
    if (d === "" || !finite(path.lineWidth)) return;
    const clip = path.clip;
    if (clip && ![clip.x, clip.y, clip.w, clip.h].every(finite)) return;
    const item: Mutable<ScenePath> = { t: "path", ...path, d };
    if (path.lineWidth !== undefined) item.lineWidth = round2(path.lineWidth);
    if (path.dash) item.dash = roundedDash(path.dash) as number[];
    if (clip) item.clip = { x: round2(clip.x), y: round2(clip.y), w: round2(clip.w), h: round2(clip.h) };
    this.items.push(item);
  }

  text(text: Omit<SceneText, "t" | "color"> & { readonly color?: string }): void {
    // The comparisons also turn away NaN and infinite anchors.
    if (text.text === "" || !(text.x >= 0 && text.x <= this.width && text.y >= 0 && text.y <= this.height)) return;
    if (!Number.isFinite(text.size) || !finite(text.rotate)) return;
    // Built field by field, defaults left out: a chart may hold hundreds of texts.
    const item: Mutable<SceneText> = {
      t: "text",
      color: text.color ?? this.textColor,
      x: round2(text.x),
      y: round2(text.y),
      text: text.text,
      size: round2(text.size),
    };
    if (text.align !== undefined && text.align !== "left") item.align = text.align;
    if (text.baseline !== undefined && text.baseline !== "top") item.baseline = text.baseline;
    if (text.bold !== undefined) item.bold = text.bold;
    if (text.italic !== undefined) item.italic = text.italic;
    if (text.font !== undefined) item.font = text.font;
    if (text.rotate !== undefined && text.rotate !== 0) item.rotate = text.rotate;
    this.items.push(item);
  }

  /** A text centred on (x, y) in a text style's fields, as data labels are placed. */
  centredText(fields: Pick<SceneText, "size" | "color" | "bold" | "italic" | "font">, x: number, y: number, text: string): void {
    if (text === "" || !(x >= 0 && x <= this.width && y >= 0 && y <= this.height) || !Number.isFinite(fields.size)) return;
    const item: Mutable<SceneText> = {
      t: "text",
      color: fields.color,
      x: round2(x),
      y: round2(y),
      text,
      size: round2(fields.size),
      align: "center",
      baseline: "middle",
    };
    if (fields.bold !== undefined) item.bold = fields.bold;
    if (fields.italic !== undefined) item.italic = fields.italic;
    if (fields.font !== undefined) item.font = fields.font;
    this.items.push(item);
  }
}
