// The shortcut runner: a map from written shortcuts to commands, tried in order for each key-down.
import { normalizeShortcut, shortcutOfEvent } from "../ui/shortcutText";

export interface ShortcutEntry {
  /** What the help dialog shows. */
  readonly label: string;
  /** The help dialog's heading; none is "General". */
  readonly group?: string;
  /** Runs the command; false declines the key, which then goes on to the next matching entry. */
  readonly run?: (event: KeyboardEvent) => unknown;
  /** Also while the focus is in a text field, a menu or a dialog. */
  readonly inField?: boolean;
  readonly when?: (event: KeyboardEvent) => boolean;
}

/** Written shortcuts ("Mod+Shift+S") to their entries, in the order they are tried. */
export type ShortcutMap = ReadonlyMap<string, ShortcutEntry>;

const fieldSelector = "input, textarea, select, [contenteditable=true], [contenteditable=''], [role=menu], [role=dialog], nav";

/** The text field or place with keys of its own that a key event comes from, the nearest one. */
export function fieldOf(event: Event): Element | null {
  const target = event.target;
  return target instanceof Element ? target.closest(fieldSelector) : null;
}

/** Whether a key event comes from a text field or a place with keys of its own. */
export function isInField(event: Event): boolean {
  return fieldOf(event) !== null;
}

/**
 * Runs the first entry that takes a key-down event and marks the event handled; true when one did.
 * Handled events and keys of an input method that is composing are left alone.
 */
export function runShortcuts(map: ShortcutMap, event: KeyboardEvent): boolean {
  if (event.defaultPrevented || event.isComposing || event.keyCode === 229) return false;
  const pressed = shortcutOfEvent(event);
  const inField = isInField(event);
  for (const [written, entry] of map) {
    if (!entry.run || normalizeShortcut(written) !== pressed) continue;
    if (inField && !entry.inField) continue;
    if (entry.when && !entry.when(event)) continue;
    if (entry.run(event) === false) continue;
    event.preventDefault();
    return true;
  }
  return false;
}

export interface ShortcutRow {
  readonly combo: string;
  readonly label: string;
  readonly group?: string;
}

export interface ShortcutGroup {
  /** The heading; none for the general group. */
  readonly group: string | undefined;
  readonly rows: readonly ShortcutRow[];
}

/** The help dialog's sections: the map's entries, then the extra rows, grouped in the order groups first appear. */
export function shortcutGroups(map: ShortcutMap, extra: readonly ShortcutRow[] = []): ShortcutGroup[] {
  const groups = new Map<string | undefined, ShortcutRow[]>();
  const rows: ShortcutRow[] = [...[...map].map(([combo, entry]) => ({ combo, label: entry.label, group: entry.group })), ...extra];
  for (const row of rows) {
    const list = groups.get(row.group) ?? [];
    list.push(row);
    groups.set(row.group, list);
  }
  return [...groups].map(([group, list]) => ({ group, rows: list }));
}
