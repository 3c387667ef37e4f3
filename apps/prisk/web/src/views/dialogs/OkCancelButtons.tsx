// A dialog's submit button under its own name beside Cancel.
import { useTranslate } from "../../services/i18n/LocaleGate";

export function OkCancelButtons({
  ok,
  okDisabled = false,
  onClose,
}: {
  readonly ok: string;
  readonly okDisabled?: boolean;
  readonly onClose: () => void;
}) {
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
        {ok}
      </button>
    </div>
  );
}
