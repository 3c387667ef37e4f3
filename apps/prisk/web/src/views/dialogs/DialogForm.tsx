// The frame every small dialog shares: the modal box with its title, one form whose submit is the
// confirming action, and the controls its fields are built from.
import type { FormEvent, ReactNode } from "react";
import { ModalDialog } from "../../chrome/ui/ModalDialog";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { OkCancelButtons } from "./OkCancelButtons";

export interface DialogFormProps {
  readonly title: string;
  readonly onClose: () => void;
  /** Closes the dialog first, then runs the action. */
  readonly onSubmit: () => void;
  readonly widthRem?: number;
  readonly testId?: string;
  readonly okDisabled?: boolean;
  /** Text editing stays open while the dialog has the focus. */
  readonly keepEdit?: boolean;
  /** Buttons in place of OK and Cancel. */
  readonly buttons?: ReactNode;
  readonly children: ReactNode;
}

export function DialogForm({
  title,
  onClose,
  onSubmit,
  widthRem,
  testId,
  okDisabled = false,
  keepEdit = false,
  buttons,
  children,
}: DialogFormProps) {
  const t = useTranslate();
  const submit = (e: FormEvent) => {
    e.preventDefault();
    if (okDisabled) return;
    onClose();
    onSubmit();
  };
  return (
    <ModalDialog open title={title} onClose={onClose}>
      <form
        data-testid={testId}
        {...(keepEdit ? { "data-keep-edit": "" } : {})}
        onSubmit={submit}
        // The dialog checks its own values: the browser's step checks would refuse sizes rounded to hundredths.
        noValidate
        className="flex flex-col gap-1 text-sm"
        style={widthRem === undefined ? undefined : { width: `${widthRem}rem`, maxWidth: "100%" }}
      >
        {children}
        {buttons ?? <OkCancelButtons ok={t("common.ok")} onClose={onClose} okDisabled={okDisabled} />}
      </form>
    </ModalDialog>
  );
}

export const fieldClass = "rounded border border-ui-border bg-ui-bg px-1 py-0.5 text-sm text-ui-fg disabled:opacity-40";

export function Check({
  label,
  checked,
  onChange,
  disabled = false,
  indent = false,
}: {
  readonly label: string;
  readonly checked: boolean;
  readonly onChange: (on: boolean) => void;
  readonly disabled?: boolean;
  readonly indent?: boolean;
}) {
  return (
    <label className={`flex items-center gap-2 py-0.5 ${indent ? "pl-6" : ""} ${disabled ? "opacity-40" : ""}`}>
      <input type="checkbox" checked={checked} disabled={disabled} onChange={(e) => onChange(e.target.checked)} />
      {label}
    </label>
  );
}

/** A number field that ignores what does not read as a number; `value` undefined shows 0. */
export function NumberField({
  label,
  value,
  onChange,
  step = 0.01,
  min,
  max,
  disabled = false,
  suffix,
}: {
  readonly label: string;
  readonly value: number | undefined;
  readonly onChange: (value: number) => void;
  readonly step?: number;
  readonly min?: number;
  readonly max?: number;
  readonly disabled?: boolean;
  readonly suffix?: string;
}) {
  return (
    <label className="flex items-center justify-between gap-3 py-0.5">
      <span>{label}</span>
      <span className="flex items-center gap-1">
        <input
          type="number"
          className={`${fieldClass} w-24`}
          step={step}
          min={min}
          max={max}
          disabled={disabled}
          value={value ?? 0}
          onChange={(e) => {
            const n = e.target.valueAsNumber;
            if (Number.isFinite(n)) onChange(n);
          }}
        />
        {suffix}
      </span>
    </label>
  );
}

export function Heading({ children }: { readonly children: ReactNode }) {
  return <h3 className="mt-2 font-semibold">{children}</h3>;
}
