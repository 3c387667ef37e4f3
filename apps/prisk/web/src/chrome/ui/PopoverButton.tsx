import { useId, useRef, type KeyboardEvent, type ReactNode } from "react";
import { useCompactLayout } from "./compactLayout";
import { SheetDialog } from "./SheetDialog";
import { useDropdownPlacement } from "./useDropdownPlacement";
import { usePopup } from "./usePopup";

export interface PopoverButtonProps {
  readonly label: string;
  readonly disabled?: boolean;
  /** What the button shows. */
  readonly trigger: ReactNode;
  /** The popover's content, given the function that closes it. */
  readonly children: (close: () => void) => ReactNode;
  /** The popup's role (default "dialog"); with "menu" the content is the menu. */
  readonly role?: "dialog" | "menu" | "listbox";
  readonly className?: string;
  readonly panelClassName?: string;
  /** The button's tooltip, when it is not the label. */
  readonly tooltip?: string;
  readonly testId?: string;
  /** The popover's test id. */
  readonly panelTestId?: string;
}

/** A button that toggles a popover below it (above it at the window's lower edge), or a bottom sheet in the compact layout. */
export function PopoverButton({
  label,
  disabled = false,
  trigger,
  children,
  role = "dialog",
  className,
  panelClassName,
  tooltip,
  testId,
  panelTestId,
}: PopoverButtonProps) {
  const compact = useCompactLayout();
  const root = useRef<HTMLDivElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const popup = usePopup(disabled, !compact, { root, popup: panel, trigger: button });
  const id = useId();
  useDropdownPlacement(popup.open && !compact, panel, button);
  const close = () => popup.close(true);
  const keyDown = (event: KeyboardEvent) => {
    if (event.key !== "Escape" || !popup.open) return;
    event.preventDefault();
    event.stopPropagation();
    close();
  };
  const ownRole = role === "menu" ? null : role;
  return (
    <div ref={root} className="relative inline-flex" onKeyDown={keyDown}>
      <button
        ref={button}
        type="button"
        aria-label={label}
        title={compact ? undefined : (tooltip ?? label)}
        data-testid={testId}
        aria-haspopup={role}
        aria-expanded={popup.open}
        aria-controls={popup.open ? id : undefined}
        disabled={disabled}
        onClick={popup.toggle}
        className={
          className ??
          "inline-flex items-center gap-1 rounded px-1 hover:bg-ui-hover aria-expanded:bg-ui-hover focus-visible:outline-2 focus-visible:outline-offset-1 focus-visible:outline-ui-focus disabled:cursor-not-allowed disabled:opacity-40"
        }
      >
        {trigger}
      </button>
      {popup.open && compact ? (
        <SheetDialog label={label} onClose={close} role={ownRole} id={id} testId="popover-sheet">
          {children(close)}
        </SheetDialog>
      ) : null}
      {popup.open && !compact ? (
        <div
          ref={panel}
          id={id}
          data-testid={panelTestId}
          role={ownRole ?? undefined}
          aria-label={ownRole ? label : undefined}
          className={`fixed z-40 rounded border border-ui-border bg-ui-panel p-1 text-ui-fg shadow-lg ${panelClassName ?? ""}`}
        >
          {children(close)}
        </div>
      ) : null}
    </div>
  );
}
