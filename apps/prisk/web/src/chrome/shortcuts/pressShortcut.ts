// One code path for a key and a button: menus press the written shortcut as a synthetic key-down
// on the window, and whoever handles the key runs the command.
import { normalizeShortcut, shortcutParts } from "../ui/shortcutText";
import { pressOfKey } from "../ui/shortcutKeys";

/** The key-down event that pressing a written shortcut gives: bubbling and cancellable. */
export function shortcutKeyEvent(text: string): KeyboardEvent {
  const parts = shortcutParts(normalizeShortcut(text));
  const name = parts.pop() ?? "";
  const shift = parts.includes("shift");
  const press = pressOfKey(name);
  const key = shift && [...press.key].length === 1 ? press.key.toUpperCase() : press.key;
  return new KeyboardEvent("keydown", {
    key,
    code: press.code ?? "",
    ctrlKey: parts.includes("mod"),
    altKey: parts.includes("alt"),
    shiftKey: shift,
    bubbles: true,
    cancelable: true,
  });
}

/** Presses a written shortcut on the window; true when a handler consumed it. */
export function pressShortcut(text: string): boolean {
  const event = shortcutKeyEvent(text);
  window.dispatchEvent(event);
  return event.defaultPrevented;
}
