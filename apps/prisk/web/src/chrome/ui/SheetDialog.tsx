import { useRef, type KeyboardEvent, type ReactNode } from "react";
import { BottomSheet } from "./BottomSheet";
import { useFocusEntry } from "./focus";

export interface SheetDialogProps {
  readonly label: string;
  readonly onClose: () => void;
  readonly children?: ReactNode;
  /** The body's role (default "dialog"); null when its content carries the role, as a menu does. */
  readonly role?: string | null;
  readonly id?: string;
  readonly testId?: string;
  readonly closeOnBackdrop?: boolean;
}

/** A bottom sheet whose body is a labelled dialog: the focus enters it and goes back on close; Escape closes it. */
export function SheetDialog({ label, onClose, children, role = "dialog", id, testId, closeOnBackdrop }: SheetDialogProps) {
  const body = useRef<HTMLDivElement>(null);
  useFocusEntry(body);
  const keyDown = (event: KeyboardEvent) => {
    if (event.key !== "Escape" || event.defaultPrevented) return;
    event.preventDefault();
    event.stopPropagation();
    onClose();
  };
  return (
    <BottomSheet
      onClose={onClose}
      {...(testId === undefined ? {} : { testId })}
      {...(closeOnBackdrop === undefined ? {} : { closeOnBackdrop })}
    >
      <div
        ref={body}
        id={id}
        role={role ?? undefined}
        aria-modal={role === "dialog" ? true : undefined}
        aria-label={label}
        tabIndex={-1}
        data-sheet-body=""
        className="min-h-0 overflow-y-auto px-3 outline-none"
        onKeyDown={keyDown}
      >
        {children}
      </div>
    </BottomSheet>
  );
}
