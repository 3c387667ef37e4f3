// Typography a language's texts must keep beyond what every language shares: French spaces before
// high punctuation, Spanish opening marks, Romanian comma-below letters, Greek question marks, one
// script per word in Greek and Bulgarian, and no case ending glued to a placeholder where the
// language inflects nouns. Each check returns findings as lines "key: what is wrong".
import type { Catalog } from "../../src/services/i18n/catalogs";
import { withoutNames } from "./checks";

export type TextCheck = (key: string, text: string) => string[];

const placeholder = /\{[A-Za-z0-9_]+\}/g;
const url = /\b[a-z][a-z0-9+.-]*:\/\/\S*/giu;
const fixedSpace = /[\u202f\u00a0]/u;

/** French: ; : ! ? after a word, and the inside of « », take a no-break space, never a plain one or none. */
export const frenchSpacing: TextCheck = (key, text) => {
  // A placeholder stands for a word; a colon between two words without spaces is a ratio or a time.
  const plain = text.replace(url, " ").replace(placeholder, "x");
  const found: string[] = [];
  for (const match of plain.matchAll(/([\p{L}\p{N}])( ?)([;:!?])/gu)) {
    const after = plain[(match.index ?? 0) + match[0].length] ?? "";
    if (match[3] === ":" && match[2] === "" && /[\p{L}\p{N}]/u.test(after)) continue;
    found.push(`${key}: "${match[3]}" after ${match[2] ? "a plain space" : "a word"}, wants a no-break space`);
  }
  for (const match of plain.matchAll(/«(.)|(.)»/gsu)) {
    const inside = match[1] ?? match[2] ?? "";
    if (!fixedSpace.test(inside)) found.push(`${key}: « » without a no-break space inside`);
  }
  return found;
};

/** Spanish: every ¿ is closed by ? and every ¡ by ! later in the same text. */
export const spanishMarks: TextCheck = (key, text) => {
  const found: string[] = [];
  for (const [open, close] of [
    ["¿", "?"],
    ["¡", "!"],
  ] as const) {
    let depth = 0;
    for (const char of text) {
      if (char === open) depth++;
      else if (char === close && depth > 0) depth--;
    }
    if (depth > 0) found.push(`${key}: "${open}" never closed by "${close}"`);
  }
  return found;
};

/** Romanian: ș and ț with the comma below, never the cedilla letters. */
export const romanianCommas: TextCheck = (key, text) =>
  /[\u015e\u015f\u0162\u0163]/u.test(text) ? [`${key}: cedilla ş or ţ, wants ș or ț`] : [];

/** Greek asks with ";" : a "?" is an English question mark left in. */
export const greekQuestion: TextCheck = (key, text) => (text.replace(url, " ").includes("?") ? [`${key}: "?" in a Greek text`] : []);

const wordPattern = /\p{L}[\p{L}\p{M}'’]*/gu;
const latin = /\p{Script=Latin}/u;

/**
 * One script per word: a word mixing Latin with `script` letters is a look-alike letter typed by
 * mistake, and a Latin word outside names is English left in, unless the key is listed.
 */
export function oneScript(
  script: "Greek" | "Cyrillic",
  names: readonly string[],
  patterns: readonly RegExp[],
  allowed: Readonly<Record<string, string>>,
): TextCheck {
  const own = new RegExp(`\\p{Script=${script}}`, "u");
  return (key, text) => {
    const found: string[] = [];
    for (const word of text.replace(placeholder, " ").match(wordPattern) ?? [])
      if (latin.test(word) && own.test(word)) found.push(`${key}: "${word}" mixes Latin and ${script} letters`);
    if (!Object.hasOwn(allowed, key)) {
      const rest = withoutNames(text.replace(url, " "), names, patterns);
      for (const word of rest.match(wordPattern) ?? [])
        if (latin.test(word) && !own.test(word)) found.push(`${key}: Latin word "${word}" is not a name`);
    }
    return found;
  };
}

/** An ending belongs on a noun beside the placeholder, never on the placeholder itself. */
export const noEndingOnPlaceholder: TextCheck = (key, text) => {
  const found: string[] = [];
  for (const match of text.matchAll(/(\{[A-Za-z0-9_]+\}):?\p{L}/gu)) found.push(`${key}: ending on ${match[1]}`);
  return found;
};

/** Every finding of `checks` over a catalog. */
export function checkTypography(catalog: Catalog, checks: readonly TextCheck[]): string[] {
  return Object.entries(catalog).flatMap(([key, text]) => checks.flatMap((check) => check(key, text)));
}
