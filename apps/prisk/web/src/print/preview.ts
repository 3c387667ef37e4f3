// The preview of a page set: a document of its own for an inline frame, one page shown at a time
// and zoomed to the room the frame has.
import type { PrintDocument } from "./PrintDocument";
import { pageStyleSheet } from "./PrintDocument";

export const previewOffClass = "vk-preview-off";

const previewCss = [
  "@media screen{",
  "html{background:#d4d4d4}",
  "body{margin:0;padding:16px;display:flex;flex-direction:column;align-items:center}",
  ".vk-print-page{box-shadow:0 1px 4px rgba(0,0,0,.35);flex:none}",
  `.vk-print-page.${previewOffClass}{display:none}`,
  "}",
].join("\n");

export function printPreviewHtml(doc: PrintDocument): string {
  const css = [
    "html,body{margin:0;padding:0;background:#fff}",
    "@media print{html,body{height:auto;overflow:visible}}",
    doc.css,
    pageStyleSheet(doc),
    previewCss,
  ].join("\n");
  // The style rules hold no "</style>": the builder's and the page sheet's are fixed texts.
  return `<!doctype html><html><head><meta charset="utf-8"><style>${css}</style></head><body>${doc.pages.join("")}</body></html>`;
}

/** The zoom that fits one page into the preview area, less 40 px each way; 1 when there is no room. */
export function previewZoom(areaWidth: number, areaHeight: number, doc: Pick<PrintDocument, "widthIn" | "heightIn">): number {
  const width = areaWidth - 40;
  const height = areaHeight - 40;
  if (width <= 0 || height <= 0) return 1;
  const z = Math.min(width / (doc.widthIn * 96), height / (doc.heightIn * 96));
  return Math.min(1.5, Math.max(0.05, z));
}

/** Shows the page at `index` alone and zooms the frame's document. */
export function showPreviewPage(frameDoc: Document, index: number, zoom: number): void {
  frameDoc.querySelectorAll(".vk-print-page").forEach((page, i) => page.classList.toggle(previewOffClass, i !== index));
  frameDoc.documentElement.style.setProperty("zoom", String(zoom));
}
