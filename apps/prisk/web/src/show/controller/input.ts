// The show's keys, clicks, taps and swipes as show actions.
import { useEffect, useLayoutEffect, useRef } from "react";
import { fieldOf } from "../../chrome/shortcuts/ShortcutMap";
import type { ShowAction } from "./reduceShow";

const keyActions: Readonly<Record<string, ShowAction>> = {
  Escape: { type: "exit" },
  Enter: { type: "enter" },
  ArrowRight: { type: "next" },
  ArrowDown: { type: "next" },
  PageDown: { type: "next" },
  " ": { type: "next" },
  n: { type: "next" },
  N: { type: "next" },
  ArrowLeft: { type: "prev" },
  ArrowUp: { type: "prev" },
  PageUp: { type: "prev" },
  Backspace: { type: "prev" },
  p: { type: "prev" },
  P: { type: "prev" },
  Home: { type: "first" },
  End: { type: "last" },
  b: { type: "blank", color: "black" },
  B: { type: "blank", color: "black" },
  ".": { type: "blank", color: "black" },
  w: { type: "blank", color: "white" },
  W: { type: "blank", color: "white" },
  ",": { type: "blank", color: "white" },
  s: { type: "toggleAuto" },
  S: { type: "toggleAuto" },
};

/** The action of a key (as `KeyboardEvent.key` names it; "Space" for the space bar too). */
export function showKeyAction(key: string): ShowAction | undefined {
  if (/^[0-9]$/.test(key)) return { type: "digit", digit: key };
  return keyActions[key === "Space" ? " " : key];
}

// The show's own surfaces are dialogs as well: a key from one of their buttons (focused by a click on
// the show toolbar, a console button or the reading view's bar) is still the show's.
const showPlaces = "[data-testid=presenter], [data-testid=presenter-console], [data-testid=reading-view]";

/** Whether a key event comes from a field, a menu or a dialog within the show, not from the show itself. */
export function isInShowField(event: Event): boolean {
  const field = fieldOf(event);
  return field !== null && !field.matches(showPlaces);
}

/** Whether a key event belongs to a field or carries a modifier the show leaves alone. */
export function ignoredKey(event: KeyboardEvent): boolean {
  return event.ctrlKey || event.metaKey || event.altKey || isInShowField(event);
}

/** The show's keys on the window, in the capture phase, while `enabled`. */
export function useShowKeys(dispatch: (action: ShowAction) => void, enabled = true): void {
  const latest = useRef(dispatch);
  useLayoutEffect(() => {
    latest.current = dispatch;
  });
  useEffect(() => {
    if (!enabled) return;
    const onKey = (event: KeyboardEvent) => {
      if (ignoredKey(event)) return;
      const action = showKeyAction(event.key);
      if (!action) return;
      event.preventDefault();
      event.stopPropagation();
      latest.current(action);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [enabled]);
}

/** A mouse click: the left half goes back, the right half on. */
export function clickHalfAction(x: number, width: number): ShowAction {
  return x < width / 2 ? { type: "prev" } : { type: "next", via: "click" };
}

/** A tap: the left third goes back, the rest on. */
export function tapThirdAction(x: number, width: number): ShowAction {
  return x < width / 3 ? { type: "prev" } : { type: "next", via: "click" };
}

/** A swipe of at least 50 px, mostly sideways: leftwards on, rightwards back. */
export function swipeAction(dx: number, dy: number): ShowAction | undefined {
  if (Math.abs(dx) < 50 || Math.abs(dx) < 1.5 * Math.abs(dy)) return undefined;
  return dx < 0 ? { type: "next" } : { type: "prev" };
}
