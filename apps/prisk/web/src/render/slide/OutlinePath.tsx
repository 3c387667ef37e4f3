// An evaluated outline as a canvas shape that traces the engine's commands directly: no path text
// to parse and no path length to measure, which a path node would do for every outline it makes.
import type Konva from "konva";
import { Shape as KonvaShape } from "react-konva";
import type { PathCmd } from "../../model";
import { EMU_PER_PX } from "../text/types";

export function tracePath(context: Konva.Context, commands: readonly PathCmd[]): void {
  const k = 1 / EMU_PER_PX;
  context.beginPath();
  for (const c of commands) {
    switch (c.kind) {
      case "moveTo":
        context.moveTo(c.x * k, c.y * k);
        break;
      case "lineTo":
        context.lineTo(c.x * k, c.y * k);
        break;
      case "quadTo":
        context.quadraticCurveTo(c.x1 * k, c.y1 * k, c.x * k, c.y * k);
        break;
      case "cubicTo":
        context.bezierCurveTo(c.x1 * k, c.y1 * k, c.x2 * k, c.y2 * k, c.x * k, c.y * k);
        break;
      case "close":
        context.closePath();
        break;
      case "arcTo":
        // The engine flattens arcs before it answers.
        break;
    }
  }
}

export type OutlinePathProps = Omit<Konva.ShapeConfig, "sceneFunc"> & {
  readonly commands: readonly PathCmd[];
};

/** One sub-path, named "geometry" by its callers; w × h is the frame it lies in. */
export function OutlinePath({ commands, ...attrs }: OutlinePathProps) {
  return (
    <KonvaShape
      {...attrs}
      sceneFunc={(context, shape) => {
        tracePath(context, commands);
        context.fillStrokeShape(shape);
      }}
    />
  );
}
