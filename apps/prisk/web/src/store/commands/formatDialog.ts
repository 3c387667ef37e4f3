// The format dialog's values of a shape and the commands for what the user changed in them.
// Lengths are centimetres with two decimals, the line width points.
import type { Color, Line, PriskCommand, Shape } from "../../model";
import { wrapCommands } from "../../model";
import { shapeText } from "../findShape";
import { normalizeRotation } from "./shapes";

export const EMU_PER_CM = 360000;

export interface FormatValues {
  readonly fill: Color | undefined;
  readonly line: Color | undefined;
  readonly lineWidthPt: number;
  readonly dash: Line["dash"];
  readonly anchor: "top" | "middle" | "bottom";
  readonly insets: { readonly left: number; readonly top: number; readonly right: number; readonly bottom: number };
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly rotation: number;
}

const cm = (emu: number) => Math.round((emu / EMU_PER_CM) * 100) / 100;
const emu = (centimetres: number) => Math.round(centimetres * EMU_PER_CM);

export function formatDialogValues(shape: Shape): FormatValues {
  const props = shapeText(shape)?.props;
  const insets = props?.insets ?? { left: 91440, top: 45720, right: 91440, bottom: 45720 };
  const line = shape.line;
  return {
    fill: shape.fill?.kind === "solid" ? shape.fill.value : undefined,
    line: line?.fill.kind === "solid" ? line.fill.value : undefined,
    lineWidthPt: Math.round(((line?.width ?? 12700) / 12700) * 100) / 100,
    dash: line?.dash ?? "solid",
    anchor: props?.anchor ?? "top",
    insets: { left: cm(insets.left), top: cm(insets.top), right: cm(insets.right), bottom: cm(insets.bottom) },
    x: cm(shape.transform.x),
    y: cm(shape.transform.y),
    w: cm(shape.transform.w),
    h: cm(shape.transform.h),
    rotation: shape.transform.rotationDeg ?? 0,
  };
}

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

/** The commands for the changed values: style, text anchor and insets, and one shape's frame. */
export function formatDialogCommands(shapes: readonly Shape[], before: FormatValues, after: FormatValues): PriskCommand | undefined {
  const ids = shapes.map((s) => s.id);
  const commands: PriskCommand[] = [];
  const fillChanged = !same(before.fill, after.fill);
  const lineChanged = !same(before.line, after.line) || before.lineWidthPt !== after.lineWidthPt || before.dash !== after.dash;
  if (ids.length > 0 && (fillChanged || lineChanged)) {
    const line: Line | null = after.line
      ? { fill: { kind: "solid", value: after.line }, width: Math.max(0, Math.round(after.lineWidthPt * 12700)), dash: after.dash }
      : null;
    commands.push({
      type: "setShapeStyle",
      shapes: ids,
      ...(fillChanged ? { fill: after.fill ? { kind: "solid", value: after.fill } : null } : {}),
      ...(lineChanged ? { line } : {}),
    });
  }
  const insetsChanged = !same(before.insets, after.insets);
  if (before.anchor !== after.anchor || insetsChanged) {
    for (const shape of shapes) {
      const body = shapeText(shape);
      if (!body) continue;
      const { left, top, right, bottom } = after.insets;
      const insets = insetsChanged ? { insets: { left: emu(left), top: emu(top), right: emu(right), bottom: emu(bottom) } } : {};
      commands.push({ type: "setTextBody", shape: shape.id, body: { ...body, props: { ...body.props, anchor: after.anchor, ...insets } } });
    }
  }
  const only = shapes.length === 1 ? shapes[0] : undefined;
  if (only) {
    const t = only.transform;
    const frame = {
      ...t,
      ...(after.x !== before.x ? { x: emu(after.x) } : {}),
      ...(after.y !== before.y ? { y: emu(after.y) } : {}),
      ...(after.w !== before.w ? { w: Math.max(0, emu(after.w)) } : {}),
      ...(after.h !== before.h ? { h: Math.max(0, emu(after.h)) } : {}),
      ...(after.rotation !== before.rotation ? { rotationDeg: normalizeRotation(after.rotation) } : {}),
    };
    if (!same(frame, t)) commands.push({ type: "setTransform", shapes: [[only.id, frame]] });
  }
  return wrapCommands(commands);
}
