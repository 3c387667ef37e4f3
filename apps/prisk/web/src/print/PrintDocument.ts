// A set of printed pages of one size: what the preview shows, the print root holds and the shell prints.
import { inches } from "./html";

export interface PrintDocument {
  readonly widthIn: number;
  readonly heightIn: number;
  /** Style rules of the page contents. */
  readonly css: string;
  /** One page box's markup per page, in print order. */
  readonly pages: readonly string[];
}

const down = (value: number) => Math.floor(value * 1000 + 1e-6) / 1000;

/**
 * The page box's size in inches: a little inside the paper. The web engine's own printing scales
 * the pages to the paper's width and cuts them at its height, so a box a fraction of a pixel
 * taller than the paper at that scale gives a blank sheet after every page: the width is whole
 * CSS pixels rounded down and the height a pixel less than the paper's at that width.
 */
export function pageBoxInches(doc: Pick<PrintDocument, "widthIn" | "heightIn">): { readonly w: number; readonly h: number } {
  const w = down(Math.floor(doc.widthIn * 96 + 1e-6) / 96);
  const h = down((Math.floor((w * 96 * doc.heightIn) / doc.widthIn) - 1) / 96);
  return { w, h };
}

/** The "@page" rule and the page boxes' rules for the document's size. */
export function pageStyleSheet(doc: Pick<PrintDocument, "widthIn" | "heightIn">): string {
  const box = pageBoxInches(doc);
  const w = inches(box.w);
  const h = inches(box.h);
  return [
    `@page{size:${inches(doc.widthIn)} ${inches(doc.heightIn)};margin:0}`,
    `.vk-print-page{position:relative;box-sizing:border-box;width:${w};height:${h};overflow:hidden;background:#fff;color:#000;` +
      "break-inside:avoid;page-break-inside:avoid}",
    // A break between boxes: before every box but the first.
    ".vk-print-page+.vk-print-page{break-before:page;page-break-before:always}",
  ].join("\n");
}
