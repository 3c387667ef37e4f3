import { useCallback, useEffect, useState, type RefObject } from "react";

export interface PopupRefs {
  /** The whole control: a press outside it and outside the popup closes the popup. */
  readonly root: RefObject<HTMLElement | null>;
  readonly popup: RefObject<HTMLElement | null>;
  /** Takes the focus back when the popup closes with `refocus`. */
  readonly trigger: RefObject<HTMLElement | null>;
}

export interface Popup {
  readonly open: boolean;
  readonly toggle: () => void;
  readonly show: () => void;
  readonly close: (refocus?: boolean) => void;
}

/**
 * The open state of a control's popup: closed by a press outside the control (while `outside` is
 * set: a bottom sheet closes itself) and whenever the control becomes disabled.
 */
export function usePopup(disabled: boolean, outside: boolean, { root, popup, trigger }: PopupRefs): Popup {
  const [open, setOpen] = useState(false);
  if (disabled && open) setOpen(false);

  useEffect(() => {
    if (!open || !outside) return;
    const press = (event: Event) => {
      const target = event.target as Node | null;
      if (target && (root.current?.contains(target) || popup.current?.contains(target))) return;
      // The focus would fall to the page when the popup that holds it goes: it returns to the trigger.
      if (popup.current?.contains(document.activeElement)) trigger.current?.focus();
      setOpen(false);
    };
    document.addEventListener("pointerdown", press, true);
    return () => document.removeEventListener("pointerdown", press, true);
  }, [open, outside, root, popup, trigger]);

  const close = useCallback(
    (refocus = false) => {
      setOpen(false);
      if (refocus) trigger.current?.focus();
    },
    [trigger],
  );
  return {
    open: open && !disabled,
    toggle: useCallback(() => setOpen((was) => !was), []),
    show: useCallback(() => setOpen(true), []),
    close,
  };
}
