import type { ControlIcon } from "./ControlIcon";

/** One command of a menu; with `checked` it is a radio item in that state. */
export interface MenuItem {
  readonly id: string;
  readonly label: string;
  readonly icon?: ControlIcon;
  /** A written shortcut such as "Mod+Shift+S", shown formatted. */
  readonly shortcut?: string;
  readonly checked?: boolean;
  readonly disabled?: boolean;
  readonly onSelect: () => void;
}

/** A line between items; with a label, a section heading. */
export interface MenuSeparator {
  readonly separator: true;
  readonly label?: string;
}

export type MenuEntry = MenuItem | MenuSeparator;

export function isSeparator(entry: MenuEntry): entry is MenuSeparator {
  return "separator" in entry && entry.separator;
}

/** What a menu button opens: a list of entries, or a panel drawn with the function that closes it. */
export type MenuContent = readonly MenuEntry[] | ((close: () => void) => React.ReactNode);
