// The print root: the printed pages put into the window's document for the length of a print or
// PDF operation. Under print media only it shows; on screen it never does. At most one exists.
import type { PrintDocument } from "./PrintDocument";
import { pageStyleSheet } from "./PrintDocument";

export const printRootId = "velkora-print-root";

const rootCss = [
  `#${printRootId}{display:none}`,
  "@media print{",
  "html,body{height:auto!important;min-height:0!important;overflow:visible!important;margin:0!important;padding:0!important;background:#fff!important}",
  `body>*:not(#${printRootId}){display:none!important}`,
  `#${printRootId}{display:block!important}`,
  "}",
].join("\n");

let removal: ReturnType<typeof setTimeout> | undefined;

/** Removes the print root, at once, with any removal still pending. */
export function removePrintRoot(): void {
  if (removal !== undefined) clearTimeout(removal);
  removal = undefined;
  document.getElementById(printRootId)?.remove();
}

/** Removes the print root after `ms`, unless another operation mounts one first. */
export function removePrintRootAfter(ms: number): void {
  if (removal !== undefined) clearTimeout(removal);
  removal = setTimeout(removePrintRoot, ms);
}

/** Puts the document's pages into the window's document, in place of an earlier print root. */
export function mountPrintRoot(doc: PrintDocument): HTMLElement {
  removePrintRoot();
  const root = document.createElement("div");
  root.id = printRootId;
  root.setAttribute("aria-hidden", "true");
  const style = document.createElement("style");
  style.textContent = [rootCss, doc.css, pageStyleSheet(doc)].join("\n");
  root.append(style);
  // The page boxes are the builder's markup, whose texts are escaped.
  root.insertAdjacentHTML("beforeend", doc.pages.join(""));
  document.body.append(root);
  return root;
}
