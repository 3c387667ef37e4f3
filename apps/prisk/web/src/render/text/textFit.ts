// The text layout's answers for the editor store: autofit and inherited paragraph and run properties.
import type { BodyProps, Presentation, RunProperties, Shape, Slide, TextBody, TextParagraphProps } from "../../model";
import { autofitPatch, resizeToFitText, textFitHeight } from "./autofit";
import { inheritedRunProps, shapeTextEnv, textContextOf } from "./shapeEnv";
import { EMU_PER_PX } from "./types";

export const layoutTextFit = {
  shrink: (pres: Presentation, slide: Slide, shape: Shape, body: TextBody, frame: { w: number; h: number }): BodyProps | undefined =>
    autofitPatch(pres, slide, { ...shape, transform: { ...shape.transform, ...frame } }, body, frame),
  resize: (pres: Presentation, slide: Slide, shape: Shape, body: TextBody) => resizeToFitText(pres, slide, shape, body),
  height: (pres: Presentation, slide: Slide, shape: Shape, body: TextBody) => textFitHeight(pres, slide, shape, body),
  paragraphProps: (pres: Presentation, slide: Slide, shape: Shape, props: TextParagraphProps): TextParagraphProps =>
    shapeTextEnv(textContextOf(pres, slide), shape, shape.transform.w / EMU_PER_PX, shape.transform.h / EMU_PER_PX).paragraphProps(props),
  runProps: (pres: Presentation, slide: Slide, shape: Shape, props: RunProperties, level: number): RunProperties =>
    inheritedRunProps(textContextOf(pres, slide), shape, props, level),
};
