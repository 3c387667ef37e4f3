// A shape's text body on the canvas: the prompt of an empty placeholder when prompts are on, the
// vertical placeholder rule, and rotated bodies turned into place inside the text box.
import type { Shape, TextBody } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { RenderContext } from "../slide/RenderContext";
import { textContextOfRender } from "../slide/RenderContext";
import { drawnBody } from "./drawnBody";
import { shapeTextLayout } from "./shapeEnv";
import { TextFragments } from "./TextFragments";

export interface TextBodyNodeProps {
  readonly body: TextBody;
  readonly shape: Shape;
  /** The text box in pixels, at (x, y) of the shape. */
  readonly x?: number;
  readonly y?: number;
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

export function TextBodyNode({ body, shape, x = 0, y = 0, w, h, ctx }: TextBodyNodeProps) {
  // Subscribed: a prompt already drawn is drawn again in a language chosen later.
  const translate = useTranslate();
  const drawn = drawnBody(body, shape, ctx, translate);
  if (!drawn) return null;
  // A turned body is laid out with the box's sides swapped, then rotated into place.
  const layout = shapeTextLayout(textContextOfRender(ctx), shape, drawn, w, h);
  // A turned body is drawn turned by 90° about the box's top-right corner, or by −90° about its
  // bottom-left corner.
  if (layout.rotation === 90) return <TextFragments name="text-rotated" fragments={layout.fragments} x={x + w} y={y} rotation={90} />;
  if (layout.rotation === 270) return <TextFragments name="text-rotated" fragments={layout.fragments} x={x} y={y + h} rotation={-90} />;
  return <TextFragments fragments={layout.fragments} x={x} y={y} />;
}
