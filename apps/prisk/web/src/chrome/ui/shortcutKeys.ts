// The one key table behind written shortcuts, key events and synthetic key presses: the canonical
// name of a key, the key value and physical code a press of it carries, the codes that name it
// whatever the layout produces, and the other key values and written names that mean it.

export interface KeyRow {
  /** The canonical name, as it appears in "mod+alt+shift+<name>". */
  readonly name: string;
  /** The key value of a synthetic press. */
  readonly key: string;
  /** The physical code of a synthetic press, when the key has one of its own. */
  readonly code?: string;
  /** Physical codes read as this key before the key value is looked at. */
  readonly codes?: readonly string[];
  /** Key values and written names (lower case) that mean this key. */
  readonly aliases?: readonly string[];
}

const rows: readonly KeyRow[] = [
  { name: "plus", key: "+", code: "Equal", codes: ["NumpadAdd"], aliases: ["+", "="] },
  { name: "minus", key: "-", code: "Minus", codes: ["NumpadSubtract"], aliases: ["-", "_"] },
  { name: "space", key: " ", code: "Space", aliases: [" ", "spacebar"] },
  { name: "/", key: "/", code: "Slash", codes: ["Slash"], aliases: ["?"] },
  { name: "[", key: "[", code: "BracketLeft", codes: ["BracketLeft"], aliases: ["{"] },
  { name: "]", key: "]", code: "BracketRight", codes: ["BracketRight"], aliases: ["}"] },
  { name: "`", key: "`", code: "Backquote", codes: ["Backquote"] },
  { name: "escape", key: "Escape", aliases: ["esc"] },
  { name: "delete", key: "Delete", aliases: ["del"] },
  { name: "enter", key: "Enter" },
  { name: "tab", key: "Tab", codes: ["Tab"] },
  { name: "backspace", key: "Backspace" },
  { name: "insert", key: "Insert" },
  { name: "home", key: "Home" },
  { name: "end", key: "End" },
  { name: "pageup", key: "PageUp" },
  { name: "pagedown", key: "PageDown" },
  { name: "arrowleft", key: "ArrowLeft" },
  { name: "arrowright", key: "ArrowRight" },
  { name: "arrowup", key: "ArrowUp" },
  { name: "arrowdown", key: "ArrowDown" },
];

const byName = new Map(rows.map((row) => [row.name, row]));
const byAlias = new Map(rows.flatMap((row) => (row.aliases ?? []).map((alias) => [alias, row.name] as const)));
const byCode = new Map<string, string>(rows.flatMap((row) => (row.codes ?? []).map((code) => [code, row.name] as const)));
for (let digit = 0; digit <= 9; digit += 1) {
  byCode.set(`Digit${digit}`, String(digit));
  byCode.set(`Numpad${digit}`, String(digit));
}

const letterCode = /^Key([A-Z])$/;

/** The canonical key of a physical code, when the code names one whatever the layout (letters only with Alt). */
export function keyOfCode(code: string, alt: boolean): string | undefined {
  const named = byCode.get(code);
  if (named !== undefined) return named;
  const letter = alt ? letterCode.exec(code)?.[1] : undefined;
  return letter?.toLowerCase();
}

/**
 * The key value of a key event, as the page's key handlers compare it. WebKitGTK gives Shift+Tab
 * (the key symbol ISO_Left_Tab that GTK makes of it) the value "Unidentified" with the code "Tab".
 */
export function keyValue(event: { readonly key: string; readonly code: string }): string {
  return event.key === "Unidentified" && event.code === "Tab" ? "Tab" : event.key;
}

/** The canonical key of a key value or a written key name. */
export function keyOfName(name: string): string {
  const lower = name.toLowerCase();
  return byAlias.get(lower) ?? lower;
}

/** Shift is dropped with these keys: their shifted character is the key itself on common layouts. */
export function dropsShift(key: string): boolean {
  return key === "plus" || key === "/";
}

/** The key value and physical code of a synthetic press of a canonical key. */
export function pressOfKey(name: string): { key: string; code?: string } {
  const row = byName.get(name);
  if (row) return row.code === undefined ? { key: row.key } : { key: row.key, code: row.code };
  if (/^[a-z]$/.test(name)) return { key: name, code: `Key${name.toUpperCase()}` };
  if (/^[0-9]$/.test(name)) return { key: name, code: `Digit${name}` };
  if (/^f([1-9]|1[0-2])$/.test(name)) return { key: name.toUpperCase(), code: name.toUpperCase() };
  return { key: name.charAt(0).toUpperCase() + name.slice(1) };
}
