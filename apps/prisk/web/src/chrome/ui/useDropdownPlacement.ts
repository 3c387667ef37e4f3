import { useLayoutEffect, type RefObject } from "react";
import { placeDropdownAt, windowSize } from "./placement";

/** Puts a fixed dropdown below (or above) its control, inside the window. */
export function placeDropdown(panel: HTMLElement, anchor: HTMLElement): void {
  const at = placeDropdownAt(anchor.getBoundingClientRect(), { width: panel.offsetWidth, height: panel.offsetHeight }, windowSize());
  panel.style.left = `${at.x}px`;
  panel.style.top = `${at.y}px`;
}

/**
 * Keeps an open dropdown in place while it is shown: a fixed element escapes the clipping of the
 * ribbon and the panes, and it is placed again whenever the window, a scrolled ancestor or its own
 * size changes.
 */
export function useDropdownPlacement(open: boolean, panel: RefObject<HTMLElement | null>, anchor: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const box = panel.current;
    const from = anchor.current;
    if (!open || !box || !from) return;
    const place = () => placeDropdown(box, from);
    place();
    window.addEventListener("resize", place);
    window.addEventListener("scroll", place, true);
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(place) : undefined;
    observer?.observe(box);
    return () => {
      window.removeEventListener("resize", place);
      window.removeEventListener("scroll", place, true);
      observer?.disconnect();
    };
  }, [open, panel, anchor]);
}
