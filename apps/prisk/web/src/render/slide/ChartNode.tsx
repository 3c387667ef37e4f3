// A chart shape: a transparent hit rectangle under its painted scene. The scene is painted in a
// custom canvas node that takes no pointer events; a picture fill that finishes loading after the
// first paint draws the layer once more.
import type Konva from "konva";
import { useCallback, useRef } from "react";
import { Rect, Shape as KonvaShape } from "react-konva";
import { paintChartScene } from "../../charts";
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
  const node = useRef<Konva.Shape>(null);
  const redraw = useCallback(() => node.current?.getLayer()?.batchDraw(), []);
  const paint = useCallback(
    (context: Konva.Context) => paintChartScene(context._context as CanvasRenderingContext2D, scene, redraw),
    [scene, redraw],
  );
  return (
    <>
      <Rect name="chart-hit" width={w} height={h} fill={hitFill} />
      <KonvaShape ref={node} name="chart" listening={false} width={w} height={h} scene={scene} sceneFunc={paint} />
    </>
  );
}
