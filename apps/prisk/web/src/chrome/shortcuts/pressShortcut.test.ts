import { afterEach, describe, expect, it } from "vitest";
import { normalizeShortcut, shortcutOfEvent } from "../ui/shortcutText";
import { pressShortcut, shortcutKeyEvent } from "./pressShortcut";

describe("written shortcuts and their key presses", () => {
  it.each([
    ["Mod+Shift+S", "mod+shift+s"],
    ["Ctrl+=", "mod+plus"],
    ["Mod+Plus", "mod+plus"],
    ["Mod++", "mod+plus"],
    ["Mod+Shift+=", "mod+plus"],
    ["Mod+-", "mod+minus"],
    ["Mod+Minus", "mod+minus"],
    ["Alt+A", "alt+a"],
    ["Option+Shift+Z", "alt+shift+z"],
    ["Cmd+/", "mod+/"],
    ["Mod+?", "mod+/"],
    ["Mod+Shift+/", "mod+/"],
    ["Meta+]", "mod+]"],
    ["Mod+Shift+[", "mod+shift+["],
    ["Mod+}", "mod+]"],
    ["Shift+Space", "shift+space"],
    ["Mod+Spacebar", "mod+space"],
    ["Esc", "escape"],
    ["Escape", "escape"],
    ["Del", "delete"],
    ["Mod+Enter", "mod+enter"],
    ["F5", "f5"],
    ["Shift+F5", "shift+f5"],
    ["Mod+1", "mod+1"],
    ["Alt+ArrowLeft", "alt+arrowleft"],
    ["PageDown", "pagedown"],
    ["Mod+`", "mod+`"],
    ["Control+Alt+Shift+K", "mod+alt+shift+k"],
  ])("%s reads %s written and pressed", (text, canonical) => {
    expect(normalizeShortcut(text)).toBe(canonical);
    expect(shortcutOfEvent(shortcutKeyEvent(text))).toBe(canonical);
  });

  it.each([
    ["Mod+Shift+S", { key: "S", code: "KeyS", ctrlKey: true, shiftKey: true }],
    ["Mod+/", { key: "/", code: "Slash", ctrlKey: true, shiftKey: false }],
    ["Mod+Plus", { key: "+", code: "Equal" }],
    ["Mod+Minus", { key: "-", code: "Minus" }],
    ["Shift+Space", { key: " ", code: "Space" }],
    ["Mod+[", { key: "[", code: "BracketLeft" }],
    ["Mod+3", { key: "3", code: "Digit3" }],
    ["F11", { key: "F11", code: "F11" }],
    ["ArrowDown", { key: "ArrowDown", code: "" }],
    ["Escape", { key: "Escape", code: "" }],
  ])("pressing %s carries the key and code a real press would", (text, expected) => {
    expect(shortcutKeyEvent(text)).toMatchObject(expected);
  });
});

describe("pressShortcut", () => {
  let remove: (() => void) | undefined;
  afterEach(() => remove?.());

  it("is true only when a handler on the window consumed the key", () => {
    const seen: string[] = [];
    const handler = (event: KeyboardEvent) => {
      seen.push(shortcutOfEvent(event));
      if (shortcutOfEvent(event) === "mod+/") event.preventDefault();
    };
    window.addEventListener("keydown", handler);
    remove = () => window.removeEventListener("keydown", handler);
    expect(pressShortcut("Mod+/")).toBe(true);
    expect(pressShortcut("Mod+Shift+Y")).toBe(false);
    expect(seen).toEqual(["mod+/", "mod+shift+y"]);
  });
});
