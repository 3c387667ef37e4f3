// The click numbering the animation pane and the badges share, the drop slot of a dragged pane row,
// and the badges of each animated shape.
import type { Animation, NodeId } from "../../model";
import { triggerKey } from "../../show/anim/timeline";

const sequenceOf = (a: Animation) => (a.startOn === undefined ? "" : triggerKey(a.startOn));

/**
 * Each animation's click number: within its trigger sequence a counter rises at every on-click
 * animation and the animation takes the value after its own step (0 before the first click).
 */
export function clickNumbers(animations: readonly Animation[]): number[] {
  const counters = new Map<string, number>();
  return animations.map((a) => {
    const key = sequenceOf(a);
    const n = (counters.get(key) ?? 0) + ((a.trigger ?? "onClick") === "onClick" ? 1 : 0);
    counters.set(key, n);
    return n;
  });
}

/** The index a row dragged from `from` takes when dropped before row `before` (or at the end); none when it stays. */
export function animationDropIndex(from: number, before: number, count: number): number | undefined {
  if (!Number.isInteger(from) || !Number.isInteger(before) || from < 0 || from >= count || before < 0 || before > count) return undefined;
  const index = before > from ? before - 1 : before;
  return index === from ? undefined : index;
}

export interface Badge {
  readonly animation: NodeId;
  readonly number: number;
  readonly triggered: boolean;
}

/**
 * The badges of each animated top-level shape, in list order: one per distinct pair of click number
 * and triggered or not, belonging to the first animation with that pair.
 */
export function animationBadges(animations: readonly Animation[], topOf: (shape: NodeId) => NodeId): Map<NodeId, Badge[]> {
  const numbers = clickNumbers(animations);
  const out = new Map<NodeId, Badge[]>();
  animations.forEach((a, i) => {
    const top = topOf(a.shape);
    const badge: Badge = { animation: a.id, number: numbers[i] ?? 0, triggered: a.startOn !== undefined };
    const list = out.get(top) ?? [];
    if (!list.some((b) => b.number === badge.number && b.triggered === badge.triggered)) list.push(badge);
    out.set(top, list);
  });
  return out;
}
