// Autofit on the mirrored presentation after a text change: the shrink step to store, whether
// text overflows, and the frame that fits the text.
import type { BodyProps, Presentation, Shape, Slide, TextBody } from "../../model";
import { findShrinkStep, layoutTextBody } from "./body";
import { insetsPx } from "./paragraphs";
import { shapeTextEnv, textContextOf } from "./shapeEnv";
import { EMU_PER_PX } from "./types";

/** A size in EMU; the text rectangle inside the frame where the caller knows it. */
export interface EmuSize {
  readonly w: number;
  readonly h: number;
}

function envOf(pres: Presentation, slide: Slide, shape: Shape, box: EmuSize) {
  return shapeTextEnv(textContextOf(pres, slide), shape, box.w / EMU_PER_PX, box.h / EMU_PER_PX);
}

function withoutStored(props: BodyProps): BodyProps {
  const rest: { -readonly [K in keyof BodyProps]: BodyProps[K] } = { ...props };
  delete rest.fontScale;
  delete rest.lineReduction;
  return rest;
}

/** The body properties to store after shrinking anew, or nothing when they would not change. */
export function autofitPatch(pres: Presentation, slide: Slide, shape: Shape, body: TextBody, frame: EmuSize): BodyProps | undefined {
  if (body.props.autofit !== "shrink") return undefined;
  const props = withoutStored(body.props);
  const step = findShrinkStep({ ...body, props }, envOf(pres, slide, shape, frame));
  const fontScale = Math.round(step.scale * 100000);
  const lineReduction = Math.round(step.reduction * 100000);
  if (fontScale === (body.props.fontScale ?? 100000) && lineReduction === (body.props.lineReduction ?? 0)) return undefined;
  return { ...props, ...(fontScale !== 100000 ? { fontScale } : {}), ...(lineReduction !== 0 ? { lineReduction } : {}) };
}

function autoText(shape: Shape): TextBody | undefined {
  return shape.kind.kind === "auto" ? shape.kind.value.text : undefined;
}

export function textOverflows(pres: Presentation, slide: Slide, shape: Shape, box: EmuSize = shape.transform): boolean {
  const body = autoText(shape);
  if (!body) return false;
  return layoutTextBody(body, envOf(pres, slide, shape, box)).overflow;
}

/**
 * The frame height that holds a horizontal body without autofit, at least 4 pixels. `box` is the
 * text rectangle for the frame `shape.transform` (the frame itself when absent).
 */
export function textFitHeight(
  pres: Presentation,
  slide: Slide,
  shape: Shape,
  body: TextBody,
  box: EmuSize = shape.transform,
): number | undefined {
  if ((body.props.vert ?? "horizontal") !== "horizontal") return undefined;
  const laid = layoutTextBody({ ...body, props: { ...body.props, autofit: "none" } }, envOf(pres, slide, shape, box));
  const ratio = box.h > 0 ? shape.transform.h / box.h : 1;
  return Math.max(38100, Math.round(laid.height * ratio * EMU_PER_PX));
}

/** For autofit "resize": the frame size that fits the text; unwrapped text may widen it. */
export function resizeToFitText(
  pres: Presentation,
  slide: Slide,
  shape: Shape,
  body: TextBody,
  box: EmuSize = shape.transform,
): { w: number; h: number } | undefined {
  if (body.props.autofit !== "resize") return undefined;
  let w = shape.transform.w;
  let textBox = box;
  if (body.props.wrap === false && (body.props.vert ?? "horizontal") === "horizontal") {
    const laid = layoutTextBody(body, envOf(pres, slide, shape, box));
    const end = Math.max(0, ...laid.fragments.map((f) => f.x + f.width));
    const ratio = box.w > 0 ? shape.transform.w / box.w : 1;
    const px = Math.ceil((end + insetsPx(body.props.insets).right) * ratio + 1);
    if (px * EMU_PER_PX > w) {
      textBox = { w: box.w + px * EMU_PER_PX - w, h: box.h };
      w = px * EMU_PER_PX;
    }
  }
  const h = textFitHeight(pres, slide, { ...shape, transform: { ...shape.transform, w } }, body, textBox);
  return h === undefined ? undefined : { w, h };
}
