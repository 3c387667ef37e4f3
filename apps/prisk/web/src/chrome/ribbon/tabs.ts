// The tabs as the ribbon shows them: empty groups and tabs dropped, contextual sets after the
// ordinary tabs, and the colours of the application's contextual sets.
import type { ReactNode } from "react";
import type { RibbonGroup, RibbonTab } from "./types";

/** The colour and label key of each contextual set of the application. */
export const contextualColors = {
  drawing: { color: "#b45309", labelKey: "ribbon.ctx.drawingTools" },
  picture: { color: "#7c3aed", labelKey: "ribbon.ctx.pictureTools" },
  table: { color: "#0f766e", labelKey: "ribbon.ctx.tableTools" },
  chart: { color: "#15803d", labelKey: "ribbon.ctx.chartTools" },
  media: { color: "#be123c", labelKey: "ribbon.ctx.mediaTools" },
} as const;

/** Copies of the tabs as members of the contextual set `label` in `color`. */
export function markContextual(tabs: readonly RibbonTab[], label: string, color: string): RibbonTab[] {
  return tabs.map((tab) => ({ ...tab, contextual: { group: label, color } }));
}

function present(items: ReactNode): boolean {
  if (Array.isArray(items)) return items.some(present);
  return items !== undefined && items !== null && items !== false;
}

export function groupShown(group: RibbonGroup): boolean {
  return present(group.items);
}

/** Empty groups dropped, then the tabs left without groups; the ordinary tabs first, then the contextual ones. */
export function prepareTabs(tabs: readonly RibbonTab[]): RibbonTab[] {
  const kept = tabs.flatMap((tab) => {
    const groups = tab.groups.filter(groupShown);
    return groups.length === 0 ? [] : [groups.length === tab.groups.length ? tab : { ...tab, groups }];
  });
  return [...kept.filter((tab) => !tab.contextual), ...kept.filter((tab) => tab.contextual)];
}
