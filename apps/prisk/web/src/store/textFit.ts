// What the store needs of the text layout: autofit sizes and scales, and paragraph and run properties
// with their inheritance. The renderer lays text out, and the page root hands its answers to the store
// (which may not reach into the renderer); without them nothing is fitted.
import type { BodyProps, Presentation, RunProperties, Shape, Slide, TextBody, TextParagraphProps } from "../model";

export interface TextFit {
  /** The body properties after shrinking the text anew for the frame, or none when they do not change. */
  shrink(
    pres: Presentation,
    slide: Slide,
    shape: Shape,
    body: TextBody,
    frame: { readonly w: number; readonly h: number },
  ): BodyProps | undefined;
  /** The frame size that fits a "resize" body's text. */
  resize(pres: Presentation, slide: Slide, shape: Shape, body: TextBody): { w: number; h: number } | undefined;
  /** The frame height the text needs. */
  height(pres: Presentation, slide: Slide, shape: Shape, body: TextBody): number | undefined;
  /** A paragraph's properties over those it inherits from the shape's placeholder and the master. */
  paragraphProps(pres: Presentation, slide: Slide, shape: Shape, props: TextParagraphProps): TextParagraphProps;
  /** A run's properties over those it inherits at the paragraph level from the placeholder, the master and the theme. */
  runProps(pres: Presentation, slide: Slide, shape: Shape, props: RunProperties, level: number): RunProperties;
}

export const noTextFit: TextFit = {
  shrink: () => undefined,
  resize: () => undefined,
  height: () => undefined,
  paragraphProps: (_pres, _slide, _shape, props) => props,
  runProps: (_pres, _slide, _shape, props) => props,
};
