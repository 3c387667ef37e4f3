// The size of the stage an overlay covers, measured from the overlay's own box, and the slide's
// size in slide pixels: the scale between them.
import { useLayoutEffect, useState, type RefObject } from "react";
import { EMU_PER_PX } from "../../../render/text/types";
import { useEditor } from "../../../store/useEditor";

export interface StageBox {
  readonly width: number;
  readonly height: number;
  /** The slide's size in slide pixels. */
  readonly slideW: number;
  readonly slideH: number;
  /** Screen pixels per slide pixel. */
  readonly scale: number;
}

/**
 * The box of `element`, kept by a resize observer; measured at once, before the first paint, only
 * while `drawing` says something is drawn over it, so that the stage coming up does not lay the
 * page out early for nothing.
 */
export function useStageBox(element: RefObject<HTMLElement | null>, drawing = true): StageBox {
  const slideW = useEditor((s) => (s.doc.pres?.slideSize.width ?? 0) / EMU_PER_PX);
  const slideH = useEditor((s) => (s.doc.pres?.slideSize.height ?? 0) / EMU_PER_PX);
  const [size, setSize] = useState({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const box = element.current;
    if (!box) return;
    const measure = () =>
      setSize((old) =>
        old.width === box.clientWidth && old.height === box.clientHeight ? old : { width: box.clientWidth, height: box.clientHeight },
      );
    if (drawing) measure();
    const observer = new ResizeObserver(measure);
    observer.observe(box);
    return () => observer.disconnect();
  }, [element, drawing]);
  return { ...size, slideW, slideH, scale: slideW > 0 ? size.width / slideW : 0 };
}
