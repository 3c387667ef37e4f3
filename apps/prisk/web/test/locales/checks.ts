// The checks a translated language must pass, as plain functions over catalogs so that the test
// can run them on the shipped files and on small faulty fixtures alike. Each returns its findings
// as lines "key: what is wrong"; an empty list means the language passes.
import type { Catalog } from "../../src/services/i18n/catalogs";

export type Family = "common" | "app" | "warnings";
export type Families = Readonly<Record<Family, Catalog>>;

/** A text that names another control: `key`'s text holds the text of one of `controls`. */
export interface ControlPair {
  readonly key: string;
  readonly label: string;
  readonly controls: readonly string[];
}

/** Keys kept in English on purpose, by language, each with its reason. */
export type SameAsEnglish = Readonly<Record<string, Readonly<Record<string, string>>>>;

export const families: readonly Family[] = ["common", "app", "warnings"];
const categoryOrder = ["zero", "one", "two", "few", "many", "other"] as const;
const pluralSuffix = /\.(zero|one|two|few|many|other)$/;
const placeholder = /\{[A-Za-z0-9_]+\}/g;

/** The plural categories each interface language's texts carry. */
export const pluralCategories: Readonly<Record<string, readonly string[]>> = {
  bg: ["one", "other"],
  cs: ["one", "few", "many", "other"],
  da: ["one", "other"],
  de: ["one", "other"],
  el: ["one", "other"],
  en: ["one", "other"],
  es: ["one", "many", "other"],
  et: ["one", "other"],
  fi: ["one", "other"],
  fr: ["one", "many", "other"],
  ga: ["one", "two", "few", "many", "other"],
  hr: ["one", "few", "other"],
  hu: ["one", "other"],
  it: ["one", "many", "other"],
  lt: ["one", "few", "many", "other"],
  lv: ["zero", "one", "other"],
  mt: ["one", "two", "few", "many", "other"],
  nl: ["one", "other"],
  pl: ["one", "few", "many", "other"],
  pt: ["one", "many", "other"],
  ro: ["one", "few", "other"],
  sk: ["one", "few", "many", "other"],
  sl: ["one", "two", "few", "other"],
  sv: ["one", "other"],
};

const placeholdersOf = (text: string) => [...new Set(text.match(placeholder) ?? [])].sort();
const sameSet = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((x, i) => x === b[i]);
/** The plural category a key's last word names; a key made of a reader's warning code has none ("reader.pptx.chart.other"). */
export const categoryOf = (key: string) => (key.startsWith("reader.") ? undefined : pluralSuffix.exec(key)?.[1]);
const pluralBase = (key: string) => (categoryOf(key) === undefined ? key : key.replace(pluralSuffix, ""));

function pluralBases(catalog: Catalog): Set<string> {
  return new Set(
    Object.keys(catalog)
      .filter((key) => categoryOf(key) !== undefined)
      .map(pluralBase),
  );
}

/** The keys a language's catalog must have, in order: English's, plural keys in the language's categories. */
export function expectedKeys(english: Catalog, categories: readonly string[]): string[] {
  const bases = pluralBases(english);
  const keys: string[] = [];
  const done = new Set<string>();
  for (const key of Object.keys(english)) {
    const base = pluralBase(key);
    if (!bases.has(base)) keys.push(key);
    else if (!done.has(base)) {
      done.add(base);
      for (const category of categoryOrder) if (categories.includes(category)) keys.push(`${base}.${category}`);
    }
  }
  return keys;
}

/** The English text a language's entry stands for: a plural form stands for English ".other", even beside English ".one". */
function englishOf(english: Catalog, key: string): string | undefined {
  const other = `${pluralBase(key)}.other`;
  if (categoryOf(key) !== undefined && Object.hasOwn(english, other)) return english[other];
  return Object.hasOwn(english, key) ? english[key] : undefined;
}

/** Keys in English's order, plural forms complete, values non-empty without blanks English lacks. */
export function checkKeys(english: Catalog, catalog: Catalog, categories: readonly string[]): string[] {
  const found: string[] = [];
  const expected = expectedKeys(english, categories);
  const actual = Object.keys(catalog);
  const wanted = new Set(expected);
  const have = new Set(actual);
  for (const key of expected) if (!have.has(key)) found.push(`${key}: missing`);
  for (const key of actual)
    if (!wanted.has(key)) found.push(`${key}: not an English key${wanted.has(`${key}.other`) ? " (a plural key needs its forms)" : ""}`);
  if (found.length === 0) {
    const at = expected.findIndex((key, i) => actual[i] !== key);
    if (at >= 0) found.push(`${actual[at]}: out of English order (English has ${expected[at]} here)`);
  }
  for (const [key, text] of Object.entries(catalog)) {
    const source = englishOf(english, key) ?? "";
    if (typeof text !== "string" || text.trim() === "") found.push(`${key}: empty`);
    else if ((/^\s/.test(text) && !/^\s/.test(source)) || (/\s$/.test(text) && !/\s$/.test(source))) found.push(`${key}: outer blank`);
  }
  return found;
}

