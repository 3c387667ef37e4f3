// Ink drawn during a show kept as shapes: each stroke one unfilled custom path in the stroke's colour.
import type { NodeId, PathCmd, PriskCommand, Shape } from "../../model";

const emuPerPx = 9525;

/** A stroke as the show's ink layer records it: points in slide pixels. */
export interface InkStroke {
  readonly mode: "pen" | "highlighter";
  /** "#" and six hex digits. */
  readonly color: string;
  readonly points: readonly { readonly x: number; readonly y: number }[];
}

/** A kept stroke: its shape, and whether it goes behind the slide's shapes. */
export interface InkShape {
  readonly shape: Shape;
  readonly back: boolean;
}

/** The points kept: each at least half a pixel from the one kept before; a lone point gets a partner. */
function thinned(points: InkStroke["points"]): { x: number; y: number }[] {
  const kept: { x: number; y: number }[] = [];
  for (const p of points) {
    const last = kept[kept.length - 1];
    if (!last || Math.hypot(p.x - last.x, p.y - last.y) >= 0.5) kept.push({ x: p.x, y: p.y });
  }
  const only = kept.length === 1 ? kept[0] : undefined;
  if (only) kept.push({ x: only.x + 0.5, y: only.y });
  return kept;
}

/**
 * The strokes as shapes named "Ink " + a number counting from `firstNumber`; a stroke without points
 * is skipped and takes no number. Pens draw 3 pixels wide, highlighters 14.
 */
export function inkToShapes(strokes: readonly InkStroke[], newId: () => NodeId, firstNumber = 1): InkShape[] {
  const shapes: InkShape[] = [];
  for (const stroke of strokes) {
    const px = thinned(stroke.points);
    if (px.length === 0) continue;
    const pts = px.map((p) => ({ x: Math.round(p.x * emuPerPx), y: Math.round(p.y * emuPerPx) }));
    const x = Math.min(...pts.map((p) => p.x));
    const y = Math.min(...pts.map((p) => p.y));
    const w = Math.max(1, Math.max(...pts.map((p) => p.x)) - x);
    const h = Math.max(1, Math.max(...pts.map((p) => p.y)) - y);
    const commands: PathCmd[] = pts.map((p, i) => ({ kind: i === 0 ? "moveTo" : "lineTo", x: p.x - x, y: p.y - y }));
    const highlighter = stroke.mode === "highlighter";
    const color = stroke.color.replace(/^#/, "").toUpperCase();
    shapes.push({
      back: highlighter,
      shape: {
        id: newId(),
        name: `Ink ${firstNumber + shapes.length}`,
        kind: { kind: "auto", value: { geometry: { custom: { paths: [{ w, h, fill: false, stroke: true, commands }] } } } },
        transform: { x, y, w, h, rotationDeg: 0 },
        fill: { kind: "none" },
        line: { fill: { kind: "solid", value: { kind: "rgb", value: color } }, width: (highlighter ? 14 : 3) * emuPerPx, dash: "solid" },
      },
    });
  }
  return shapes;
}

/**
 * The "addShape" commands that keep the ink of each slide (in deck order, strokes in drawing order):
 * pens on top, highlighters at the back in their order. Slides not in `order` are skipped.
 */
export function keepInkCommands(
  order: readonly NodeId[],
  ink: ReadonlyMap<NodeId, readonly InkStroke[]>,
  newId: () => NodeId,
): PriskCommand[] {
  const commands: PriskCommand[] = [];
  let number = 1;
  for (const slide of order) {
    const strokes = ink.get(slide);
    if (!strokes) continue;
    const shapes = inkToShapes(strokes, newId, number);
    number += shapes.length;
    let back = 0;
    for (const { shape, back: behind } of shapes)
      commands.push(behind ? { type: "addShape", slide, shape, index: back++ } : { type: "addShape", slide, shape });
  }
  return commands;
}
