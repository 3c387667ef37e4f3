// One arrow-key rule for every list and grid of the page. A list moves with Up and Down, a grid of
// `columns` also with Left and Right, by a whole row with Up and Down; Home and End go to the ends.
// What a move past an end does is the list's edge rule: wrap around, clamp to the end, or stay put.

export type ArrowEdge = "wrap" | "clamp" | "stay";

export interface ArrowOptions {
  readonly edge: ArrowEdge;
  /** Columns of a grid; a plain list has none. */
  readonly columns?: number;
}

/**
 * The index the focus moves to for a key among `count` items, or null when the key is not one of
 * the list's; a recognised key whose move is refused gives the current index.
 */
export function arrowMove(key: string, index: number, count: number, { edge, columns }: ArrowOptions): number | null {
  const step = columns === undefined ? 1 : Math.max(1, Math.floor(columns));
  let target: number;
  switch (key) {
    case "ArrowDown":
      target = index + step;
      break;
    case "ArrowUp":
      target = index - step;
      break;
    case "ArrowRight":
      if (columns === undefined) return null;
      target = index + 1;
      break;
    case "ArrowLeft":
      if (columns === undefined) return null;
      target = index - 1;
      break;
    case "Home":
      target = 0;
      break;
    case "End":
      target = count - 1;
      break;
    default:
      return null;
  }
  if (count <= 0) return index;
  if (target >= 0 && target < count) return target;
  if (edge === "wrap") return ((target % count) + count) % count;
  if (edge === "clamp") return Math.min(count - 1, Math.max(0, target));
  return index;
}

/**
 * Moves the focus among `items` for a key; true when the key is one of the list's. When the focus
 * is on none of them, the first item (the last for Up, Left and End) takes it.
 */
export function moveFocus(key: string, items: readonly HTMLElement[], options: ArrowOptions): boolean {
  const index = items.findIndex((item) => item === globalThis.document?.activeElement);
  const next = arrowMove(key, Math.max(0, index), items.length, options);
  if (next === null) return false;
  if (index < 0) {
    const fromEnd = key === "ArrowUp" || key === "ArrowLeft" || key === "End";
    (fromEnd ? items.at(-1) : items[0])?.focus();
  } else {
    items[next]?.focus();
  }
  return true;
}
