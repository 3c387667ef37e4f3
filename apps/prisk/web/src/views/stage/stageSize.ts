// The editor stage's size: the slide at the largest scale its box holds, in whole pixels.
import { EMU_PER_PX } from "../../render/text/types";

/** The stage of a slide of `slide` EMU in `box`, and its scale (0 when either is empty). */
export function stageSize(
  slide: { readonly width: number; readonly height: number },
  box: { readonly width: number; readonly height: number },
): { width: number; height: number; scale: number } {
  const slideW = slide.width / EMU_PER_PX;
  const slideH = slide.height / EMU_PER_PX;
  const scale = slideW > 0 && slideH > 0 && box.width > 0 && box.height > 0 ? Math.min(box.width / slideW, box.height / slideH) : 0;
  return { width: Math.floor(slideW * scale), height: Math.floor(slideH * scale), scale };
}
