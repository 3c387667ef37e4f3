// Which slides a print takes: the range counts every slide in deck order, hidden ones included.
import type { Presentation, Slide } from "../model";
import { translate } from "../services/i18n/locale";
import type { PrintOptions } from "./options";
import { parsePageRange } from "./pageRange";

export interface PrintedSlide {
  readonly slide: Slide;
  /** The slide's number in the deck. */
  readonly number: number;
}

export type SlideSelection = { readonly slides: readonly PrintedSlide[] } | { readonly error: string };

export function selectSlides(pres: Presentation, options: Pick<PrintOptions, "range" | "section" | "hidden">): SlideSelection {
  const range = parsePageRange(options.range, pres.slides.length);
  if ("error" in range) return range;
  const wanted = new Set(range.pages);
  const section = options.section === undefined ? undefined : new Set(pres.sections?.[options.section]?.slideIds ?? []);
  const slides = pres.slides.flatMap((slide, i) =>
    wanted.has(i + 1) && (options.hidden || slide.hidden !== true) && (section === undefined || section.has(slide.id))
      ? [{ slide, number: i + 1 }]
      : [],
  );
  return slides.length === 0 ? { error: translate("prisk.print.noneInRange") } : { slides };
}
