// The chart dialogs' OK (the form's submit) and Cancel buttons.
import { useTranslate } from "../../services/i18n/LocaleGate";

export function OkCancel({ onClose, okDisabled = false }: { readonly onClose: () => void; readonly okDisabled?: boolean }) {
  const t = useTranslate();
  return (
    <div className="mt-3 flex justify-end gap-2">
      <button type="button" onClick={onClose} className="rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover">
        {t("common.cancel")}
      </button>
      <button
        type="submit"
        disabled={okDisabled}
        className="rounded border border-ui-focus bg-ui-active px-3 py-1 text-sm hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40"
      >
        {t("common.ok")}
      </button>
    </div>
  );
}
