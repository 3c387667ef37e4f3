import type { ReactNode, RefObject } from "react";
import { useCompactLayout } from "../ui/compactLayout";
import { SheetDialog } from "../ui/SheetDialog";
import { useDropdownPlacement } from "../ui/useDropdownPlacement";
import { MenuPanel } from "./MenuPanel";
import type { MenuContent } from "./menuItems";

export interface PopupPanelProps {
  readonly id: string;
  readonly label: string;
  readonly content: MenuContent;
  /** Shown above the content in the compact sheet: a split button's main action. */
  readonly head?: ReactNode;
  /** The control the dropdown hangs from. */
  readonly anchor: RefObject<HTMLElement | null>;
  readonly panel: RefObject<HTMLDivElement | null>;
  readonly onClose: () => void;
}

/** A control's popup: a dropdown below the control, or a bottom sheet in the compact layout. */
export function PopupPanel({ id, label, content, head, anchor, panel, onClose }: PopupPanelProps) {
  const compact = useCompactLayout();
  const body = typeof content === "function" ? content(onClose) : <MenuPanel label={label} items={content} onClose={onClose} />;
  const onlyMenu = typeof content !== "function" && head === undefined;

  useDropdownPlacement(!compact, panel, anchor);

  if (compact) {
    return (
      <SheetDialog label={label} onClose={onClose} role={onlyMenu ? null : "dialog"} id={id} testId="popup-sheet">
        {head}
        {body}
      </SheetDialog>
    );
  }
  return (
    <div
      ref={panel}
      id={id}
      role={typeof content === "function" ? "dialog" : undefined}
      aria-label={typeof content === "function" ? label : undefined}
      className="fixed z-40 rounded border border-ui-border bg-ui-panel p-1 text-ui-fg shadow-lg"
    >
      {body}
    </div>
  );
}
