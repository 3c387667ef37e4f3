import type { KeyboardEvent } from "react";
import { arrowMove } from "../ui/arrowMove";

/** The columns a grid shows at the moment (at least 1). */
export function shownColumns(grid: HTMLElement): number {
  const template = getComputedStyle(grid).gridTemplateColumns;
  return Math.max(1, template.split(" ").filter((part) => part !== "" && part !== "none").length);
}

/**
 * The arrow keys of a gallery: from one of its enabled items, Right and Left by one, Down and Up
 * by a row, Home and End to the ends. A recognised key is consumed even when the move would leave
 * the items; the focus moves only to an item that exists.
 */
export function galleryKeyDown(event: KeyboardEvent, container: HTMLElement, columns: number): void {
  const items = [...container.querySelectorAll<HTMLElement>("[data-gallery-item]:not(:disabled)")];
  const index = items.findIndex((item) => item === event.target);
  if (index < 0) return;
  const next = arrowMove(event.key, index, items.length, { edge: "stay", columns });
  if (next === null) return;
  event.preventDefault();
  event.stopPropagation();
  if (next !== index) items[next]?.focus();
}
