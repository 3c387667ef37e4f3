// A table on the canvas: a hit rectangle, cell fills, cell texts and the border strokes on top,
// none of which but the hit rectangle takes pointer events.
import { Group, Line, Rect } from "react-konva";
import type { Shape, Table } from "../../model";
import type { RenderContext } from "../slide/RenderContext";
import { TextFragments } from "../text/TextFragments";
import { tableDrawList } from "./draw";
import { tableLayoutOf } from "./layout";

export interface TableNodeProps {
  readonly shape: Shape;
  readonly table: Table;
  readonly ctx: RenderContext;
}

export function TableNode({ shape, table, ctx }: TableNodeProps) {
  const styles = ctx.deck.tableStyles;
  const layout = tableLayoutOf(table, ctx.deck.theme, ctx.palette, styles);
  const hidden = ctx.hiddenText === shape.id ? ctx.hiddenCell : undefined;
  const list = tableDrawList(table, layout, ctx.palette, styles, hidden);
  return (
    <Group>
      <Rect name="table-hit" x={list.hit.x} y={list.hit.y} width={list.hit.w} height={list.hit.h} fill="rgba(0,0,0,0)" />
      {list.fills.map((f) => (
        <Rect key={`f${f.row},${f.col}`} name="table-cell" x={f.x} y={f.y} width={f.w} height={f.h} fill={f.fill} listening={false} />
      ))}
      {list.texts.map((t) =>
        t.rotation === 0 ? (
          <TextFragments key={`t${t.row},${t.col}`} fragments={t.text.fragments} x={t.x} y={t.y} />
        ) : (
          <Group key={`t${t.row},${t.col}`} name="cell-text-rotated" x={t.x} y={t.y} rotation={t.rotation} listening={false}>
            <TextFragments fragments={t.text.fragments} />
          </Group>
        ),
      )}
      {list.strokes.map((s, i) => (
        <Line key={`s${i}`} points={[...s.points]} stroke={s.color} strokeWidth={s.width} dash={s.dash ? [...s.dash] : undefined} listening={false} />
      ))}
    </Group>
  );
}
