// What the stage's menu builders take beside the store's state: the texts, the store their items
// act on, and whether a shape's outline is one editable path (known from the outline cache).
import type { ContextMenuItem } from "../../../chrome/controls/ContextMenu";
import type { Shape } from "../../../model";
import type { Translator } from "../../../services/i18n/catalogs";
import type { EditorStore } from "../../../store/EditorStore";

export interface MenuEnv {
  readonly t: Translator;
  readonly store: EditorStore;
  readonly editablePath: (shape: Shape) => boolean;
}

/** A "✓" after the label of the current state. */
export const checked = (label: string, on: boolean): string => (on ? `${label} ✓` : label);

/** An item; `run` is called without waiting for what it starts. */
export function item(id: string, label: string, run: () => unknown, more: { shortcut?: string; disabled?: boolean } = {}): ContextMenuItem {
  return {
    id,
    label,
    ...(more.shortcut === undefined ? {} : { shortcut: more.shortcut }),
    ...(more.disabled ? { disabled: true } : {}),
    onSelect: () => void run(),
  };
}

export const separator = { separator: true } as const;
