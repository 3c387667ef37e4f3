// The window dimmed while a PDF is written, with a spinner and a polite status.
import { useSyncExternalStore } from "react";
import { useTranslate } from "../services/i18n/LocaleGate";
import { isPdfBusy, subscribePdfBusy } from "./pdfBusy";

export function PdfBusyOverlay() {
  const t = useTranslate();
  const busy = useSyncExternalStore(subscribePdfBusy, isPdfBusy);
  if (!busy) return null;
  return (
    <div data-testid="pdf-busy" className="fixed inset-0 z-[100] flex items-end justify-center bg-black/20 sm:items-center">
      <div role="status" aria-live="polite" className="m-4 flex items-center gap-3 rounded bg-ui-panel px-4 py-3 text-ui-fg shadow-lg">
        <span aria-hidden="true" className="h-5 w-5 animate-spin rounded-full border-2 border-ui-border border-t-ui-focus" />
        {t("pdf.creating")}
      </div>
    </div>
  );
}
