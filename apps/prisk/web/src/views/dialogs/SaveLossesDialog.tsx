// The question before a save in place would leave out of the file what its reading lost: Save As…
// (a copy, the file stays whole; the default), Save anyway, or Cancel.
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { warningLines } from "../../services/i18n/locale";
import type { ReaderWarning } from "../../services/i18n/warningText";
import { answerLosses } from "../../store/actions/files";
import { useEditorStore } from "../../store/useEditor";
import type { DialogProps } from "./dialogProps";

const button = "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus";

export function SaveLossesDialog({ dialog }: DialogProps) {
  const t = useTranslate();
  const store = useEditorStore();
  const losses = Array.isArray(dialog["losses"]) ? (dialog["losses"] as readonly ReaderWarning[]) : [];
  const name = typeof dialog["name"] === "string" ? dialog["name"] : "";
  return (
    <ModalDialog open title={t("prisk.losses.title", { name })} onClose={() => answerLosses(store, "cancel")}>
      <div data-testid="save-losses" className="flex w-[32rem] max-w-full flex-col gap-3 text-sm">
        <p>{t("prisk.losses.text")}</p>
        <ul className="max-h-60 list-disc overflow-y-auto pl-5 text-ui-muted">
          {warningLines(losses).map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
        <div className="flex flex-wrap justify-end gap-2">
          <button type="button" className={`${button} font-semibold`} onClick={() => answerLosses(store, "saveAs")}>
            {t("backstage.saveAs")}
          </button>
          <button type="button" className={button} onClick={() => answerLosses(store, "save")}>
            {t("prisk.losses.save")}
          </button>
          <button type="button" className={button} onClick={() => answerLosses(store, "cancel")}>
            {t("common.cancel")}
          </button>
        </div>
      </div>
    </ModalDialog>
  );
}