/** True when exactly one integer of 0..1000 falls in the category, so a form may say it in words. */
export function holdsOneNumber(tag: string, category: string): boolean {
  const rules = new Intl.PluralRules(tag);
  let count = 0;
  for (let n = 0; n <= 1000 && count < 2; n++) if (rules.select(n) === category) count++;
  return count === 1;
}

/** English's placeholders; a plural form those of English ".other", {count} optional where it is one number. */
export function checkPlaceholders(english: Catalog, catalog: Catalog, tag: string): string[] {
  const found: string[] = [];
  for (const [key, text] of Object.entries(catalog)) {
    const source = englishOf(english, key);
    if (source === undefined || typeof text !== "string") continue;
    const want = placeholdersOf(source);
    const have = placeholdersOf(text);
    const category = categoryOf(key);
    const mayDrop = category !== undefined && holdsOneNumber(tag, category);
    const loose = mayDrop && !have.includes("{count}") ? want.filter((name) => name !== "{count}") : want;
    if (!sameSet(have, loose)) found.push(`${key}: placeholders ${have.join(" ") || "none"}, English has ${want.join(" ") || "none"}`);
  }
  return found;
}

const trailing = /(?:…|\s*\(.*\)|\s*\[.*\])$/u;
/** A control's label as another text quotes it: without a final "…" or bracket. */
export const quotedLabel = (text: string) => text.replace(trailing, "").trim();

/** A final "…" stays, and a text that names another control holds that control's text. */
export function checkReferences(english: Catalog, catalog: Catalog, pairs: readonly ControlPair[]): string[] {
  const found: string[] = [];
  for (const [key, text] of Object.entries(catalog)) {
    const source = englishOf(english, key);
    if (source?.endsWith("…") && !text.endsWith("…")) found.push(`${key}: lost its final "…"`);
  }
  for (const { key, label, controls } of pairs) {
    const text = catalog[key];
    const names = controls.flatMap((control) => (catalog[control] === undefined ? [] : [quotedLabel(catalog[control])]));
    if (text === undefined || names.length === 0) continue;
    if (!names.some((name) => text.includes(name)))
      found.push(`${key}: names "${label}" but not as ${names.map((n) => `"${n}"`).join(" or ")}`);
  }
  return found;
}

const wordPattern = /\p{L}[\p{L}\p{M}'’]*/gu;

/** A text without its names and placeholders. */
export function withoutNames(text: string, names: readonly string[], patterns: readonly RegExp[]): string {
  let rest = text.replace(placeholder, " ");
  for (const pattern of patterns) rest = rest.replace(pattern, " ");
  for (const name of [...names].sort((a, b) => b.length - a.length)) rest = rest.split(name).join(" ");
  return rest;
}

function trigrams(text: string): Set<string> {
  const words = (text.match(wordPattern) ?? []).map((word) => word.toLowerCase());
  const grams = new Set<string>();
  for (let i = 0; i + 2 < words.length; i++) grams.add(`${words[i]} ${words[i + 1]} ${words[i + 2]}`);
  return grams;
}

/** No English left: a text equal to English or holding three of its words in a row, unless listed. */
export function checkNoEnglish(
  english: Catalog,
  catalog: Catalog,
  names: readonly string[],
  patterns: readonly RegExp[],
  allowed: Readonly<Record<string, string>>,
): string[] {
  const found: string[] = [];
  for (const [key, text] of Object.entries(catalog)) {
    const source = englishOf(english, key);
    if (source === undefined || Object.hasOwn(allowed, key)) continue;
    const mine = withoutNames(text, names, patterns);
    const theirs = withoutNames(source, names, patterns);
    if (!/\p{L}/u.test(theirs)) continue;
    const common = [...trigrams(mine)].filter((gram) => trigrams(theirs).has(gram));
    if (mine.replace(/\s+/g, " ").trim() === theirs.replace(/\s+/g, " ").trim()) found.push(`${key}: same as English`);
    else if (common.length > 0) found.push(`${key}: English words "${common[0]}"`);
  }
  for (const [key, reason] of Object.entries(allowed)) {
    if (englishOf(english, key) === undefined) found.push(`${key}: listed as same as English but no such key`);
    if (reason.trim() === "") found.push(`${key}: listed as same as English without a reason`);
  }
  return found;
}

/** Each of the language's own letters occurs somewhere in its texts. */
export function checkLetters(texts: readonly string[], letters: string): string[] {
  const all = texts.join("\n").toLocaleLowerCase();
  return [...letters].filter((letter) => !all.includes(letter)).map((letter) => `letter ${letter}: never used`);
}
