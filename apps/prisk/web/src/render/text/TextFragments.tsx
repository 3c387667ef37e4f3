// Laid-out text on the canvas: highlight rectangles under one text node per fragment, each marked
// with its paragraph index, none taking pointer events. Upright text is placed straight into its
// shape's group; turned text sits in a group of its own that carries the turn.
import { Group, Rect } from "react-konva";
import { FragmentTextNode } from "./FragmentText";
import type { TextFragment } from "./types";

export interface TextFragmentsProps {
  readonly fragments: readonly TextFragment[];
  readonly opacity?: number;
  readonly x?: number;
  readonly y?: number;
  /** Turned text: the group's turn about (x, y) and its node name. */
  readonly rotation?: number;
  readonly name?: string;
}

function nodes(fragments: readonly TextFragment[], dx: number, dy: number, opacity: number) {
  const shared = { listening: false, ...(opacity === 1 ? {} : { opacity }) };
  return (
    <>
      {fragments.map((f, i) =>
        f.highlight ? (
          <Rect key={`h${i}`} x={dx + f.x} y={dy + f.y} width={f.width} height={f.fontSize} fill={f.highlight} para={f.para} {...shared} />
        ) : null,
      )}
      {fragments.map((f, i) => (
        <FragmentTextNode
          key={`t${i}`}
          x={dx + f.x}
          y={dy + f.y}
          text={f.text}
          fontFamily={f.fontFamily}
          fontSize={f.fontSize}
          fontStyle={f.fontStyle}
          textDecoration={f.textDecoration}
          fill={f.fill}
          lineHeight={1}
          wrap="none"
          para={f.para}
          {...shared}
        />
      ))}
    </>
  );
}

export function TextFragments({ fragments, opacity = 1, x = 0, y = 0, rotation = 0, name }: TextFragmentsProps) {
  if (rotation === 0 && name === undefined) return nodes(fragments, x, y, opacity);
  return (
    <Group x={x} y={y} opacity={opacity} rotation={rotation} name={name} listening={false}>
      {nodes(fragments, 0, 0, 1)}
    </Group>
  );
}
