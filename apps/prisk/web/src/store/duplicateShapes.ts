// Copies of shapes for paste and duplicate: new temporary ids (children of groups too), empty
// names, the offset on the copies' own frames, and connector ends kept only between copies.
import type { Connector, NodeId, PriskCommand, Shape } from "../model";
import { wrapCommands } from "../model";

export const pasteOffset = 190500;

export function duplicateShapes(
  slide: NodeId,
  shapes: readonly Shape[],
  nextId: () => NodeId,
  offset = pasteOffset,
): { command: PriskCommand | undefined; ids: NodeId[] } {
  const renamed = new Map<NodeId, NodeId>();
  const assign = (shape: Shape): void => {
    renamed.set(shape.id, nextId());
    if (shape.kind.kind === "group") shape.kind.value.children.forEach(assign);
  };
  shapes.forEach(assign);

  const reattach = (end: Connector["start"]) => {
    if (!end) return undefined;
    const copy = renamed.get(end.shape);
    return copy === undefined ? undefined : { ...end, shape: copy };
  };
  const copy = (shape: Shape, top: boolean): Shape => {
    let kind = shape.kind;
    if (kind.kind === "group") kind = { kind: "group", value: { ...kind.value, children: kind.value.children.map((c) => copy(c, false)) } };
    else if (kind.kind === "connector") {
      const { start, end, ...rest } = kind.value;
      const s = reattach(start);
      const e = reattach(end);
      kind = { kind: "connector", value: { ...rest, ...(s ? { start: s } : {}), ...(e ? { end: e } : {}) } };
    }
    const transform = top ? { ...shape.transform, x: shape.transform.x + offset, y: shape.transform.y + offset } : shape.transform;
    return { ...structuredClone(shape), id: renamed.get(shape.id) ?? nextId(), name: "", kind: structuredClone(kind), transform };
  };
  const copies = shapes.map((s) => copy(s, true));
  return {
    command: wrapCommands(copies.map((shape): PriskCommand => ({ type: "addShape", slide, shape }))),
    ids: copies.map((c) => c.id),
  };
}
