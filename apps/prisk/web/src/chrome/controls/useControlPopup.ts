import { useId, type KeyboardEvent } from "react";
import { useCompactLayout } from "../ui/compactLayout";
import { usePopup, type Popup, type PopupRefs } from "../ui/usePopup";

export interface ControlPopup extends Popup {
  readonly id: string;
  readonly compact: boolean;
  /** Escape while open closes the popup, goes no further and refocuses the trigger. */
  readonly onKeyDown: (event: KeyboardEvent) => void;
  /** Down on the trigger opens the popup when it is closed. */
  readonly onTriggerKeyDown: (event: KeyboardEvent) => void;
}

/** The popup of a menu or split button: open state, outside presses, Escape and Down. */
export function useControlPopup(disabled: boolean, refs: PopupRefs): ControlPopup {
  const compact = useCompactLayout();
  const popup = usePopup(disabled, !compact, refs);
  const id = useId();
  return {
    ...popup,
    id,
    compact,
    onKeyDown: (event) => {
      if (event.key !== "Escape" || !popup.open || event.defaultPrevented) return;
      event.preventDefault();
      event.stopPropagation();
      popup.close(true);
    },
    onTriggerKeyDown: (event) => {
      if (event.key !== "ArrowDown" || popup.open) return;
      event.preventDefault();
      popup.show();
    },
  };
}
