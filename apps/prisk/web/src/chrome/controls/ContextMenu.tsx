import { useEffect, useLayoutEffect, useRef, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { moveFocus } from "../ui/arrowMove";
import { BottomSheet } from "../ui/BottomSheet";
import { useCompactLayout } from "../ui/compactLayout";
import { placeInside, windowSize } from "../ui/placement";
import { keyValue } from "../ui/shortcutKeys";
import { formatShortcut } from "../ui/shortcutText";
import { itemLook } from "./look";

export interface ContextMenuItem {
  readonly id: string;
  readonly label: string;
  readonly shortcut?: string;
  readonly disabled?: boolean;
  readonly onSelect: () => void;
}

export type ContextMenuEntry = ContextMenuItem | { readonly separator: true };

export interface ContextMenuProps {
  /** Where it opens, in window pixels; none while closed. */
  readonly at: { readonly x: number; readonly y: number } | null | undefined;
  readonly label: string;
  readonly items: readonly ContextMenuEntry[];
  readonly onClose: () => void;
}

/** A context menu at a point, kept 4 px inside the window's right and bottom edges; a bottom sheet in the compact layout. */
export function ContextMenu({ at, ...rest }: ContextMenuProps) {
  return at ? <OpenMenu at={at} {...rest} /> : null;
}

const enabledItems = (menu: HTMLElement | null) => [...(menu?.querySelectorAll<HTMLElement>("[role=menuitem]:not(:disabled)") ?? [])];

function OpenMenu({ at, label, items, onClose }: ContextMenuProps & { readonly at: { readonly x: number; readonly y: number } }) {
  const compact = useCompactLayout();
  const menu = useRef<HTMLDivElement>(null);
  const latestClose = useRef(onClose);
  useLayoutEffect(() => {
    latestClose.current = onClose;
  });

  // The focus moves in when the menu opens, and back out when it closes from inside.
  useLayoutEffect(() => {
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const box = menu.current;
    enabledItems(box)[0]?.focus();
    return () => {
      const now = document.activeElement;
      if (before?.isConnected && box && (now === null || now === document.body || box.contains(now))) before.focus();
    };
  }, []);

  useLayoutEffect(() => {
    const box = menu.current;
    if (compact || !box) return;
    const place = placeInside(at, { width: box.offsetWidth, height: box.offsetHeight }, windowSize(), { x: 0, y: 0 });
    box.style.left = `${place.x}px`;
    box.style.top = `${place.y}px`;
  }, [at, compact]);

  useEffect(() => {
    const press = (event: Event) => {
      if (menu.current?.contains(event.target as Node)) return;
      latestClose.current();
    };
    const escape = (event: globalThis.KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopPropagation();
      latestClose.current();
    };
    // The sheet closes itself from its backdrop and handle; Escape anywhere closes it.
    if (compact) window.addEventListener("keydown", escape, true);
    else document.addEventListener("pointerdown", press, true);
    return () => {
      document.removeEventListener("pointerdown", press, true);
      window.removeEventListener("keydown", escape, true);
    };
  }, [compact]);

  const keyDown = (event: KeyboardEvent) => {
    event.stopPropagation();
    if (event.key === "Escape" || keyValue(event) === "Tab") {
      event.preventDefault();
      onClose();
      return;
    }
    if (event.key !== "ArrowLeft" && event.key !== "ArrowRight" && moveFocus(event.key, enabledItems(menu.current), { edge: "wrap" })) {
      event.preventDefault();
    }
  };
  const list = (
    <div
      ref={menu}
      role="menu"
      aria-label={label}
      className={
        compact
          ? "flex flex-col px-2 pb-2"
          : "fixed z-50 flex min-w-[12rem] flex-col rounded border border-ui-border bg-ui-panel p-1 text-ui-fg shadow-lg"
      }
      style={compact ? undefined : { left: at.x, top: at.y }}
      onKeyDown={keyDown}
      onContextMenu={(event) => {
        event.preventDefault();
        event.stopPropagation();
      }}
    >
      {items.map((entry, index) =>
        "separator" in entry ? (
          <div key={index} role="separator" className="my-1 border-t border-ui-border" />
        ) : (
          <button
            key={entry.id}
            type="button"
            role="menuitem"
            disabled={entry.disabled}
            onClick={() => {
              onClose();
              entry.onSelect();
            }}
            className={`${itemLook} ${compact ? "min-h-11" : ""}`}
          >
            <span className="flex-1 truncate">{entry.label}</span>
            {entry.shortcut ? <span className="pl-6 text-xs text-ui-muted">{formatShortcut(entry.shortcut)}</span> : null}
          </button>
        ),
      )}
    </div>
  );
  return compact ? (
    <BottomSheet onClose={onClose} testId="context-sheet">
      {list}
    </BottomSheet>
  ) : (
    createPortal(list, document.body)
  );
}
