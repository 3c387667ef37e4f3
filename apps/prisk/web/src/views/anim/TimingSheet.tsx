// The compact layout's Timing button: a sheet holding a tab's timing controls as rows of 44 px.
import { useState, type ComponentType, type ReactNode } from "react";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { SheetDialog } from "../../chrome/ui/SheetDialog";
import { useCompactLayout } from "../../chrome/ui/compactLayout";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { currentSlide } from "../../store/queries";
import { useEditor } from "../../store/useEditor";

export function TimingSheetButton({ disabled = false, children }: { readonly disabled?: boolean; readonly children: ReactNode }) {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  return (
    <>
      <RibbonButton label={t("prisk.touch.timing")} showLabel disabled={disabled} onClick={() => setOpen(true)} />
      {open ? (
        <SheetDialog label={t("prisk.timing")} onClose={() => setOpen(false)} testId="timing-sheet">
          <div className="flex flex-col gap-1 pb-3">{children}</div>
        </SheetDialog>
      ) : null}
    </>
  );
}

/** A tab's Timing group: its controls in the ribbon, or behind the Timing button in the compact layout. */
export function TimingGroup({ controls: Controls }: { readonly controls: ComponentType<{ readonly touch?: boolean }> }) {
  const compact = useCompactLayout();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return compact ? (
    <TimingSheetButton disabled={!hasSlide}>
      <Controls touch />
    </TimingSheetButton>
  ) : (
    <Controls />
  );
}

/** One labelled row of the sheet, at least 44 px high. */
export function SheetRow({ label, children }: { readonly label?: string; readonly children: ReactNode }) {
  return (
    <div data-sheet-row="" className="flex min-h-11 items-center justify-between gap-2 text-sm">
      {label === undefined ? null : <span>{label}</span>}
      {children}
    </div>
  );
}

/** A full-width button of the sheet. */
export function SheetButton({
  label,
  disabled,
  onClick,
}: {
  readonly label: string;
  readonly disabled?: boolean;
  readonly onClick: () => void;
}) {
  return (
    <button
      type="button"
      data-sheet-row=""
      disabled={disabled}
      onClick={onClick}
      className="h-11 w-full rounded border border-ui-border text-sm hover:bg-ui-hover disabled:cursor-not-allowed disabled:opacity-40"
    >
      {label}
    </button>
  );
}

/** A check box of the ribbon, or a row of the sheet. */
export function TimingCheck(props: {
  readonly label: string;
  readonly checked: boolean;
  readonly disabled?: boolean;
  readonly touch: boolean;
  readonly onChange: (on: boolean) => void;
}) {
  const box = (
    <input
      type="checkbox"
      aria-label={props.label}
      checked={props.checked}
      disabled={props.disabled}
      onChange={(e) => props.onChange(e.target.checked)}
      className={props.touch ? "h-6 w-6" : undefined}
    />
  );
  return (
    <label
      data-sheet-row={props.touch ? "" : undefined}
      className={`flex items-center gap-1.5 text-ui-fg ${props.touch ? "min-h-11 text-sm" : "text-xs"}`}
    >
      {box}
      {props.label}
    </label>
  );
}
