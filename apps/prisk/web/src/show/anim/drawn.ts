// Effects and lasting states set on the drawn slide's canvas nodes. Each attribute's drawn value is
// captured the first time it is set here, and every state is applied from those values, so nothing
// accumulates from one frame or step to the next.
import Konva from "konva";
import type { NodeId } from "../../model";
import { revealMask, type EffectFrame, type FrameBase, type Mask, type MaskPart, type SlideSize } from "./frame";
import type { ShapeState } from "./states";

// The drawn value of each attribute this code has set on a node, captured just before it first set
// it; attributes it never set stay as the renderer keeps them (a node's outline or text may be
// drawn again after the show has touched the node).
const captured = new WeakMap<Konva.Node, Map<string, unknown>>();

function drawnAttr(node: Konva.Node, key: string): unknown {
  let attrs = captured.get(node);
  if (!attrs) captured.set(node, (attrs = new Map()));
  if (!attrs.has(key)) attrs.set(key, readAttr(node, key));
  return attrs.get(key);
}

function readAttr(node: Konva.Node, key: string): unknown {
  switch (key) {
    case "x":
      return node.x();
    case "y":
      return node.y();
    case "rotation":
      return node.rotation();
    case "scaleX":
      return node.scaleX();
    case "scaleY":
      return node.scaleY();
    case "opacity":
      return node.opacity();
    case "visible":
      return node.visible();
    default:
      return node.getAttr(key) as unknown;
  }
}

const drawnNumber = (node: Konva.Node, key: string) => drawnAttr(node, key) as number;

/** Sets attributes, each captured as drawn the first time. */
function setOn(node: Konva.Node, attrs: Readonly<Record<string, unknown>>): void {
  for (const key of Object.keys(attrs)) drawnAttr(node, key);
  node.setAttrs(attrs);
}

/** Puts back every attribute this code has set on the node. */
function restore(node: Konva.Node): void {
  const attrs = captured.get(node);
  if (attrs) node.setAttrs(Object.fromEntries(attrs));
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
    if (target === "font") {
      if (isText(part)) setOn(part, { fill: mixColor(drawnAttr(part, "fill"), color, t) });
    } else if (!isText(part)) {
      const fill = drawnAttr(part, "fill");
      if (target === "fill" && channels(fill) && !clearFill(fill)) setOn(part, { fill: mixColor(fill, color, t) });
      const stroke = drawnAttr(part, "stroke");
      if (target === "line" && channels(stroke)) setOn(part, { stroke: mixColor(stroke, color, t) });
    }
  }
}

function setText(node: Konva.Container, bold: boolean | undefined, underline: boolean | undefined): void {
  for (const part of drawnShapes(node)) {
    if (!(part instanceof Konva.Text)) continue;
    const drawnStyle = drawnAttr(part, "fontStyle");
    const style = typeof drawnStyle === "string" ? drawnStyle : "normal";
    const drawnDecoration = drawnAttr(part, "textDecoration");
    const decoration = typeof drawnDecoration === "string" ? drawnDecoration : "";
    setOn(part, {
      fontStyle: bold && !style.includes("bold") ? (style === "normal" ? "bold" : `${style} bold`) : style,
      textDecoration: underline && !decoration.includes("underline") ? `${decoration} underline`.trim() : decoration,
    });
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
    restore(part);
    const p = paraOf(part);
    if (p !== undefined && hidden.has(p)) setOn(part, { visible: false });
  }
}

/** Sets each listed shape as its lasting state says, from its drawn attributes. */
export function applyStates(nodes: ReadonlyMap<NodeId, Konva.Group>, states: ReadonlyMap<NodeId, ShapeState>, size: SlideSize): void {
  for (const [id, st] of states) {
    const node = nodes.get(id);
    if (!node) continue;
    setOn(node, {
      visible: (drawnAttr(node, "visible") as boolean) && st.visible,
      x: drawnNumber(node, "x") + st.dx * size.width,
      y: drawnNumber(node, "y") + st.dy * size.height,
      rotation: drawnNumber(node, "rotation") + st.rotation,
      scaleX: drawnNumber(node, "scaleX") * st.scale,
      scaleY: drawnNumber(node, "scaleY") * st.scale,
      opacity: drawnNumber(node, "opacity") * st.opacity,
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
      setOn(part, {
        visible: drawnAttr(part, "visible"),
        opacity: drawnNumber(part, "opacity") * frame.opacity * shown,
        x: drawnNumber(part, "x") + (frame.x - base.x) / scale,
        y: drawnNumber(part, "y") + (frame.y - base.y) / scale,
      });
      if (frame.tint?.target === "font" && isText(part))
        setOn(part, { fill: mixColor(drawnAttr(part, "fill"), frame.tint.color, frame.tint.t) });
    }
    return;
  }
  setOn(node, {
    x: frame.x,
    y: frame.y,
    rotation: frame.rotation,
    opacity: frame.opacity * drawnNumber(node, "opacity"),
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
  for (const part of paragraphNodes(node, paras)) setOn(part, { visible: shown && (drawnAttr(part, "visible") as boolean) });
}

/** Shows or hides a shape node itself (within what it was drawn as). */
export const showShape = (node: Konva.Group, shown: boolean) => setOn(node, { visible: shown && (drawnAttr(node, "visible") as boolean) });
