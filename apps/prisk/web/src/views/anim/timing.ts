// The timing dialog's fields, read from an animation, and the patch that sends only what changed.
import type { Animation, Trigger } from "../../model";
import { clampDurationMs, clampShortTimeMs } from "../../catalogue/editing";

export interface TimingFields {
  readonly trigger: Trigger;
  readonly delayMs: number;
  readonly durationMs: number;
  readonly repeat: Animation["repeat"];
  readonly rewind: boolean;
  readonly autoReverse: boolean;
  readonly startOn: Animation["startOn"];
  readonly build: Animation["build"];
  readonly iterate: Animation["iterate"];
}

export function timingFields(a: Animation): TimingFields {
  return {
    trigger: a.trigger ?? "onClick",
    delayMs: a.delayMs ?? 0,
    durationMs: a.durationMs || 500,
    repeat: a.repeat,
    rewind: a.rewind === true,
    autoReverse: a.autoReverse === true,
    startOn: a.startOn,
    build: a.build,
    iterate: a.iterate,
  };
}

/** Equality of JSON values whatever order their members were written in. */
export function sameValue(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const ka = Object.keys(a).filter((k) => (a as Record<string, unknown>)[k] !== undefined);
  const kb = Object.keys(b).filter((k) => (b as Record<string, unknown>)[k] !== undefined);
  return ka.length === kb.length && ka.every((k) => sameValue((a as Record<string, unknown>)[k], (b as Record<string, unknown>)[k]));
}

type Patch = Record<string, unknown>;

/**
 * The members of the fields that differ from the animation's own; a field cleared is sent as null.
 * None when nothing changed.
 */
export function timingPatch(a: Animation, fields: TimingFields): Patch | undefined {
  const was = timingFields(a);
  const patch: Patch = {};
  if (fields.trigger !== was.trigger) patch["trigger"] = fields.trigger;
  const delay = clampShortTimeMs(fields.delayMs);
  if (delay !== (a.delayMs ?? 0)) patch["delayMs"] = delay;
  const duration = clampDurationMs(fields.durationMs);
  if (duration !== a.durationMs) patch["durationMs"] = duration;
  for (const key of ["repeat", "startOn", "build", "iterate"] as const) {
    if (!sameValue(fields[key], was[key])) patch[key] = fields[key] ?? null;
  }
  if (fields.rewind !== was.rewind) patch["rewind"] = fields.rewind;
  if (fields.autoReverse !== was.autoReverse) patch["autoReverse"] = fields.autoReverse;
  return Object.keys(patch).length > 0 ? patch : undefined;
}

export type RepeatChoice = { readonly id: string; readonly repeat: Animation["repeat"]; readonly label: string | number };

/** The Repeat choices; a stored count not among them is one more, shown as its number of times. */
export function repeatChoices(stored: Animation["repeat"]): RepeatChoice[] {
  const counts = [2, 3, 4, 5, 10];
  const choices: RepeatChoice[] = [
    { id: "none", repeat: undefined, label: "none" },
    ...counts.map((n): RepeatChoice => ({ id: `times-${n * 1000}`, repeat: { kind: "times", value: n * 1000 }, label: n })),
    { id: "untilNextClick", repeat: { kind: "untilNextClick" }, label: "untilNextClick" },
    { id: "untilEndOfSlide", repeat: { kind: "untilEndOfSlide" }, label: "untilEndOfSlide" },
  ];
  if (stored?.kind === "times" && !counts.some((n) => n * 1000 === stored.value)) {
    choices.splice(1 + counts.length, 0, { id: `times-${stored.value}`, repeat: stored, label: stored.value / 1000 });
  }
  return choices;
}

export const repeatId = (repeat: Animation["repeat"]) =>
  repeat === undefined ? "none" : repeat.kind === "times" ? `times-${repeat.value}` : repeat.kind;
