// Effects and lasting states set on the drawn slide's canvas nodes. Every node's drawn attributes
// are captured the first time it is touched, and every state is applied from them, so nothing
// accumulates from one frame or step to the next.
import Konva from "konva";
import type { NodeId } from "../../model";
import { revealMask, type EffectFrame, type FrameBase, type Mask, type MaskPart, type SlideSize } from "./frame";
import type { ShapeState } from "./states";

interface Drawn {
  readonly x: number;
  readonly y: number;
  readonly rotation: number;
  readonly scaleX: number;
  readonly scaleY: number;
  readonly opacity: number;
  readonly visible: boolean;
  readonly fill: unknown;
  readonly stroke: unknown;
  readonly fontStyle: unknown;
  readonly textDecoration: unknown;
}

const captured = new WeakMap<Konva.Node, Drawn>();

function drawnOf(node: Konva.Node): Drawn {
  let d = captured.get(node);
  if (!d) {
    const a = node.attrs as Record<string, unknown>;
    d = {
      x: node.x(),
      y: node.y(),
      rotation: node.rotation(),
      scaleX: node.scaleX(),
      scaleY: node.scaleY(),
      opacity: node.opacity(),
      visible: node.visible(),
      fill: a["fill"],
      stroke: a["stroke"],
      fontStyle: a["fontStyle"],
      textDecoration: a["textDecoration"],
    };
    captured.set(node, d);
  }
  return d;
}

/** The slide's shape nodes by id (the contract of the slide renderer: each carries `shapeId`). */
export function shapeNodes(root: Konva.Container): Map<NodeId, Konva.Group> {
  const out = new Map<NodeId, Konva.Group>();
  for (const node of root.find((n: Konva.Node) => n.getAttr("shapeId") !== undefined)) {
    const id = node.getAttr("shapeId") as NodeId;
    if (!out.has(id) && node instanceof Konva.Group) out.set(id, node);
  }
  return out;
}

const isText = (n: Konva.Node) => n instanceof Konva.Text;
const drawnShapes = (node: Konva.Container) => node.find((n: Konva.Node) => n instanceof Konva.Shape) as Konva.Shape[];
const paraOf = (n: Konva.Node) => n.getAttr("para") as number | undefined;

/** The nodes of a shape's text that belong to these paragraphs: its lines and highlights. */
export const paragraphNodes = (node: Konva.Container, paras: ReadonlySet<number>) =>
  drawnShapes(node).filter((n) => {
    const p = paraOf(n);
    return p !== undefined && paras.has(p);
  });

/** The shape's centre, size, rotation and scale as it is now. */
export function baseOf(node: Konva.Group): FrameBase {
  return {
    x: node.x(),
    y: node.y(),
    width: node.offsetX() * 2,
    height: node.offsetY() * 2,
    rotation: node.rotation(),
    scale: node.scaleX(),
  };
}

// Colours as the renderer writes them: "#rgb", "#rrggbb" or an rgb()/rgba() function.
function channels(color: unknown): [number, number, number, number] | undefined {
  if (typeof color !== "string") return undefined;
  const c = color.trim();
  let m = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(c);
  if (m?.[1]) {
    const hex = m[1].length === 3 ? [...m[1]].map((h) => h + h).join("") : m[1];
    return [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16)).concat(1) as [number, number, number, number];
  }
  m = /^rgba?\(\s*([\d.]+)\s*,\s*([\d.]+)\s*,\s*([\d.]+)\s*(?:,\s*([\d.]+)\s*)?\)$/i.exec(c);
  if (m) return [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])];
  return undefined;
}

/** The colour `t` of the way from `from` to `to`; one that cannot be read switches half way. */
export function mixColor(from: unknown, to: string, t: number): unknown {
  const a = channels(from);
  const b = channels(to);
  if (!a || !b) return t >= 0.5 ? to : from;
  const k = Math.min(1, Math.max(0, t));
  const [r, g, bl] = [0, 1, 2].map((i) => Math.round((a[i] ?? 0) + ((b[i] ?? 0) - (a[i] ?? 0)) * k));
  const alpha = (a[3] ?? 1) + ((b[3] ?? 1) - (a[3] ?? 1)) * k;
  return alpha >= 1 ? `rgb(${r},${g},${bl})` : `rgba(${r},${g},${bl},${Math.round(alpha * 1000) / 1000})`;
}

const clearFill = (fill: unknown) => {
  const c = channels(fill);
  return c !== undefined && c[3] === 0 && c[0] === 0 && c[1] === 0 && c[2] === 0;
};

function tint(node: Konva.Container, target: "fill" | "line" | "font", color: string, t: number): void {
  for (const part of drawnShapes(node)) {
    const d = drawnOf(part);
    if (target === "font") {
      if (isText(part)) part.fill(mixColor(d.fill, color, t) as string);
    } else if (!isText(part)) {
      if (target === "fill" && channels(d.fill) && !clearFill(d.fill)) part.fill(mixColor(d.fill, color, t) as string);
      if (target === "line" && channels(d.stroke)) part.stroke(mixColor(d.stroke, color, t) as string);
    }
  }
}

function setText(node: Konva.Container, bold: boolean | undefined, underline: boolean | undefined): void {
  for (const part of drawnShapes(node)) {
    if (!(part instanceof Konva.Text)) continue;
    const d = drawnOf(part);
    const style = typeof d.fontStyle === "string" ? d.fontStyle : "normal";
    part.fontStyle(bold && !style.includes("bold") ? (style === "normal" ? "bold" : `${style} bold`) : style);
    const decoration = typeof d.textDecoration === "string" ? d.textDecoration : "";
    part.textDecoration(underline && !decoration.includes("underline") ? `${decoration} underline`.trim() : decoration);
  }
}

