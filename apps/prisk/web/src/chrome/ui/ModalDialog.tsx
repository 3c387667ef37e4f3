import { useId, useRef, type KeyboardEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { BottomSheet } from "./BottomSheet";
import { useCompactLayout } from "./compactLayout";
import { trapTab, useFocusEntry } from "./focus";

export interface ModalDialogProps {
  readonly open: boolean;
  readonly title: string;
  readonly onClose: () => void;
  readonly children?: ReactNode;
  /** Attributes of the box and of what dims the page behind it (markers for what looks at the page). */
  readonly marks?: Readonly<Record<string, string>>;
  /**
   * Kept in the page while closed, hidden and inert: opening it again shows what is already laid
   * out instead of building it anew. Not in the compact layout, whose sheet slides in each time.
   */
  readonly kept?: boolean;
}

/**
 * A modal dialog titled `title`: a centred box over a dimmed page, or a bottom sheet in the compact
 * layout. Tab stays inside it, Escape closes it, and the focus goes back where it was.
 */
export function ModalDialog({ open, kept = false, title, onClose, children, marks }: ModalDialogProps) {
  return open || kept ? (
    <OpenDialog shown={open} title={title} onClose={onClose} {...(marks ? { marks } : {})}>
      {children}
    </OpenDialog>
  ) : null;
}

// A kept dialog while closed: invisible, skipped by the page's style and layout work until shown
// again (its layout kept), and out of reach of the pointer, the keyboard and assistive technology.
const closedLook = { visibility: "hidden", contentVisibility: "hidden" } as const;

function OpenDialog({
  shown,
  title,
  onClose,
  children,
  marks = {},
}: Omit<ModalDialogProps, "open" | "kept"> & { readonly shown: boolean }) {
  const compact = useCompactLayout();
  const box = useRef<HTMLDivElement>(null);
  const headingId = useId();
  useFocusEntry(box, shown);
  const keyDown = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      if (event.defaultPrevented) return;
      event.preventDefault();
      event.stopPropagation();
      onClose();
      return;
    }
    if (box.current && trapTab(event, box.current)) event.stopPropagation();
  };
  const dialog = (className: string, extra: Record<string, string>) => (
    <div
      ref={box}
      role="dialog"
      aria-modal="true"
      aria-labelledby={headingId}
      tabIndex={-1}
      className={className}
      onKeyDown={keyDown}
      {...marks}
      {...extra}
    >
      <h2 id={headingId} className="mb-3 text-base font-semibold">
        {title}
      </h2>
      {children}
    </div>
  );
  if (compact) {
    if (!shown) return null;
    return (
      <BottomSheet onClose={onClose} closeOnBackdrop={false} testId="dialog-sheet">
        {dialog("min-h-0 overflow-y-auto px-4 pb-3 outline-none", { "data-sheet-body": "" })}
      </BottomSheet>
    );
  }
  return createPortal(
    <div
      className="fixed inset-0 z-50 flex items-center justify-center bg-black/40"
      inert={!shown}
      style={shown ? undefined : closedLook}
      {...marks}
    >
      {dialog(
        "max-h-[90vh] min-w-[18rem] max-w-[90vw] overflow-y-auto rounded-lg border border-ui-border bg-ui-panel p-4 text-ui-fg shadow-xl outline-none",
        {},
      )}
    </div>,
    document.body,
  );
}
