// A shape's text body on the canvas: the prompt of an empty placeholder when prompts are on, the
// vertical placeholder rule, and rotated bodies turned into place inside the text box.
import { Group } from "react-konva";
import type { Shape, TextBody } from "../../model";
import { translate } from "../../services/i18n/locale";
import type { RenderContext } from "../slide/RenderContext";
import { textContextOfRender } from "../slide/RenderContext";
import { drawnBody } from "./drawnBody";
import { shapeTextLayout } from "./shapeEnv";
import { TextFragments } from "./TextFragments";

export interface TextBodyNodeProps {
  readonly body: TextBody;
  readonly shape: Shape;
  /** The text box in pixels. */
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

export function TextBodyNode({ body, shape, w, h, ctx }: TextBodyNodeProps) {
  const drawn = drawnBody(body, shape, ctx, translate);
  if (!drawn) return null;
  // A turned body is laid out with the box's sides swapped, then rotated into place.
  const layout = shapeTextLayout(textContextOfRender(ctx), shape, drawn, w, h);
  const fragments = <TextFragments fragments={layout.fragments} />;
  if (layout.rotation === 90) {
    return (
      <Group name="text-rotated" x={w} y={0} rotation={90} listening={false}>
        {fragments}
      </Group>
    );
  }
  if (layout.rotation === 270) {
    return (
      <Group name="text-rotated" x={0} y={h} rotation={-90} listening={false}>
        {fragments}
      </Group>
    );
  }
  return fragments;
}
