// The rehearsal clock: time spent on each slide, with pauses left out, and how show times read.
import type { NodeId } from "../../model";

export interface Rehearsal {
  readonly times: ReadonlyMap<NodeId, number>;
  readonly slideStart: number;
  /** When the running pause began. */
  readonly paused?: number;
  /** The keep-timings question is shown. */
  readonly ask: boolean;
}

export const startRehearsal = (now: number): Rehearsal => ({ times: new Map(), slideStart: now, ask: false });

/** The time of the current visit so far. */
const visitTime = (r: Rehearsal, now: number) => Math.max(0, (r.paused ?? now) - r.slideStart);

/** The shown slide's time is added to its entry and a new visit starts (a pause stays a pause). */
export function leaveSlide(r: Rehearsal, slide: NodeId | undefined, now: number): Rehearsal {
  const times = new Map(r.times);
  if (slide !== undefined) times.set(slide, (times.get(slide) ?? 0) + visitTime(r, now));
  return { ...r, times, slideStart: now, ...(r.paused !== undefined ? { paused: now } : {}) };
}

export function togglePause(r: Rehearsal, now: number): Rehearsal {
  if (r.paused === undefined) return { ...r, paused: now };
  const { paused, ...rest } = r;
  return { ...rest, slideStart: r.slideStart + (now - paused) };
}

/** The current visit counts from 0 again; earlier visits stay. */
export function repeatSlide(r: Rehearsal, now: number): Rehearsal {
  return { ...r, slideStart: now, ...(r.paused !== undefined ? { paused: now } : {}) };
}

export const slideTime = (r: Rehearsal, slide: NodeId | undefined, now: number) =>
  (slide === undefined ? 0 : (r.times.get(slide) ?? 0)) + visitTime(r, now);

export function totalTime(r: Rehearsal, slide: NodeId | undefined, now: number): number {
  let others = 0;
  for (const [id, ms] of r.times) if (id !== slide) others += ms;
  return others + slideTime(r, slide, now);
}

export function sumTimes(times: ReadonlyMap<NodeId, number>): number {
  let sum = 0;
  for (const ms of times.values()) sum += ms;
  return sum;
}

const two = (n: number) => String(n).padStart(2, "0");

/** Whole seconds as mm:ss, and from one hour on as h:mm:ss. */
export function formatShowTime(ms: number): string {
  const total = Math.max(0, Math.floor(ms / 1000));
  const h = Math.floor(total / 3600);
  const m = Math.floor((total % 3600) / 60);
  const s = total % 60;
  return h > 0 ? `${h}:${two(m)}:${two(s)}` : `${two(m)}:${two(s)}`;
}
