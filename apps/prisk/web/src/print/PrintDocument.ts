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

/** The "@page" rule and the page boxes' rules for the document's size. */
export function pageStyleSheet(doc: Pick<PrintDocument, "widthIn" | "heightIn">): string {
  const w = inches(doc.widthIn);
  const h = inches(doc.heightIn);
  return [
    `@page{size:${w} ${h};margin:0}`,
    `.vk-print-page{position:relative;box-sizing:border-box;width:${w};height:${h};overflow:hidden;background:#fff;color:#000;` +
      "break-after:page;page-break-after:always;break-inside:avoid;page-break-inside:avoid}",
    ".vk-print-page:last-child{break-after:auto;page-break-after:auto}",
  ].join("\n");
}
