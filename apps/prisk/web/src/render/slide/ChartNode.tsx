// A chart shape: a transparent hit rectangle under the painted scene. The scene painter comes with
// the chart renderer; until then the node paints nothing over its hit area.
import { Rect, Shape as KonvaShape } from "react-konva";
import type { ChartShape } from "../../model";
import { hitFill } from "./AutoShapeNode";
import { chartSceneOf } from "./chart";
import type { RenderContext } from "./RenderContext";

export interface ChartNodeProps {
  readonly chart: ChartShape;
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

export function ChartNode({ chart, w, h, ctx }: ChartNodeProps) {
  const scene = chartSceneOf(chart, w, h, ctx.palette);
  return (
    <>
      <Rect name="chart-hit" width={w} height={h} fill={hitFill} />
      <KonvaShape name="chart" listening={false} width={w} height={h} scene={scene} sceneFunc={() => {}} />
    </>
  );
}
