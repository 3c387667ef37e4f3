// The question before unsaved changes would be lost: Save, Don't save or Cancel.
import { useEffect, useState } from "react";
import { ModalDialog } from "../chrome/ui/ModalDialog";
import type { CloseGuard } from "../services/closeGuard/CloseGuard";
import { useTranslate } from "../services/i18n/LocaleGate";

export function UnsavedChangesPrompt({ guard }: { readonly guard: CloseGuard }) {
  const t = useTranslate();
  const [prompt, setPrompt] = useState(guard.getState);
  useEffect(() => guard.subscribe(() => setPrompt(guard.getState())), [guard]);
  const button =
    "rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover focus-visible:outline-2 focus-visible:outline-ui-focus";
  return (
    <ModalDialog open={prompt !== null} title={t("unsaved.question", { name: prompt?.name ?? "" })} onClose={() => guard.choose("cancel")}>
      <div data-testid="confirm-discard">
        <p className="text-sm text-ui-muted">{t("unsaved.lost")}</p>
      </div>
      <div className="mt-4 flex justify-end gap-2">
        <button type="button" data-autofocus="" className={`${button} font-semibold`} onClick={() => guard.choose("save")}>
          {t("unsaved.save")}
        </button>
        <button type="button" className={button} onClick={() => guard.choose("discard")}>
          {t("unsaved.dontSave")}
        </button>
        <button type="button" className={button} onClick={() => guard.choose("cancel")}>
          {t("common.cancel")}
        </button>
      </div>
    </ModalDialog>
  );
}
