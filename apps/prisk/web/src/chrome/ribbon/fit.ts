// Which groups of a ribbon toolbar fit expanded. The groups that do not are shown as buttons of
// an estimated width, in collapse order: highest priority first, the later group first among
// equals. A fit that still overflows the toolbar collapses one group more and keeps that as the
// most for the width, so that the layout cannot swing between two answers.

/** The estimated width of a collapsed group's button, in px. */
export function collapsedGroupWidth(label: string): number {
  return Math.max(52, Math.ceil(6.2 * [...label].length) + 22);
}

/** The indices of the groups in the order they collapse. */
export function collapseOrder(priorities: readonly number[]): number[] {
  return priorities
    .map((priority, index) => ({ priority, index }))
    .sort((a, b) => b.priority - a.priority || b.index - a.index)
    .map(({ index }) => index);
}

/** How many groups stay expanded in `available` px. */
export function fitGroups(widths: readonly number[], labels: readonly string[], available: number, priorities: readonly number[]): number {
  const order = collapseOrder(priorities);
  let sum = widths.reduce((total, width) => total + width, 0);
  for (let collapsed = 0; collapsed <= widths.length; collapsed += 1) {
    if (sum <= available) return widths.length - collapsed;
    const index = order[collapsed];
    if (index === undefined) break;
    sum += collapsedGroupWidth(labels[index] ?? "") - (widths[index] ?? 0);
  }
  return 0;
}

/** The most groups that stay expanded at a toolbar width, learnt from overflows. */
export type FitMemory = ReadonlyMap<number, number>;

/** The number of expanded groups for a fit at `width`, capped by what the memory learnt there. */
export function cappedFit(fitted: number, width: number, memory: FitMemory): number {
  return Math.min(fitted, memory.get(width) ?? fitted);
}

/**
 * After the fit `shown` was drawn at `width`: when its groups still overflow the toolbar by more
 * than 1 px, the memory that collapses one group more at this width; otherwise the same memory.
 */
export function afterOverflow(shown: number, overflow: number, width: number, memory: FitMemory): FitMemory {
  if (overflow <= 1 || shown <= 0) return memory;
  return new Map(memory).set(width, shown - 1);
}

/** The groups to collapse: the first (groups − expanded) of the collapse order. */
export function collapsedSet(priorities: readonly number[], expanded: number): Set<number> {
  return new Set(collapseOrder(priorities).slice(0, Math.max(0, priorities.length - expanded)));
}
