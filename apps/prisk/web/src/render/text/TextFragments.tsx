// Laid-out text on the canvas: highlight rectangles under one text node per fragment, each marked
// with its paragraph index, in a group that takes no pointer events.
import { Group, Rect, Text } from "react-konva";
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

export function TextFragments({ fragments, opacity = 1, x = 0, y = 0, rotation = 0, name }: TextFragmentsProps) {
  return (
    <Group x={x} y={y} opacity={opacity} rotation={rotation} name={name} listening={false}>
      {fragments.map((f, i) =>
        f.highlight ? <Rect key={`h${i}`} x={f.x} y={f.y} width={f.width} height={f.fontSize} fill={f.highlight} para={f.para} /> : null,
      )}
      {fragments.map((f, i) => (
        <Text
          key={`t${i}`}
          x={f.x}
          y={f.y}
          text={f.text}
          fontFamily={f.fontFamily}
          fontSize={f.fontSize}
          fontStyle={f.fontStyle}
          textDecoration={f.textDecoration}
          fill={f.fill}
          lineHeight={1}
          wrap="none"
          para={f.para}
        />
      ))}
    </Group>
  );
}
