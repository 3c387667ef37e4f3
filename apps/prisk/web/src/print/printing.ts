// Printing and PDF output of a page set: the print root mounted, then the host's print dialog or
// its PDF export; and the print action the panel and the application root run.
import { hostCapability, type Backend, type Paper } from "../host/Backend";
import { redrawStages } from "../render/slide/redrawStages";
import { translate } from "../services/i18n/locale";
import { pushError } from "../store/actions/errors";
import type { EditorStore } from "../store/EditorStore";
import { setPdfBusy } from "./pdfBusy";
import type { PrintDocument } from "./PrintDocument";
import { mountPrintRoot, removePrintRoot, removePrintRootAfter } from "./printRoot";

/** How long a print waits for "afterprint" once the host's print call has returned. */
export const afterPrintWait = 1500;
/** How long the desktop keeps the pages: its print dialog renders them after the command returns. */
export const desktopKeep = 60000;

type PrintHost = Pick<Backend, "kind" | "print">;
type PdfHost = Pick<Backend, "exportPdf">;

function nothing(): Error {
  return new Error(translate("print.nothing"));
}

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "object" && error !== null && "message" in error) return String(error.message);
  return String(error);
}

export async function printDocument(doc: PrintDocument, host: PrintHost): Promise<void> {
  if (doc.pages.length === 0) throw nothing();
  mountPrintRoot(doc);
  let printed: () => void = () => undefined;
  const afterPrint = new Promise<void>((done) => (printed = done));
  globalThis.addEventListener("afterprint", printed, { once: true });
  try {
    await host.print(paperOf(doc));
    let timer: ReturnType<typeof setTimeout> | undefined;
    await Promise.race([afterPrint, new Promise<void>((done) => (timer = setTimeout(done, afterPrintWait)))]);
    clearTimeout(timer);
  } catch (error) {
    removePrintRoot();
    throw error;
  } finally {
    globalThis.removeEventListener("afterprint", printed);
  }
  if (host.kind === "native") removePrintRootAfter(desktopKeep);
  else removePrintRoot();
}

/** The paper the shell is told: millimetres to 0.01. */
export function paperOf(doc: Pick<PrintDocument, "widthIn" | "heightIn">): Paper {
  const mm = (inches: number) => Math.round(inches * 25.4 * 100) / 100;
  return { widthMm: mm(doc.widthIn), heightMm: mm(doc.heightIn), landscape: doc.widthIn > doc.heightIn };
}

/** The written file's name, or null when the user cancelled. */
export async function exportPdfDocument(doc: PrintDocument, name: string, host: PdfHost): Promise<string | null> {
  if (doc.pages.length === 0) throw nothing();
  const paper = paperOf(doc);
  try {
    mountPrintRoot(doc);
    setPdfBusy(true);
    return await host.exportPdf(name, paper);
  } catch (error) {
    throw new Error(translate("pdf.failed", { message: messageOf(error) }), { cause: error });
  } finally {
    setPdfBusy(false);
    removePrintRoot();
    redrawStages();
  }
}

/** A document's name as a PDF file name: no dirty mark, no extension, "Untitled" when nothing is left. */
export function suggestedPdfName(name: string): string {
  const bare = name
    .replace(/^\s*•\s*/, "")
    .replace(/\s*•\s*$/, "")
    .trim()
    .replace(/\.[A-Za-z0-9]{1,5}$/, "");
  return `${bare === "" ? translate("doc.untitled") : bare}.pdf`;
}

export type PrintMode = "print" | "pdf";

/** Prints or exports; a failure becomes the store's error toast, a cancelled save dialog nothing. */
export async function runPrintAction(
  store: EditorStore,
  host: Pick<Backend, "kind" | "print" | "exportPdf" | "capabilities">,
  doc: PrintDocument,
  mode: PrintMode,
): Promise<void> {
  try {
    if (mode === "pdf" && hostCapability(host, "pdf"))
      await exportPdfDocument(doc, suggestedPdfName(store.getState().doc.name ?? ""), host);
    else await printDocument(doc, host);
  } catch (error) {
    pushError(store, error);
  }
}
