// Which slides a show plays and the copies it plays them from.
import type { NodeId, Presentation, ShowSettings, Slide } from "../../model";

/**
 * The presentation's slides cut to the range (1-based, inclusive) when one is given, without the
 * hidden ones except the current slide; and where the show starts (0 when the current is not in it).
 */
export function showSlideList(
  slides: readonly Slide[],
  current: NodeId | undefined,
  range?: { readonly start: number; readonly end: number },
): { readonly ids: NodeId[]; readonly start: number } {
  const inRange = range ? slides.slice(Math.max(0, range.start - 1), Math.max(0, range.end)) : slides;
  const ids = inRange.filter((s) => !s.hidden || s.id === current).map((s) => s.id);
  const start = current === undefined ? -1 : ids.indexOf(current);
  return { ids, start: Math.max(0, start) };
}

/** The custom show's slides in its own order that exist and are not hidden; empty when it is gone. */
export function customShowSlides(pres: Presentation, customShow: number): NodeId[] {
  const show = pres.customShows?.find((s) => s.id === customShow);
  if (!show) return [];
  const byId = new Map(pres.slides.map((s) => [s.id, s]));
  return show.slideIds.filter((id) => {
    const slide = byId.get(id);
    return slide !== undefined && !slide.hidden;
  });
}

/**
 * The slides as the show plays them: without animations when the settings say so, and without
 * advance times when timings are off or a rehearsal or recording runs. Unchanged otherwise.
 */
export function prepareShowSlides(slides: readonly Slide[], settings: ShowSettings | undefined, rehearsing: boolean): readonly Slide[] {
  const noAnimation = settings?.withoutAnimation === true;
  const noTimings = settings?.useTimings === false || rehearsing;
  if (!noAnimation && !noTimings) return slides;
  return slides.map((slide) => {
    let copy: Slide = slide;
    if (noAnimation && slide.animations) copy = { ...copy, animations: [] };
    if (noTimings && slide.transition?.advanceAfterMs !== undefined) {
      const transition = { ...slide.transition };
      delete transition.advanceAfterMs;
      copy = { ...copy, transition };
    }
    return copy;
  });
}

/** Whether the show starts again after its last slide: never while rehearsing or recording. */
export function showLoops(settings: ShowSettings | undefined, rehearsing: boolean): boolean {
  return !rehearsing && (settings?.loop === true || settings?.showType === "kiosk");
}
