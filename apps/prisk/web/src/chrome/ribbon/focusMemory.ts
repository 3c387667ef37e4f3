import { useCallback, useRef, type RefObject } from "react";

export interface FocusMemory {
  /** Remembers the focused element unless it is the page body or inside the ribbon. */
  readonly remember: () => void;
  /** Gives the focus back to the remembered element, or removes it when that element is gone. */
  readonly giveBack: () => void;
  /** After the current event: gives the focus back when it is nowhere, on the body or in the tab row. */
  readonly restoreSoon: () => void;
}

/** The element that had the focus before the keyboard or the mouse went to the ribbon's tabs. */
export function useFocusMemory(ribbon: RefObject<HTMLElement | null>, tabRow: () => HTMLElement | null): FocusMemory {
  const remembered = useRef<HTMLElement | null>(null);
  const remember = useCallback(() => {
    const active = document.activeElement;
    if (active instanceof HTMLElement && active !== document.body && !ribbon.current?.contains(active)) remembered.current = active;
  }, [ribbon]);
  const giveBack = useCallback(() => {
    const element = remembered.current;
    if (element?.isConnected) element.focus();
    else if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
  }, []);
  const restoreSoon = useCallback(() => {
    setTimeout(() => {
      const active = document.activeElement;
      const element = remembered.current;
      if ((active === null || active === document.body || tabRow()?.contains(active)) && element?.isConnected) element.focus();
    }, 0);
  }, [tabRow]);
  return { remember, giveBack, restoreSoon };
}
