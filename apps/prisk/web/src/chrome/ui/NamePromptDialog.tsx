import { useId, useState, type FormEvent } from "react";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { ModalDialog } from "./ModalDialog";

export interface NamePromptDialogProps {
  readonly open: boolean;
  readonly title: string;
  readonly label: string;
  readonly initialValue?: string;
  readonly confirmLabel?: string;
  readonly onSubmit: (name: string) => void;
  readonly onClose: () => void;
}

/** Asks for a name; on submit it closes and hands on the trimmed name, unless that is empty. */
export function NamePromptDialog({ open, title, label, initialValue = "", confirmLabel, onSubmit, onClose }: NamePromptDialogProps) {
  return (
    <ModalDialog open={open} title={title} onClose={onClose}>
      {/* Mounted afresh on every opening, so the field starts from the initial value each time. */}
      <NameForm label={label} initialValue={initialValue} confirmLabel={confirmLabel} onSubmit={onSubmit} onClose={onClose} />
    </ModalDialog>
  );
}

function NameForm({
  label,
  initialValue,
  confirmLabel,
  onSubmit,
  onClose,
}: Omit<NamePromptDialogProps, "open" | "title" | "initialValue"> & { readonly initialValue: string }) {
  const t = useTranslate();
  const fieldId = useId();
  const [value, setValue] = useState(initialValue);
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const name = value.trim();
    if (name === "") return;
    onClose();
    onSubmit(name);
  };
  return (
    <form onSubmit={submit} className="flex flex-col gap-3">
      <label htmlFor={fieldId} className="text-sm">
        {label}
      </label>
      <input
        id={fieldId}
        value={value}
        autoComplete="off"
        onChange={(event) => setValue(event.target.value)}
        className="rounded border border-ui-border bg-ui-bg px-2 py-1 text-sm focus:border-ui-focus focus-visible:outline-2 focus-visible:outline-ui-focus"
      />
      <div className="flex justify-end gap-2">
        <button type="button" onClick={onClose} className="rounded border border-ui-border px-3 py-1 text-sm hover:bg-ui-hover">
          {t("common.cancel")}
        </button>
        <button type="submit" className="rounded border border-ui-focus bg-ui-active px-3 py-1 text-sm hover:bg-ui-hover">
          {confirmLabel ?? t("common.ok")}
        </button>
      </div>
    </form>
  );
}
