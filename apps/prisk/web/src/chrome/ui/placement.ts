// Popups stay inside the window: a popup is moved back by what it would pass beyond the far edge
// less a 4 px margin, but never before its near limit.

export const windowMargin = 4;

export interface Size {
  readonly width: number;
  readonly height: number;
}

/** The start of a popup of `size` wanted at `at` on an axis `extent` long, not before `min`. */
export function placeOnAxis(at: number, size: number, extent: number, min: number): number {
  return Math.max(min, Math.min(at, extent - windowMargin - size));
}

/** A popup's top-left corner wanted at `at`, kept inside `view`; `min` is its nearest allowed corner. */
export function placeInside(at: { x: number; y: number }, size: Size, view: Size, min: { x: number; y: number }): { x: number; y: number } {
  return { x: placeOnAxis(at.x, size.width, view.width, min.x), y: placeOnAxis(at.y, size.height, view.height, min.y) };
}

export function windowSize(): Size {
  const view = globalThis.window;
  return { width: view?.innerWidth ?? 0, height: view?.innerHeight ?? 0 };
}

export interface Span {
  readonly top: number;
  readonly bottom: number;
  readonly left: number;
}

/**
 * A dropdown's top-left corner for a control spanning `anchor`: below its left edge with a 2 px
 * gap; moved left to stay 4 px inside the window's right edge; above the control when it would
 * pass the window's lower edge and fits there; else as low as it can while its top stays inside.
 */
export function placeDropdownAt(anchor: Span, size: Size, view: Size): { x: number; y: number } {
  const gap = 2;
  const below = anchor.bottom + gap;
  const above = anchor.top - gap - size.height;
  let y = below;
  if (below + size.height > view.height - windowMargin)
    y = above >= windowMargin ? above : Math.max(windowMargin, view.height - windowMargin - size.height);
  return { x: placeOnAxis(anchor.left, size.width, view.width, windowMargin), y };
}
