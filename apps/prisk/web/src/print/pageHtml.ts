// The printed pages' markup and style rules: slide pictures, handout numbers and writing lines,
// notes and the header and footer block, each placed absolutely in inches.
import type { Presentation } from "../model";
import { formatDateField } from "../services/i18n/dateFields";
import { translate } from "../services/i18n/locale";
import { defaultNotesHeaderFooter } from "./notesHeaderFooter";
import { element, inches, type Markup } from "./html";
import { layoutPages, pageSize, type Box, type HfPlace, type PageItem } from "./layout";
import type { PrintOptions } from "./options";
import type { PrintDocument } from "./PrintDocument";
import type { PrintedSlide } from "./selection";

const font = "Calibri, Carlito, Arial, sans-serif";

/** The style rules of the pages' contents. */
export const printCss = [
  ".vk-prisk-slide{position:absolute;display:block;object-fit:fill;box-sizing:border-box}",
  ".vk-prisk-slide.vk-frame{outline:1px solid #000}",
  `.vk-prisk-num{position:absolute;font:10pt ${font};color:#000;text-align:right}`,
  ".vk-prisk-lines{position:absolute;display:flex;flex-direction:column;justify-content:space-around}",
  ".vk-prisk-lines>div{height:0;border-bottom:1px solid #888}",
  `.vk-prisk-notes{position:absolute;font:12pt/1.35 ${font};color:#000;white-space:pre-wrap;overflow:hidden}`,
  `.vk-prisk-pageno{position:absolute;font:10pt ${font};color:#000}`,
].join("\n");

const placed = (box: Box) => `left:${inches(box.x)};top:${inches(box.y)};width:${inches(box.w)};height:${inches(box.h)}`;

const hfStyle: Readonly<Record<HfPlace, string>> = {
  header: `left:${inches(0.5)};top:${inches(0.3)}`,
  date: `right:${inches(0.5)};top:${inches(0.3)}`,
  footer: `left:${inches(0.5)};bottom:${inches(0.3)}`,
  pageNumber: `right:${inches(0.5)};bottom:${inches(0.3)}`,
};

export interface BuildMoment {
  /** The time of the build, for the printed date. */
  readonly now: Date;
  /** The interface language, for the printed date. */
  readonly language: string;
}

/** A document of pages without any: the size of A4 portrait, no style. */
export const emptyPrintDocument: PrintDocument = { widthIn: 210 / 25.4, heightIn: 297 / 25.4, css: "", pages: [] };

/**
 * The pages of the printed slides (with their pictures' data URLs, in the same order): pure over
 * the presentation, the options, the slides and the pictures.
 */
export function printPages(
  pres: Presentation,
  options: PrintOptions,
  slides: readonly PrintedSlide[],
  pictures: readonly string[],
  moment: BuildMoment,
): PrintDocument {
  const set = layoutPages(pres.slideSize, options, slides.length);
  const hf = options.notesHf ?? defaultNotesHeaderFooter;
  const date = hf.date === "off" ? undefined : formatDateField(hf.date, moment.now, moment.language);
  const hfText = (place: HfPlace, page: number): string | undefined => {
    if (place === "header") return hf.header || undefined;
    if (place === "footer") return hf.footer || undefined;
    if (place === "date") return date;
    return hf.pageNumber ? String(page) : undefined;
  };
  const item = (it: PageItem): Markup[] => {
    switch (it.kind) {
      case "slide": {
        const url = pictures[it.index] ?? "";
        return [
          element("img", {
            class: it.framed ? "vk-prisk-slide vk-frame" : "vk-prisk-slide",
            alt: translate("prisk.slideN", { n: slides[it.index]?.number ?? it.index + 1 }),
            src: url === "" ? undefined : url,
            style: placed(it.box),
          }),
        ];
      }
      case "number":
        return [element("div", { class: "vk-prisk-num", style: placed(it.box) }, String(slides[it.index]?.number ?? ""))];
      case "lines":
        return [element("div", { class: "vk-prisk-lines", style: placed(it.box) }, ...Array.from({ length: 8 }, () => element("div", {})))];
      case "notes":
        return [element("div", { class: "vk-prisk-notes", style: placed(it.box) }, slides[it.index]?.slide.notes ?? "")];
      case "hf": {
        const text = hfText(it.place, it.page);
        return text === undefined
          ? []
          : [element("div", { class: "vk-prisk-pageno", "data-hf": it.place, style: hfStyle[it.place] }, text)];
      }
    }
  };
  const pages = set.pages.map(
    (items, i) => element("div", { class: "vk-print-page", "data-page": String(i + 1) }, ...items.flatMap(item)).html,
  );
  return { widthIn: set.widthIn, heightIn: set.heightIn, css: printCss, pages };
}

/** The page set shown while the selection names no slide: the pages' size, no pages. */
export function noPages(pres: Presentation, options: PrintOptions): PrintDocument {
  const { w, h } = pageSize(pres.slideSize, options);
  return { widthIn: w, heightIn: h, css: printCss, pages: [] };
}
