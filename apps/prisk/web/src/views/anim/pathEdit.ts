// Edits of motion paths: reversing one, moving one vertex, and a drawn stroke made a path.
import { formatMotionPath, type PathCommand, type Point } from "../../show/anim/motionPath";

const endOf = (c: PathCommand): Point | undefined => (c.op === "Z" ? undefined : { x: c.x, y: c.y });

/**
 * The path run backwards from its last point, which becomes the origin: closing commands are
 * dropped, curves keep their control points exchanged, so a closed path becomes open.
 */
export function reversePath(commands: readonly PathCommand[]): PathCommand[] {
  const open = commands.filter((c) => c.op !== "Z");
  const last = open.length > 0 ? endOf(open[open.length - 1] as PathCommand) : undefined;
  if (!last) return [];
  const o = last;
  const out: PathCommand[] = [{ op: "M", x: 0, y: 0 }];
  for (let i = open.length - 1; i > 0; i--) {
    const step = open[i] as PathCommand;
    const to = endOf(open[i - 1] as PathCommand) as Point;
    if (step.op === "C")
      out.push({ op: "C", x1: step.x2 - o.x, y1: step.y2 - o.y, x2: step.x1 - o.x, y2: step.y1 - o.y, x: to.x - o.x, y: to.y - o.y });
    else out.push({ op: "L", x: to.x - o.x, y: to.y - o.y });
  }
  return out;
}

/**
 * The path with the end point of the command at `index` moved by (dx, dy): a curve's second control
 * point moves with it, and the first control point of a curve after it too. Closing commands stay.
 */
export function moveVertex(commands: readonly PathCommand[], index: number, dx: number, dy: number): PathCommand[] {
  return commands.map((c, i) => {
    if (c.op === "Z") return c;
    if (i === index) {
      const moved = { ...c, x: c.x + dx, y: c.y + dy };
      return c.op === "C" ? { ...moved, x2: c.x2 + dx, y2: c.y2 + dy } : moved;
    }
    if (i === index + 1 && c.op === "C" && commands[index]?.op !== "Z") return { ...c, x1: c.x1 + dx, y1: c.y1 + dy };
    return c;
  });
}

/** The least distance, in slide pixels, between two points taken from a drawn stroke. */
const minStep = 4;

/**
 * The path text of a stroke drawn in slide pixels: lines from its first point through points at
 * least 4 pixels apart, in fractions of the slide size. None for fewer than two points taken.
 */
export function pointsToMotionPath(
  points: readonly Point[],
  size: { readonly width: number; readonly height: number },
): string | undefined {
  if (points.length < 2 || !(size.width > 0) || !(size.height > 0)) return undefined;
  const first = points[0] as Point;
  const taken: Point[] = [first];
  for (const p of points.slice(1)) {
    const last = taken[taken.length - 1] as Point;
    if (Math.hypot(p.x - last.x, p.y - last.y) >= minStep) taken.push(p);
  }
  const final = points[points.length - 1] as Point;
  if (taken[taken.length - 1] !== final && (final.x !== first.x || final.y !== first.y)) taken.push(final);
  if (taken.length < 2) return undefined;
  const commands: PathCommand[] = taken.map((p, i) => ({
    op: i === 0 ? "M" : "L",
    x: (p.x - first.x) / size.width,
    y: (p.y - first.y) / size.height,
  }));
  return formatMotionPath(commands);
}
