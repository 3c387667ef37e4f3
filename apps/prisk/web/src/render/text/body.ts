// A text body laid out in its box: rotation, stacked letters, columns, shrink on overflow and the
// anchor, over the paragraph layout.
import type { TextBody } from "../../model";
import { breakLines, brokenHeight, insetsPx, layoutParagraphs, stackLines } from "./paragraphs";
import type { TextFragment, TextLayout, TextLayoutEnv } from "./types";
import { EMU_PER_PX } from "./types";

export interface ShrinkStep {
  readonly scale: number;
  readonly reduction: number;
}

/** Shrinking tries less line spacing first, then smaller text down to a quarter of its size. */
export const shrinkSteps: readonly ShrinkStep[] = [
  { scale: 1, reduction: 0 },
  { scale: 1, reduction: 0.1 },
  { scale: 1, reduction: 0.2 },
  ...[0.925, 0.85, 0.775, 0.7, 0.625, 0.55, 0.475, 0.4, 0.325, 0.25].map((scale) => ({ scale, reduction: 0.2 })),
];

interface Box {
  readonly body: TextBody;
  readonly env: TextLayoutEnv;
  /** The height text flows down: the box width for rotated text. */
  readonly flowHeight: number;
  readonly columns: number;
  readonly columnWidth: number;
  readonly spacing: number;
}

function effectiveBox(body: TextBody, env: TextLayoutEnv): Box {
  const props = body.props;
  const vert = props.vert ?? "horizontal";
  const rotated = vert === "rotate90" || vert === "rotate270";
  const insets = insetsPx(props.insets);
  let width = rotated ? env.height : env.width;
  const flowHeight = rotated ? env.width : env.height;
  let height = flowHeight;
  let laid = body;
  const columns = vert === "stacked" ? 1 : Math.max(1, Math.floor(props.columns ?? 1));
  const spacing = (props.columnSpacing ?? 0) / EMU_PER_PX;
  let columnWidth = width;
  if (vert === "stacked") {
    width = insets.left + insets.right + 1;
    laid = { ...body, props: { ...props, wrap: true } };
  } else if (columns > 1) {
    const content = width - insets.left - insets.right;
    columnWidth = Math.max(1, (content - (columns - 1) * spacing) / columns) + insets.left + insets.right;
    width = columnWidth;
    height = flowHeight * columns;
  }
  return { body: laid, env: { ...env, width, height }, flowHeight, columns, columnWidth, spacing };
}

/** The first step that fits with its layout, else the smallest step. Lines break once per scale. */
function findStep(box: Box): { step: ShrinkStep; laid: TextLayout } {
  let found = shrinkSteps[shrinkSteps.length - 1] as ShrinkStep;
  for (const step of shrinkSteps) {
    if (brokenHeight(breakLines(box.body, box.env, step.scale), step.reduction) <= box.env.height + 0.5) {
      found = step;
      break;
    }
  }
  return { step: found, laid: stackLines(breakLines(box.body, box.env, found.scale), found.scale, found.reduction) };
}

/** The first shrink step whose text fits the body's effective box, else the smallest. */
export function findShrinkStep(body: TextBody, env: TextLayoutEnv): ShrinkStep {
  return findStep(effectiveBox(body, env)).step;
}

function laidOut(body: TextBody, box: Box): { step: ShrinkStep; laid: TextLayout } {
  const props = body.props;
  let step: ShrinkStep = { scale: 1, reduction: 0 };
  if (props.autofit === "shrink") {
    if (props.fontScale === undefined && props.lineReduction === undefined) return findStep(box);
    step = { scale: (props.fontScale ?? 100000) / 100000, reduction: (props.lineReduction ?? 0) / 100000 };
  }
  return { step, laid: layoutParagraphs(box.body, box.env, step.scale, step.reduction) };
}

export function layoutTextBody(body: TextBody, env: TextLayoutEnv): TextLayout {
  const props = body.props;
  const vert = props.vert ?? "horizontal";
  const insets = insetsPx(props.insets);
  const box = effectiveBox(body, env);
  const { step, laid } = laidOut(body, box);
  let fragments: readonly TextFragment[] = laid.fragments;
  let height = laid.height;
  let overflow: boolean;
  if (box.columns > 1) {
    const columnHeight = Math.max(1, box.flowHeight - insets.top - insets.bottom);
    fragments = fragments.map((f) => {
      const k = Math.min(box.columns - 1, Math.max(0, Math.floor((f.y - insets.top + 0.2 * f.fontSize) / columnHeight)));
      return k === 0 ? f : { ...f, x: f.x + k * (box.columnWidth + box.spacing), y: f.y - k * columnHeight };
    });
    overflow = height > columnHeight * box.columns + insets.top + insets.bottom + 0.5;
    height = Math.min(height, box.flowHeight);
  } else {
    overflow = height > box.flowHeight + 0.5;
    if (vert === "stacked") {
      const width = env.width;
      fragments = fragments.map((f) => ({ ...f, x: (width - f.width) / 2 }));
    }
    const anchor = props.anchor ?? "top";
    const dy = anchor === "middle" ? (box.flowHeight - height) / 2 : anchor === "bottom" ? box.flowHeight - height : 0;
    if (dy !== 0) fragments = fragments.map((f) => ({ ...f, y: f.y + dy }));
  }
  const layout: TextLayout = { fragments, paragraphs: laid.paragraphs, height, scale: step.scale, lineReduction: step.reduction, overflow };
  return vert === "rotate90" ? { ...layout, rotation: 90 } : vert === "rotate270" ? { ...layout, rotation: 270 } : layout;
}
