// Thumbnails moved within a slide view are drawn again: the web engine showed the canvas of a row put
// at another place in the page white, and it stayed white until the slide changed.
import Konva from "konva";
import { useEffect, type RefObject } from "react";

/** The elements taken out and put back in by these changes: the ones moved. */
export function movedElements(records: readonly MutationRecord[]): Element[] {
  const removed = new Set<Node>();
  for (const record of records) record.removedNodes.forEach((node) => removed.add(node));
  const moved: Element[] = [];
  for (const record of records)
    record.addedNodes.forEach((node) => {
      if (removed.has(node) && node instanceof Element && !moved.includes(node)) moved.push(node);
    });
  return moved;
}

/** Draws again every canvas stage inside an element moved within the view's element (once `ready` it is there). */
export function useRedrawMoved(view: RefObject<HTMLElement | null>, ready = true): void {
  useEffect(() => {
    const box = view.current;
    if (!box || typeof MutationObserver === "undefined") return;
    const observer = new MutationObserver((records) => {
      const moved = movedElements(records);
      if (moved.length === 0) return;
      for (const stage of Konva.stages) {
        const container = stage.container();
        if (moved.some((element) => element.contains(container))) stage.batchDraw();
      }
    });
    observer.observe(box, { childList: true, subtree: true });
    return () => observer.disconnect();
  }, [view, ready]);
}
