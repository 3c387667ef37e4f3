// Focus entry, return and the Tab trap of dialogs and sheets.
import { useLayoutEffect, type KeyboardEvent, type RefObject } from "react";
import { keyValue } from "./shortcutKeys";

/** Elements that take the focus in a dialog's Tab order. */
export const focusableSelector = [
  "a[href]",
  "button:not([disabled]):not([data-sheet-handle])",
  "input:not([disabled])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  "[tabindex]",
]
  .map((selector) => `${selector}:not([tabindex="-1"])`)
  .join(", ");

export function focusableIn(container: HTMLElement): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>(focusableSelector)];
}

/**
 * While mounted and `active`, the container's default choice (marked "data-autofocus"), else its
 * first focusable element, else the container has the focus; on unmount or when no longer active the focus goes back to the element that had it
 * before, when that element is still on the page and the focus is nowhere or still inside the
 * container.
 */
export function useFocusEntry(container: RefObject<HTMLElement | null>, active = true): void {
  useLayoutEffect(() => {
    if (!active) return;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const box = container.current;
    if (box) (box.querySelector<HTMLElement>("[data-autofocus]:not(:disabled)") ?? focusableIn(box)[0] ?? box).focus();
    return () => {
      const now = document.activeElement;
      const lost = now === null || now === document.body || (box !== null && box.contains(now));
      if (before && before.isConnected && lost) before.focus();
    };
  }, [container, active]);
}

/** Keeps Tab and Shift+Tab inside the container; true when the key was handled. */
export function trapTab(event: KeyboardEvent, container: HTMLElement): boolean {
  if (keyValue(event) !== "Tab") return false;
  const items = focusableIn(container);
  const first = items[0];
  const last = items.at(-1);
  const active = document.activeElement;
  if (!first || !last) {
    event.preventDefault();
    return true;
  }
  if (event.shiftKey && (active === first || active === container || !container.contains(active))) {
    event.preventDefault();
    last.focus();
    return true;
  }
  if (!event.shiftKey && (active === last || !container.contains(active))) {
    event.preventDefault();
    first.focus();
    return true;
  }
  return false;
}
