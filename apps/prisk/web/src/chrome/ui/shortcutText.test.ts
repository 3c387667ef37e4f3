import { describe, expect, it } from "vitest";
import { formatShortcut, shortcutOfEvent, type ShortcutKeyEvent } from "./shortcutText";

describe("formatShortcut", () => {
  it.each([
    ["Mod+Shift+S", false, "de", "Strg+Umschalt+S"],
    ["Mod+Shift+S", false, "fr", "Ctrl+Maj+S"],
    ["Mod+Shift+S", false, "es", "Ctrl+Mayús+S"],
    ["Mod+Shift+S", false, "it", "Ctrl+Maiusc+S"],
    ["Mod+Shift+S", false, "sv", "Ctrl+Skift+S"],
    ["Mod+Shift+S", false, "da", "Ctrl+Skift+S"],
    ["Mod+Shift+S", false, "fi", "Ctrl+Vaihto+S"],
    ["Mod+Shift+S", false, "en", "Ctrl+Shift+S"],
    ["Mod+Shift+S", false, "pl", "Ctrl+Shift+S"],
    ["Mod+Shift+S", true, "en", "⌘+Shift+S"],
    ["Mod+Alt+K", true, "de", "⌘+⌥+K"],
    ["Mod+Alt+K", false, "de", "Strg+Alt+K"],
    ["mod+k", false, "en", "Ctrl+K"],
    ["Mod+Plus", false, "en", "Ctrl++"],
    ["Mod++", false, "en", "Ctrl++"],
    ["Mod+Minus", false, "en", "Ctrl+-"],
    ["ArrowLeft+ArrowRight+ArrowUp+ArrowDown", false, "en", "←+→+↑+↓"],
    ["Mod+/", false, "en", "Ctrl+/"],
    ["Shift+F5", false, "de", "Umschalt+F5"],
  ])("%s (mac %s) in %s reads %s", (text, mac, language, expected) => {
    expect(formatShortcut(text, mac, language)).toBe(expected);
  });

  // Every alias in a language that names all of them, one that names some, and one that names none.
  it.each([
    ["de", "Ctrl+Control+Shift+Alt", "Strg+Strg+Umschalt+Alt"],
    ["de", "Del+Delete+Enter+Return+Esc+Escape+Tab", "Entf+Entf+Eingabe+Eingabe+Esc+Escape+Tab"],
    ["de", "Space+Backspace+Ins+Insert+Home+End", "Leertaste+Rücktaste+Einfg+Einfg+Pos1+Ende"],
    ["de", "PageUp+PgUp+PageDown+PgDn", "Bild-auf+Bild-auf+Bild-ab+Bild-ab"],
    ["fr", "Esc+Escape+Ctrl+Del+Home", "Échap+Échap+Ctrl+Suppr+Origine"],
    ["it", "Home+End+Ins", "Home+Fine+Ins"],
    ["en", "control+del+return+pgdn", "Ctrl+del+return+pgdn"],
  ])("%s names %s as %s", (language, text, expected) => {
    expect(formatShortcut(text, false, language)).toBe(expected);
  });
});

const key = (key: string, code: string, mods: Partial<ShortcutKeyEvent> = {}): ShortcutKeyEvent => ({
  key,
  code,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

describe("shortcutOfEvent", () => {
  it.each([
    ["Ctrl with =", key("=", "Equal", { ctrlKey: true }), "mod+plus"],
    ["Ctrl+Shift with ?", key("?", "Slash", { ctrlKey: true, shiftKey: true }), "mod+/"],
    ["Ctrl+Shift with +", key("+", "Equal", { ctrlKey: true, shiftKey: true }), "mod+plus"],
    ["Ctrl+Shift with _", key("_", "Minus", { ctrlKey: true, shiftKey: true }), "mod+shift+minus"],
    ["Alt with KeyA on a French layout", key("q", "KeyA", { altKey: true }), "alt+a"],
    ["Alt with KeyA giving a symbol", key("æ", "KeyA", { altKey: true }), "alt+a"],
    ["KeyA without Alt reads the layout", key("q", "KeyA"), "q"],
    ["Meta with S", key("s", "KeyS", { metaKey: true }), "mod+s"],
    ["Ctrl+Shift with S", key("S", "KeyS", { ctrlKey: true, shiftKey: true }), "mod+shift+s"],
    ["Shift with the 1 key", key("!", "Digit1", { shiftKey: true }), "shift+1"],
    ["Numpad 5", key("5", "Numpad5"), "5"],
    ["Ctrl with Numpad 0", key("Insert", "Numpad0", { ctrlKey: true }), "mod+0"],
    ["Numpad +", key("+", "NumpadAdd"), "plus"],
    ["Numpad -", key("-", "NumpadSubtract"), "minus"],
    ["an old Spacebar", key("Spacebar", ""), "space"],
    ["space", key(" ", "Space"), "space"],
    ["Ctrl with } on a key of its own", key("}", "", { ctrlKey: true }), "mod+]"],
    ["Ctrl with ] by code", key("+", "BracketRight", { ctrlKey: true }), "mod+]"],
    ["backquote by code", key("^", "Backquote"), "`"],
    ["Esc", key("Esc", ""), "escape"],
    ["Del", key("Del", ""), "delete"],
    ["ArrowDown", key("ArrowDown", "ArrowDown"), "arrowdown"],
    ["Shift+Tab as WebKitGTK names it", key("Unidentified", "Tab", { shiftKey: true }), "shift+tab"],
    ["Ctrl+Alt+Shift with F2", key("F2", "F2", { ctrlKey: true, altKey: true, shiftKey: true }), "mod+alt+shift+f2"],
  ])("%s reads %s", (_, event, expected) => {
    expect(shortcutOfEvent(event)).toBe(expected);
  });
});
