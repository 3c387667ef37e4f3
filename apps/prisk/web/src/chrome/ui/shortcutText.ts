// Shortcuts are written "Mod+Shift+S" and compared in one canonical form, "mod+alt+shift+<key>",
// that written texts and key events both reduce to; the display form follows the platform and the
// interface language.
import { currentLocale } from "../../services/i18n/locale";
import { dropsShift, keyOfCode, keyOfName } from "./shortcutKeys";

/** What of a key event a shortcut reads; DOM and React key events both carry it. */
export interface ShortcutKeyEvent {
  readonly key: string;
  readonly code: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
}

/** The parts of a written shortcut; a text that ends with "+" ends with the key "plus". */
export function shortcutParts(text: string): string[] {
  const parts = text.split("+");
  if (text.endsWith("+") && parts.length > 1) {
    while (parts.length > 0 && parts.at(-1) === "") parts.pop();
    parts.push("plus");
  }
  return parts.filter((part) => part !== "");
}

function canonical(mod: boolean, alt: boolean, shift: boolean, key: string): string {
  return `${mod ? "mod+" : ""}${alt ? "alt+" : ""}${shift && !dropsShift(key) ? "shift+" : ""}${key}`;
}

/** The canonical text of a key event. */
export function shortcutOfEvent(event: ShortcutKeyEvent): string {
  const key = keyOfCode(event.code, event.altKey) ?? keyOfName(event.key);
  return canonical(event.ctrlKey || event.metaKey, event.altKey, event.shiftKey, key);
}

const modNames = new Set(["mod", "ctrl", "control", "cmd", "meta"]);
const altNames = new Set(["alt", "option"]);

/** The canonical text of a written shortcut: "Ctrl+=" and "Mod+Plus" both give "mod+plus". */
export function normalizeShortcut(text: string): string {
  let mod = false;
  let alt = false;
  let shift = false;
  let key = "";
  for (const part of shortcutParts(text)) {
    const lower = part.toLowerCase();
    if (modNames.has(lower)) mod = true;
    else if (altNames.has(lower)) alt = true;
    else if (lower === "shift") shift = true;
    else key = keyOfName(part);
  }
  return canonical(mod, alt, shift, key);
}

// Written names of keys that a language has its own word for, by the alias they stand for.
const aliases: Readonly<Record<string, string>> = {
  ctrl: "ctrl",
  control: "ctrl",
  shift: "shift",
  alt: "alt",
  del: "delete",
  delete: "delete",
  enter: "enter",
  return: "enter",
  esc: "esc",
  escape: "esc",
  tab: "tab",
  space: "space",
  backspace: "backspace",
  ins: "insert",
  insert: "insert",
  home: "home",
  end: "end",
  pageup: "pageup",
  pgup: "pageup",
  pagedown: "pagedown",
  pgdn: "pagedown",
};

const keyNames: Readonly<Record<string, Readonly<Record<string, string>>>> = {
  de: {
    ctrl: "Strg",
    shift: "Umschalt",
    delete: "Entf",
    enter: "Eingabe",
    space: "Leertaste",
    backspace: "Rücktaste",
    insert: "Einfg",
    home: "Pos1",
    end: "Ende",
    pageup: "Bild-auf",
    pagedown: "Bild-ab",
  },
  fr: {
    shift: "Maj",
    delete: "Suppr",
    enter: "Entrée",
    esc: "Échap",
    space: "Espace",
    backspace: "Retour arrière",
    insert: "Inser",
    home: "Origine",
    end: "Fin",
    pageup: "Pg.Préc",
    pagedown: "Pg.Suiv",
  },
  es: {
    shift: "Mayús",
    delete: "Supr",
    enter: "Entrar",
    space: "Barra espaciadora",
    backspace: "Retroceso",
    home: "Inicio",
    end: "Fin",
    pageup: "Re Pág",
    pagedown: "Av Pág",
  },
  it: {
    shift: "Maiusc",
    delete: "Canc",
    enter: "Invio",
    space: "Barra spaziatrice",
    insert: "Ins",
    end: "Fine",
    pageup: "PagSu",
    pagedown: "PagGiù",
  },
  sv: { shift: "Skift" },
  da: { shift: "Skift" },
  fi: { shift: "Vaihto" },
};

const plainNames: Readonly<Record<string, string>> = { ctrl: "Ctrl", alt: "Alt", shift: "Shift" };
const symbols: Readonly<Record<string, string>> = {
  plus: "+",
  minus: "-",
  arrowleft: "←",
  arrowright: "→",
  arrowup: "↑",
  arrowdown: "↓",
};

/** Whether the page runs on a Mac, iPhone or iPad, where Mod is Command. */
export function isMacPlatform(): boolean {
  const nav = globalThis.navigator as (Navigator & { userAgentData?: { platform?: string } }) | undefined;
  const platform = nav?.userAgentData?.platform ?? nav?.platform ?? "";
  return /mac|iphone|ipad/i.test(platform);
}

/** The display form of a written shortcut: "Mod+Shift+S" reads "Strg+Umschalt+S" in German, "⌘+Shift+S" on a Mac. */
export function formatShortcut(text: string, mac: boolean = isMacPlatform(), language: string = currentLocale()): string {
  const names = keyNames[language] ?? {};
  return shortcutParts(text)
    .map((part) => {
      const lower = part.toLowerCase();
      if (lower === "mod") return mac ? "⌘" : (names["ctrl"] ?? "Ctrl");
      if (lower === "alt" && mac) return "⌥";
      const alias = aliases[lower];
      if (alias !== undefined) return names[alias] ?? plainNames[alias] ?? part;
      const symbol = symbols[lower];
      if (symbol !== undefined) return symbol;
      return [...part].length === 1 ? part.toUpperCase() : part;
    })
    .join("+");
}
