// Merging a change record into the mirrored presentation.
import type { Presentation, PriskPatch, Slide } from "../../model";

export function mergePatch(pres: Presentation, patch: PriskPatch): Presentation {
  const deleted = new Set(patch.deletedSlides ?? []);
  let slides: Slide[] = deleted.size > 0 ? pres.slides.filter((s) => !deleted.has(s.id)) : [...pres.slides];
  if (patch.slides && patch.slides.length > 0) {
    const index = new Map(slides.map((s, i) => [s.id, i]));
    for (const slide of patch.slides) {
      const at = index.get(slide.id);
      if (at === undefined) {
        index.set(slide.id, slides.length);
        slides.push(slide);
      } else slides[at] = slide;
    }
  }
  if (patch.slidesOrder) {
    const byId = new Map(slides.map((s) => [s.id, s]));
    slides = patch.slidesOrder.flatMap((id) => {
      const slide = byId.get(id);
      return slide ? [slide] : [];
    });
  }
  const next: { -readonly [K in keyof Presentation]: Presentation[K] } = { ...pres, slides };
  if (patch.slideSize) next.slideSize = patch.slideSize;
  if (patch.theme !== undefined) next.theme = patch.theme;
  if (patch.master !== undefined) next.master = patch.master;
  if (patch.layouts !== undefined) next.layouts = patch.layouts;
  if (patch.designs !== undefined) next.designs = patch.designs;
  if (patch.sections !== undefined) next.sections = patch.sections;
  if (patch.view !== undefined) next.view = patch.view;
  if (patch.showSettings !== undefined) next.showSettings = patch.showSettings;
  if (patch.customShows !== undefined) next.customShows = patch.customShows;
  return next;
}
