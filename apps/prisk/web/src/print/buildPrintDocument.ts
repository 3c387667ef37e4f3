// The page set of the presentation in the editor store for a set of print options.
import { currentLocale } from "../services/i18n/locale";
import type { EditorStore } from "../store/EditorStore";
import type { PrintOptions } from "./options";
import { emptyPrintDocument, noPages, printPages } from "./pageHtml";
import type { PrintDocument } from "./PrintDocument";
import { selectSlides } from "./selection";
import { renderSlidePictures, type DrawSlides } from "./slidePictures";

export async function buildPrintDocument(store: EditorStore, options: PrintOptions, draw?: DrawSlides): Promise<PrintDocument> {
  const pres = store.getState().doc.pres;
  if (!pres) return emptyPrintDocument;
  const selection = selectSlides(pres, options);
  if ("error" in selection) return noPages(pres, options);
  const source = { pres, media: store.media, paths: store.shapePaths };
  const pictures = await renderSlidePictures(
    source,
    selection.slides.map((s) => s.slide),
    draw,
  );
  return printPages(pres, options, selection.slides, pictures, { now: new Date(), language: currentLocale() });
}
