// A connector: its routed path from the engine (a straight line until it arrives) with the arrow
// ends at its first and last points.
import { Ellipse, Line } from "react-konva";
import { controlPoints } from "../../geometry/outline";
import type { Connector, PathCmd, Shape, ShapePaths } from "../../model";
import { EMU_PER_PX } from "../text/types";
import { arrowEndShape, endDirections, type ArrowShape, type Vec } from "./arrows";
import { openAttrs } from "./AutoShapeNode";
import { openOutlineStroke } from "./line";
import { OutlinePath } from "./OutlinePath";
import type { RenderContext } from "./RenderContext";

export interface ConnectorNodeProps {
  readonly shape: Shape;
  readonly connector: Connector;
  readonly entry: ShapePaths | null | undefined;
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

function ArrowEndNode({ shape, color, width }: { shape: ArrowShape; color: string; width: number }) {
  if (shape.kind === "ellipse")
    return <Ellipse x={shape.x} y={shape.y} radiusX={shape.radiusX} radiusY={shape.radiusY} fill={color} listening={false} />;
  if (shape.kind === "polyline") return <Line points={[...shape.points]} stroke={color} strokeWidth={width} listening={false} />;
  return <Line points={[...shape.points]} closed fill={color} stroke={color} strokeWidth={width / 2} listening={false} />;
}

export function ConnectorNode({ shape, connector, entry, w, h, ctx }: ConnectorNodeProps) {
  const open = openOutlineStroke(shape.line, ctx.palette);
  const commands: readonly PathCmd[] = entry?.paths[0]?.commands ?? [
    { kind: "moveTo", x: 0, y: 0 },
    { kind: "lineTo", x: w * EMU_PER_PX, y: h * EMU_PER_PX },
  ];
  const points: Vec[] = controlPoints(commands).map((p) => ({ x: p.x / EMU_PER_PX, y: p.y / EMU_PER_PX }));
  const ends = endDirections(points);
  const color = open.stroke;
  const head = ends && color ? arrowEndShape(connector.head, points[0] as Vec, ends.start, open.strokeWidth) : undefined;
  const tail = ends && color ? arrowEndShape(connector.tail, points[points.length - 1] as Vec, ends.end, open.strokeWidth) : undefined;
  return (
    <>
      <OutlinePath name="geometry" commands={commands} width={w} height={h} {...openAttrs(open)} />
      {head && color ? <ArrowEndNode shape={head} color={color} width={open.strokeWidth} /> : null}
      {tail && color ? <ArrowEndNode shape={tail} color={color} width={open.strokeWidth} /> : null}
    </>
  );
}
