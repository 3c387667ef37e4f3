import { useLayoutEffect, type ReactNode, type RefObject } from "react";
import { useCompactLayout } from "../ui/compactLayout";
import { placeOnAxis, windowMargin } from "../ui/placement";
import { SheetDialog } from "../ui/SheetDialog";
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

/** Where a control's dropdown goes: below its left edge, 2 px down, moved left to stay 4 px inside the window. */
export function placeDropdown(panel: HTMLElement, anchor: HTMLElement): void {
  const rect = anchor.getBoundingClientRect();
  panel.style.top = `${rect.bottom + 2}px`;
  panel.style.left = `${placeOnAxis(rect.left, panel.offsetWidth, window.innerWidth, windowMargin)}px`;
}

/** A control's popup: a dropdown below the control, or a bottom sheet in the compact layout. */
export function PopupPanel({ id, label, content, head, anchor, panel, onClose }: PopupPanelProps) {
  const compact = useCompactLayout();
  const body = typeof content === "function" ? content(onClose) : <MenuPanel label={label} items={content} onClose={onClose} />;
  const onlyMenu = typeof content !== "function" && head === undefined;

  useLayoutEffect(() => {
    if (compact || !panel.current || !anchor.current) return;
    const box = panel.current;
    const from = anchor.current;
    placeDropdown(box, from);
    const again = () => placeDropdown(box, from);
    window.addEventListener("resize", again);
    return () => window.removeEventListener("resize", again);
  }, [compact, anchor, panel]);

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
