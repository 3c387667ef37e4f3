// Text styles and text layout: every text body the page draws is laid out here.
export * from "./types";
export { autoNumberLabel, bulletLabels } from "./bullets";
export { codePointCount, cssFont, estimateText, measureText } from "./measure";
export {
  fontStack,
  levelDefaults,
  levelMargins,
  matchPlaceholder,
  overlayProps,
  placeholderDefOf,
  runStyleResolver,
  textClassOf,
  type TextClass,
  type TextDeck,
} from "./styles";
export { insetsPx, layoutParagraphs } from "./paragraphs";
export { findShrinkStep, layoutTextBody, shrinkSteps, type ShrinkStep } from "./body";
export { fieldDisplayText } from "./fields";
export { runCss } from "./runCss";
export { isEmptyBody, promptBody, promptKeyOf, promptsForText } from "./prompt";
export { shapeTextEnv, shapeTextLayout, textContextOf, type TextContext } from "./shapeEnv";
export { autofitPatch, resizeToFitText, textFitHeight, textOverflows, type EmuSize } from "./autofit";
