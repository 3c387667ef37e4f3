// Editing rules that follow from the catalogue: new animations, a change of effect, a change of
// transition, and the limits and texts of the time fields.
import type { AnimationClass, Animation, NodeId, Transition } from "../model";
import { effects, transitions } from "./catalogue";

export const maxTimeMs = 59000;

/** A time made a whole number of milliseconds within 0..4294967295 (0 when not finite). */
export function clampTimeMs(ms: number): number {
  if (!Number.isFinite(ms)) return 0;
  return Math.min(4294967295, Math.max(0, Math.round(ms)));
}
export const clampDurationMs = (ms: number) => Math.min(maxTimeMs, Math.max(10, clampTimeMs(ms)));
/** Delays, transition durations and media fades. */
export const clampShortTimeMs = (ms: number) => Math.min(maxTimeMs, clampTimeMs(ms));

export function newAnimation(shape: NodeId, cls: AnimationClass, effect: string): Animation {
  return { id: 0, shape, kind: cls, effect, trigger: "onClick", durationMs: effects[effect]?.defaultDurationMs ?? 500, delayMs: 0 };
}

export interface EffectPatch {
  readonly kind: AnimationClass;
  readonly effect: string;
  readonly durationMs?: number;
  readonly direction?: null;
}

export function effectChangePatch(animation: Animation, cls: AnimationClass, effect: string): EffectPatch {
  const entry = effects[effect];
  let patch: EffectPatch = { kind: cls, effect };
  if (effect !== animation.effect && entry) patch = { ...patch, durationMs: entry.defaultDurationMs };
  if (animation.direction !== undefined && !(entry?.directions ?? []).includes(animation.direction)) patch = { ...patch, direction: null };
  return patch;
}

export type TransitionChange =
  | { readonly kind: string }
  | { readonly direction: string }
  | { readonly option: string }
  | { readonly durationMs: number }
  | { readonly advanceOnClick: boolean }
  | { readonly advanceAfterMs: number | undefined };

const isNoTransition = (t: Transition) =>
  t.kind === "none" && t.advanceOnClick !== false && t.advanceAfterMs === undefined && t.sound === undefined;

/** The slide's transition after one change; none when nothing is left of it. */
export function editTransition(current: Transition | undefined, change: TransitionChange): Transition | undefined {
  const base: Transition = current ?? { kind: "none", durationMs: 0, advanceOnClick: true };
  const entry = transitions[base.kind];
  let next: Transition;
  if ("kind" in change) {
    const chosen = transitions[change.kind];
    const { direction: _direction, option: _option, ...kept } = base;
    void _direction;
    void _option;
    next = { ...kept, kind: change.kind, durationMs: chosen?.defaultDurationMs ?? 0 };
    if (chosen?.galleryDirection !== undefined && chosen.galleryDirection !== chosen.defaultDirection)
      next = { ...next, direction: chosen.galleryDirection };
  } else if ("direction" in change) {
    if (!(entry?.directions ?? []).includes(change.direction)) return current;
    next = { ...base, direction: change.direction };
  } else if ("option" in change) {
    if (!(entry?.options ?? []).includes(change.option)) return current;
    next = { ...base, option: change.option };
  } else if ("durationMs" in change) {
    next = { ...base, durationMs: clampShortTimeMs(change.durationMs) };
  } else if ("advanceOnClick" in change) {
    next = { ...base, advanceOnClick: change.advanceOnClick };
  } else {
    const { advanceAfterMs: _old, ...rest } = base;
    void _old;
    next = change.advanceAfterMs === undefined ? rest : { ...rest, advanceAfterMs: clampTimeMs(change.advanceAfterMs) };
  }
  return isNoTransition(next) ? undefined : next;
}

/** The next multiple of 250 above (or below) a time, kept within min and max. */
export function stepTime(ms: number, up: boolean, min: number, max: number): number {
  const step = 250;
  const next = up ? Math.floor(ms / step) * step + step : Math.ceil(ms / step) * step - step;
  return Math.min(max, Math.max(min, next));
}
