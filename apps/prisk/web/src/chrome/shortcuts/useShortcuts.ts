import { useEffect, useLayoutEffect, useRef } from "react";
import { runShortcuts, type ShortcutMap } from "./ShortcutMap";

/** While enabled, one key-down handler on the window runs the latest map. */
export function useShortcuts(map: ShortcutMap, enabled = true): void {
  const latest = useRef(map);
  useLayoutEffect(() => {
    latest.current = map;
  });
  useEffect(() => {
    if (!enabled) return;
    const keyDown = (event: KeyboardEvent) => void runShortcuts(latest.current, event);
    window.addEventListener("keydown", keyDown);
    return () => window.removeEventListener("keydown", keyDown);
  }, [enabled]);
}
