import { memo, useLayoutEffect, useRef, useState } from "react";
import { CollapsedGroup } from "./CollapsedGroup";
import { afterOverflow, cappedFit, collapsedSet, fitGroups, type FitMemory } from "./fit";
import { GroupBody } from "./GroupBody";
import type { RibbonTab } from "./types";

interface Measured {
  /** The tab and group labels the widths belong to. */
  readonly key: string;
  readonly widths: readonly number[];
  readonly memory: FitMemory;
}

/** The toolbar's width inside its padding. */
function innerWidth(bar: HTMLElement): number {
  const style = getComputedStyle(bar);
  return Math.floor(bar.clientWidth - (parseFloat(style.paddingLeft) || 0) - (parseFloat(style.paddingRight) || 0));
}

/**
 * A tab's groups in one row; those that do not fit are collapsed into buttons. The expanded widths
 * are measured with every group shown expanded, again whenever the labels change, and every change
 * of the toolbar's width fits the groups anew. The same tab renders nothing again.
 */
export const RibbonToolbar = memo(function RibbonToolbar({ tab }: { readonly tab: RibbonTab }) {
  const bar = useRef<HTMLDivElement>(null);
  const [measured, setMeasured] = useState<Measured | null>(null);
  const [width, setWidth] = useState<number | null>(null);
  const labels = tab.groups.map((group) => group.label);
  const priorities = tab.groups.map((group) => group.collapsePriority ?? 0);
  const key = JSON.stringify([tab.id, labels]);
  const current = measured?.key === key ? measured : null;
  const expanded =
    current && width !== null ? cappedFit(fitGroups(current.widths, labels, width, priorities), width, current.memory) : labels.length;
  const collapsed = collapsedSet(priorities, expanded);

  useLayoutEffect(() => {
    const box = bar.current;
    if (!box) return;
    const read = () => setWidth(innerWidth(box));
    read();
    if (typeof ResizeObserver !== "function") return;
    const observer = new ResizeObserver(read);
    observer.observe(box);
    return () => observer.disconnect();
  }, []);

  useLayoutEffect(() => {
    const box = bar.current;
    if (!box) return;
    if (!current) {
      const groups = [...box.querySelectorAll<HTMLElement>(":scope > [data-ribbon-group]")];
      setMeasured({ key, widths: groups.map((group) => Math.ceil(group.getBoundingClientRect().width)), memory: new Map() });
      return;
    }
    if (width === null) return;
    const memory = afterOverflow(expanded, box.scrollWidth - box.clientWidth, width, current.memory);
    if (memory !== current.memory) setMeasured({ ...current, memory });
  }, [current, width, expanded, key]);

  return (
    <div
      ref={bar}
      role="toolbar"
      aria-label={tab.toolbarLabel ?? tab.label}
      data-collapsed-groups={current ? labels.length - expanded : 0}
      data-width={width ?? undefined}
      className="flex h-16 w-full min-w-0 items-stretch overflow-hidden px-1 py-0.5"
    >
      {tab.groups.map((group, index) =>
        collapsed.has(index) ? (
          <CollapsedGroup key={index} group={group} />
        ) : (
          <div key={index} data-ribbon-group="" className="flex shrink-0 border-r border-ui-border px-1 last:border-r-0">
            <GroupBody group={group} />
          </div>
        ),
      )}
    </div>
  );
});
