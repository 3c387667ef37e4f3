import type { ReactNode } from "react";
import type { BackstageArgs } from "../backstage/Backstage";

/** A group of controls on a ribbon tab. */
export interface RibbonGroup {
  /** Shown under the group and its accessible name. */
  readonly label: string;
  /** The controls; absent, false or a list without a present member drops the group. */
  readonly items?: ReactNode;
  /** Higher collapses earlier; 0 by default. */
  readonly collapsePriority?: number;
}

/** The set a contextual tab belongs to, such as the drawing tools. */
export interface ContextualSet {
  readonly group: string;
  readonly color: string;
}

export interface RibbonTab {
  readonly id: string;
  readonly label: string;
  /** The accessible name of the tab's toolbar; the label when absent. */
  readonly toolbarLabel?: string;
  readonly groups: readonly RibbonGroup[];
  readonly contextual?: ContextualSet;
}

/** What the application root hands the ribbon shell, in both layouts. */
export interface RibbonShellProps {
  readonly tabs: readonly RibbonTab[];
  /** The selected tab, when the caller holds it. */
  readonly activeTab?: string;
  readonly defaultTab?: string;
  /** Called only when the chosen tab differs from the selected one. */
  readonly onTabChange?: (id: string) => void;
  readonly appName: string;
  readonly documentTitle?: string;
  readonly rightSlot?: ReactNode;
  /** The File view; without it there is no File tab. */
  readonly backstage?: BackstageArgs;
  /** A CSS colour; the interface's focus colour by default. */
  readonly accent?: string;
  /** For the compact top bar. */
  readonly undo?: UndoState;
}

export interface UndoState {
  readonly canUndo: boolean;
  readonly canRedo: boolean;
  readonly onUndo: () => void;
  readonly onRedo: () => void;
}

/** The desktop ribbon's own arguments beside the shell's. */
export interface RibbonProps extends RibbonShellProps {
  readonly collapsed?: boolean;
  readonly defaultCollapsed?: boolean;
  readonly onCollapsedChange?: (collapsed: boolean) => void;
  /** Whether Alt and Ctrl+F1 work page-wide (default true). */
  readonly globalKeys?: boolean;
}
