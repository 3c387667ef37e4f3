import { formatShortcut } from "../ui/shortcutText";

/** A button's tooltip: its tooltip or else its label, and the shortcut in parentheses when it has one. */
export function buttonTitle(label: string, shortcut?: string, tooltip?: string): string {
  const text = tooltip || label;
  return shortcut ? `${text} (${formatShortcut(shortcut)})` : text;
}
