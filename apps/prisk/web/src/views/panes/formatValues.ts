// The format pane's sums: reading typed numbers, the value several shapes share, and the frames and
// body properties a committed number gives.
import type { BodyProps, Insets, NodeId, Shape, Transform } from "../../model";
import { sameJson } from "../../store/sameJson";

/** The number a field's text reads as: blanks dropped, the first comma a decimal point; none when it does not read. */
export function parseDecimal(text: string): number | undefined {
  const compact = text.trim().replace(/\s+/g, "").replace(",", ".");
  if (compact === "") return undefined;
  const value = Number(compact);
  return Number.isFinite(value) ? value : undefined;
}

/** The first value when every value equals it (as JSON); none for mixed values or an empty list. */
export function commonValue<T>(values: readonly T[]): T | undefined {
  const [first] = values;
  return values.length > 0 && values.every((v) => sameJson(v, first)) ? first : undefined;
}

export type FieldOutcome = { readonly kind: "restore" } | { readonly kind: "commit"; readonly value: number };

/**
 * What leaving a number field does with its text: an unreadable text, or a number the field already
 * shows, restores the field; anything else commits, clamped to the field's range.
 */
export function fieldOutcome(text: string, value: number | undefined, min: number, max: number): FieldOutcome {
  const read = parseDecimal(text);
  if (read === undefined) return { kind: "restore" };
  const clamped = Math.min(max, Math.max(min, read));
  return value === undefined || Math.abs(clamped - value) > 1e-9 ? { kind: "commit", value: clamped } : { kind: "restore" };
}

type Frames = [NodeId, Transform][];

/**
 * Every shape's height ("h") or width ("w") set to `value` units; when all of them keep their aspect,
 * the other side follows by the same ratio.
 */
export function sizeFrames(shapes: readonly Shape[], side: "w" | "h", value: number, unitEmu: number): Frames {
  const locked = shapes.length > 0 && shapes.every((s) => s.lockAspect === true);
  const other = side === "w" ? "h" : "w";
  const size = Math.max(1, Math.round(value * unitEmu));
  return shapes.map((s) => {
    const t = s.transform;
    const follow = locked ? Math.max(1, Math.round((t[other] * size) / Math.max(1, t[side]))) : t[other];
    return [s.id, { ...t, [side]: size, [other]: follow }];
  });
}

/** Every shape turned to `degrees`, brought into 0 to 360. */
export function rotationFrames(shapes: readonly Shape[], degrees: number): Frames {
  const rotationDeg = ((degrees % 360) + 360) % 360;
  return shapes.map((s) => [s.id, { ...s.transform, rotationDeg }]);
}

/** Every shape's left ("x") or top ("y") edge at `value` units from the slide's corner. */
export function positionFrames(shapes: readonly Shape[], axis: "x" | "y", value: number, unitEmu: number): Frames {
  const at = Math.round(value * unitEmu);
  return shapes.map((s) => [s.id, { ...s.transform, [axis]: at }]);
}

/** Body properties as a text shape without a body of its own has them. */
export const defaultInsets: Insets = { left: 91440, top: 45720, right: 91440, bottom: 45720 };

/** The body properties the text page shows: what the body says, else the defaults. */
export function shownBody(props: BodyProps | undefined) {
  return {
    anchor: props?.anchor ?? "top",
    vert: props?.vert ?? "horizontal",
    autofit: props?.autofit ?? "none",
    wrap: props?.wrap ?? true,
    insets: { ...defaultInsets, ...props?.insets },
    columns: props?.columns ?? 1,
    columnSpacing: props?.columnSpacing ?? 0,
  };
}

/** The change of one margin to `value` units, the other margins of each body kept. */
export function insetChange(side: keyof Insets, value: number, unitEmu: number): (props: BodyProps) => Partial<BodyProps> {
  const emu = Math.max(0, Math.round(value * unitEmu));
  return (props) => ({ insets: { ...shownBody(props).insets, [side]: emu } });
}
