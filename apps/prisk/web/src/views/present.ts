// Where a slide show starts: the custom show the settings name, or the first slide in play.
import type { NodeId, Presentation } from "../model";

export type ShowStart = { readonly kind: "customShow"; readonly customShow: number } | { readonly kind: "slide"; readonly slide: NodeId };

/**
 * The start of a show from the beginning: the custom show named by the settings when it holds
 * slides (only for a plain show), else the first shown slide of the range (or of all slides),
 * else the range's first, else the presentation's first; undefined without slides.
 */
export function showStart(pres: Presentation, plain: boolean): ShowStart | undefined {
  const settings = pres.showSettings;
  const named = settings?.customShow;
  if (plain && named !== undefined) {
    const show = pres.customShows?.find((s) => s.id === named);
    if (show && show.slideIds.length > 0) return { kind: "customShow", customShow: named };
  }
  const range = settings?.range;
  const inPlay = range ? pres.slides.slice(Math.max(0, range.start - 1), Math.max(0, range.end)) : pres.slides;
  const slide = inPlay.find((s) => !s.hidden) ?? inPlay[0] ?? pres.slides[0];
  return slide ? { kind: "slide", slide: slide.id } : undefined;
}
