import { useEffect, useLayoutEffect, useRef } from "react";

export interface RibbonKeyActions {
  /** Alt was pressed and released alone, with no modal dialog open. */
  readonly altToggle: () => void;
  readonly toggleCollapsed: () => void;
}

/**
 * The ribbon's page-wide keys: Alt pressed and released alone, and Ctrl+F1 (or Meta+F1) to
 * collapse or expand. Any other key, a mouse press or the window losing the focus disarms Alt.
 */
export function useRibbonKeys(enabled: boolean, actions: RibbonKeyActions): void {
  const latest = useRef(actions);
  useLayoutEffect(() => {
    latest.current = actions;
  });
  useEffect(() => {
    if (!enabled) return;
    let armed = false;
    const down = (event: KeyboardEvent) => {
      armed = event.key === "Alt" && !event.ctrlKey && !event.shiftKey && !event.metaKey;
      if (event.key === "F1" && (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey) {
        event.preventDefault();
        latest.current.toggleCollapsed();
      }
    };
    const up = (event: KeyboardEvent) => {
      if (event.key !== "Alt" || !armed) return;
      armed = false;
      // A dialog kept hidden between its openings does not count.
      const modal = [...document.querySelectorAll<HTMLElement>('[aria-modal="true"]')].some(
        (e) => e.checkVisibility?.({ visibilityProperty: true }) ?? true,
      );
      if (modal) return;
      event.preventDefault();
      latest.current.altToggle();
    };
    const disarm = () => {
      armed = false;
    };
    window.addEventListener("keydown", down);
    window.addEventListener("keyup", up);
    window.addEventListener("pointerdown", disarm, true);
    window.addEventListener("mousedown", disarm, true);
    window.addEventListener("blur", disarm);
    return () => {
      window.removeEventListener("keydown", down);
      window.removeEventListener("keyup", up);
      window.removeEventListener("pointerdown", disarm, true);
      window.removeEventListener("mousedown", disarm, true);
      window.removeEventListener("blur", disarm);
    };
  }, [enabled]);
}
