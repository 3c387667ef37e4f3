import { useEffect, useRef, type KeyboardEvent } from "react";
import { moveFocus } from "../ui/arrowMove";
import { formatShortcut } from "../ui/shortcutText";
import { drawIcon } from "./ControlIcon";
import { itemLook } from "./look";
import { isSeparator, type MenuEntry } from "./menuItems";

export interface MenuPanelProps {
  readonly label: string;
  readonly items: readonly MenuEntry[];
  /** Closes the popup; it runs before the chosen item's command. */
  readonly onClose: () => void;
}

const enabledItems = (menu: HTMLElement | null) => [...(menu?.querySelectorAll<HTMLElement>("[role^=menuitem]:not(:disabled)") ?? [])];

/** A menu of commands: the first enabled item takes the focus; Up and Down wrap and skip disabled items. */
export function MenuPanel({ label, items, onClose }: MenuPanelProps) {
  const menu = useRef<HTMLDivElement>(null);
  useEffect(() => {
    enabledItems(menu.current)[0]?.focus();
  }, []);
  const keyDown = (event: KeyboardEvent) => {
    if (event.key === "ArrowLeft" || event.key === "ArrowRight") return;
    if (moveFocus(event.key, enabledItems(menu.current), { edge: "wrap" })) event.preventDefault();
  };
  return (
    <div
      ref={menu}
      role="menu"
      aria-label={label}
      className="flex min-w-[11rem] max-h-[calc(100vh-7rem)] flex-col overflow-y-auto"
      onKeyDown={keyDown}
    >
      {items.map((entry, index) => {
        if (isSeparator(entry)) {
          return entry.label ? (
            <div
              key={index}
              role="separator"
              className="mt-1 border-t border-ui-border px-2 pb-0.5 pt-1 text-[11px] font-medium text-ui-muted"
            >
              {entry.label}
            </div>
          ) : (
            <div key={index} role="separator" className="my-1 border-t border-ui-border" />
          );
        }
        const radio = entry.checked !== undefined;
        return (
          <button
            key={entry.id}
            type="button"
            role={radio ? "menuitemradio" : "menuitem"}
            aria-checked={radio ? entry.checked : undefined}
            disabled={entry.disabled}
            onClick={() => {
              onClose();
              entry.onSelect();
            }}
            className={itemLook}
          >
            <span className="flex w-4 shrink-0 justify-center">{drawIcon(entry.icon, 16)}</span>
            <span className="flex-1 truncate">{entry.label}</span>
            {entry.shortcut ? <span className="pl-4 text-xs text-ui-muted">{formatShortcut(entry.shortcut)}</span> : null}
          </button>
        );
      })}
    </div>
  );
}
