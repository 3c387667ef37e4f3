// A table on the canvas: a hit rectangle, cell fills, cell texts and the border strokes on top,
// none of which but the hit rectangle takes pointer events.
import { Rect, Shape as KonvaShape } from "react-konva";
import type { Shape, Table } from "../../model";
import type { RenderContext } from "../slide/RenderContext";
import { TextFragments } from "../text/TextFragments";
import { tableDrawList, type StrokeDraw } from "./draw";
import { tableLayoutOf } from "./layout";

export interface TableNodeProps {
  readonly shape: Shape;
  readonly table: Table;
  readonly ctx: RenderContext;
}

/** Every border stroke in one node: a table's borders are many short lines and take no pointer events. */
function Borders({ strokes }: { strokes: readonly StrokeDraw[] }) {
  return (
    <KonvaShape
      name="table-borders"
      listening={false}
      sceneFunc={(context) => {
        const native = context._context;
        native.save();
        for (const { points, width, color, dash } of strokes) {
          native.beginPath();
          native.moveTo(points[0], points[1]);
          native.lineTo(points[2], points[3]);
          native.lineWidth = width;
          native.strokeStyle = color;
          native.setLineDash(dash ? [...dash] : []);
          native.stroke();
        }
        native.restore();
      }}
    />
  );
}

export function TableNode({ shape, table, ctx }: TableNodeProps) {
  const styles = ctx.deck.tableStyles;
  const layout = tableLayoutOf(table, ctx.deck.theme, ctx.palette, styles);
  const hidden = ctx.hiddenText === shape.id ? ctx.hiddenCell : undefined;
  const list = tableDrawList(table, layout, ctx.palette, styles, hidden);
  return (
    <>
      <Rect name="table-hit" x={list.hit.x} y={list.hit.y} width={list.hit.w} height={list.hit.h} fill="rgba(0,0,0,0)" />
      {list.fills.map((f) => (
        <Rect key={`f${f.row},${f.col}`} name="table-cell" x={f.x} y={f.y} width={f.w} height={f.h} fill={f.fill} listening={false} />
      ))}
      {list.texts.map((t) => (
        <TextFragments
          key={`t${t.row},${t.col}`}
          fragments={t.text.fragments}
          x={t.x}
          y={t.y}
          {...(t.rotation === 0 ? {} : { rotation: t.rotation, name: "cell-text-rotated" })}
        />
      ))}
      {list.strokes.length > 0 ? <Borders strokes={list.strokes} /> : null}
    </>
  );
}
