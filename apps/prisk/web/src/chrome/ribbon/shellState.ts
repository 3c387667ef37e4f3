import { useMemo, useState } from "react";
import type { BackstagePage } from "../backstage/items";
import { prepareTabs } from "./tabs";
import type { RibbonShellProps, RibbonTab } from "./types";

export interface SelectedTab {
  readonly tabs: readonly RibbonTab[];
  readonly selected: RibbonTab | undefined;
  /** Selects the tab; the caller hears of it when it differs from the selected one. */
  readonly select: (id: string) => void;
}

/** The shown tabs and the selected one: the caller's `activeTab`, else the shell's own choice. */
export function useSelectedTab({ tabs: given, activeTab, defaultTab, onTabChange }: RibbonShellProps): SelectedTab {
  const tabs = useMemo(() => prepareTabs(given), [given]);
  const [own, setOwn] = useState(defaultTab);
  const wanted = activeTab ?? own;
  const selected = tabs.find((tab) => tab.id === wanted) ?? tabs[0];
  const select = (id: string) => {
    if (id === selected?.id) return;
    setOwn(id);
    onTabChange?.(id);
  };
  return { tabs, selected, select };
}

export interface BackstageState {
  readonly open: boolean;
  readonly page: BackstagePage;
  readonly show: (page: BackstagePage) => void;
  readonly setPage: (page: BackstagePage) => void;
  readonly close: () => void;
}

export function useBackstageState(): BackstageState {
  const [open, setOpen] = useState(false);
  const [page, setPage] = useState<BackstagePage>("home");
  return {
    open,
    page,
    show: (at) => {
      setPage(at);
      setOpen(true);
    },
    setPage,
    close: () => setOpen(false),
  };
}