function setFilter(node: Konva.Group, filter: EffectFrame["filter"] | undefined): void {
  if (!filter) {
    if (node.isCached()) node.clearCache();
    if (node.filters()?.length) node.filters([]);
    return;
  }
  if (!node.isCached()) {
    try {
      node.cache();
    } catch {
      return;
    }
    // A node of no size cannot be cached, and gets no filter.
    if (!node.isCached()) return;
  }
  if (filter.kind === "gray") {
    node.filters([Konva.Filters.HSL]);
    node.saturation(-2 * filter.t);
  } else {
    node.filters([Konva.Filters.Brighten]);
    node.brightness((filter.kind === "darken" ? -0.3 : 0.3) * filter.t);
  }
}

function tracePart(ctx: Konva.Context, part: MaskPart): void {
  if (part.kind === "rect") ctx.rect(part.x, part.y, part.width, part.height);
  else if (part.kind === "ellipse") {
    ctx.moveTo(part.x + part.rx, part.y);
    ctx.ellipse(part.x, part.y, part.rx, part.ry, 0, 0, 2 * Math.PI);
  } else {
    part.points.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
    ctx.closePath();
  }
}

function clipTo(node: Konva.Group, clip: EffectFrame["clip"], mask: Mask | undefined): void {
  node.setAttrs({
    clipX: clip?.x,
    clipY: clip?.y,
    clipWidth: clip?.width,
    clipHeight: clip?.height,
    clipFunc: mask
      ? (ctx: Konva.Context) => {
          if (mask.outer) tracePart(ctx, mask.outer);
          for (const part of mask.parts) tracePart(ctx, part);
          return mask.outer ? ["evenodd"] : undefined;
        }
      : undefined,
  });
}

function restoreParts(node: Konva.Group, hidden: ReadonlySet<number>): void {
  for (const part of drawnShapes(node)) {
    const d = drawnOf(part);
    const p = paraOf(part);
    part.setAttrs({
      x: d.x,
      y: d.y,
      opacity: d.opacity,
      fill: d.fill as string | undefined,
      stroke: d.stroke as string | undefined,
      visible: d.visible && !(p !== undefined && hidden.has(p)),
    });
  }
}

/** Sets each listed shape as its lasting state says, from its drawn attributes. */
export function applyStates(nodes: ReadonlyMap<NodeId, Konva.Group>, states: ReadonlyMap<NodeId, ShapeState>, size: SlideSize): void {
  for (const [id, st] of states) {
    const node = nodes.get(id);
    if (!node) continue;
    const d = drawnOf(node);
    node.setAttrs({
      visible: d.visible && st.visible,
      x: d.x + st.dx * size.width,
      y: d.y + st.dy * size.height,
      rotation: d.rotation + st.rotation,
      scaleX: d.scaleX * st.scale,
      scaleY: d.scaleY * st.scale,
      opacity: d.opacity * st.opacity,
    });
    clipTo(node, undefined, undefined);
    restoreParts(node, new Set(st.hiddenParas));
    setText(node, st.bold, st.underline);
    if (st.fill) tint(node, "fill", st.fill, 1);
    if (st.line) tint(node, "line", st.line, 1);
    if (st.font) tint(node, "font", st.font, 1);
    setFilter(node, st.filter ? { kind: st.filter, t: 1 } : undefined);
  }
}

/** Sets one frame of an effect on a shape, or on the given paragraphs' text only. */
export function applyFrame(node: Konva.Group, frame: EffectFrame, base: FrameBase, paras?: ReadonlySet<number>): void {
  if (paras) {
    const area = base.width * base.height;
    const shown = frame.reveal ? frame.reveal.q : frame.clip && area > 0 ? (frame.clip.width * frame.clip.height) / area : 1;
    const scale = base.scale !== 0 ? base.scale : 1;
    for (const part of paragraphNodes(node, paras)) {
      const d = drawnOf(part);
      part.setAttrs({
        visible: d.visible,
        opacity: d.opacity * frame.opacity * shown,
        x: d.x + (frame.x - base.x) / scale,
        y: d.y + (frame.y - base.y) / scale,
      });
      if (frame.tint?.target === "font" && isText(part)) part.fill(mixColor(d.fill, frame.tint.color, frame.tint.t) as string);
    }
    return;
  }
  const d = drawnOf(node);
  node.setAttrs({
    x: frame.x,
    y: frame.y,
    rotation: frame.rotation,
    opacity: frame.opacity * d.opacity,
    scaleX: frame.scaleX ?? frame.scale,
    scaleY: frame.scaleY ?? frame.scale,
  });
  if (frame.clip || frame.reveal) clipTo(node, frame.clip, frame.reveal && revealMask(frame.reveal, base.width, base.height));
  if (frame.tint) tint(node, frame.tint.target, frame.tint.color, frame.tint.t);
  if (frame.filter) setFilter(node, frame.filter);
  if (frame.bold !== undefined || frame.underline !== undefined) setText(node, frame.bold, frame.underline);
}

/** Removes a frame's clip or mask from a shape. */
export const clearClip = (node: Konva.Group) => clipTo(node, undefined, undefined);

/** Shows a shape's given paragraphs as drawn, or hides them. */
export function showParagraphs(node: Konva.Group, paras: ReadonlySet<number>, shown: boolean): void {
  for (const part of paragraphNodes(node, paras)) part.visible(shown && drawnOf(part).visible);
}

/** Shows or hides a shape node itself (within what it was drawn as). */
export const showShape = (node: Konva.Group, shown: boolean) => node.visible(shown && drawnOf(node).visible);
