// Where a row of the selection pane lands when its grip is dragged.

/** The slot the pointer points at: the first row whose vertical middle lies below it, or after the last. */
export function dropSlot(middles: readonly number[], pointerY: number): number {
  const slot = middles.findIndex((middle) => middle > pointerY);
  return slot < 0 ? middles.length : slot;
}

/**
 * The stacking index a dropped row goes to, or none when it stays where it is. The slot counts the
 * rows with the dragged one still among them; the list shows the topmost shape first.
 */
export function droppedZ(count: number, from: number, slot: number): number | undefined {
  const to = slot > from ? slot - 1 : slot;
  return to === from ? undefined : count - 1 - to;
}
