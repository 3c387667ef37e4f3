// Checks of the shipped catalogs: what the code looks up exists in English, texts are well formed,
// and every other language carries exactly the English keys in the plural forms its rules need.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { describe, expect, it } from "vitest";
import { Catalogs } from "../../src/services/i18n/catalogs";
import { isLanguageId, languageOf } from "../../src/services/i18n/languages";
import { categoryOf, holdsOneNumber } from "./checks";

const srcDir = join(import.meta.dirname, "../../src");
const families = ["common", "app", "warnings"] as const;
const pluralSuffix = /\.(zero|one|two|few|many|other)$/;
const isPluralForm = (key: string) => categoryOf(key) !== undefined;
const placeholder = /\{[A-Za-z0-9_]+\}/g;

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function readCatalog(family: string, id: string): Record<string, string> {
  return JSON.parse(readFileSync(join(srcDir, "locales", family, `${id}.json`), "utf8")) as Record<string, string>;
}

const shipped = families.flatMap((family) =>
  readdirSync(join(srcDir, "locales", family))
    .filter((name) => name.endsWith(".json"))
    .map((name) => ({ family, id: name.slice(0, -".json".length) })),
);
const english = Object.fromEntries(families.map((family) => [family, readCatalog(family, "en")]));
const merged = new Catalogs({ en: Object.assign({}, ...families.map((family) => english[family])) });

const placeholdersOf = (text: string) => [...text.matchAll(placeholder)].map((m) => m[0]).sort();
const pluralBases = (catalog: Record<string, string>) =>
  new Set(Object.keys(catalog).flatMap((key) => (isPluralForm(key) ? [key.replace(pluralSuffix, "")] : [])));

describe("catalogs", () => {
  it("hold in English every key the code names literally", () => {
    const lookup = /\b(?:t|translate|tr)\(\s*["']([a-z][A-Za-z0-9]*(?:\.[A-Za-z0-9]+)+)["']/g;
    const missing: string[] = [];
    for (const file of filesUnder(srcDir).filter((f) => /\.tsx?$/.test(f) && !/\.test\.tsx?$/.test(f))) {
      for (const match of readFileSync(file, "utf8").matchAll(lookup)) {
        const key = match[1] ?? "";
        if (!merged.has("en", key)) missing.push(`${relative(srcDir, file)}: ${key}`);
      }
    }
    expect(missing).toEqual([]);
  });

  it("keep each family in its namespace", () => {
    expect(Object.keys(english["app"] ?? {}).filter((key) => !key.startsWith("prisk."))).toEqual([]);
    expect(Object.keys(english["common"] ?? {}).filter((key) => key.startsWith("prisk.") || key.startsWith("reader."))).toEqual([]);
    expect(Object.keys(english["warnings"] ?? {}).filter((key) => !key.startsWith("reader."))).toEqual([]);
  });

  it.each(shipped)("$family/$id has only {name} placeholders and valid keys", ({ family, id }) => {
    expect(isLanguageId(id)).toBe(true);
    const bad = Object.entries(readCatalog(family, id)).filter(
      ([key, text]) => !/^[a-z][A-Za-z0-9]*(\.[A-Za-z0-9]+)+$/.test(key) || /[{}]/.test(text.replace(placeholder, "")),
    );
    expect(bad).toEqual([]);
  });

  it.each(families)("%s gives every English plural key exactly its .one and .other forms", (family) => {
    const catalog = english[family] ?? {};
    for (const base of pluralBases(catalog)) {
      const forms = Object.keys(catalog).filter((key) => key.startsWith(`${base}.`) && isPluralForm(key));
      expect(forms.sort(), base).toEqual([`${base}.one`, `${base}.other`]);
      expect(Object.hasOwn(catalog, base), base).toBe(false);
    }
  });

  // One case a catalog: each holds a few thousand texts, and all of them in one case outlasted the
  // case's time on a busy machine.
  it.each(shipped.filter((entry) => entry.id !== "en"))(
    "$family/$id carries the English keys in the plural forms its rules need",
    ({ family, id }) => {
      const source = english[family] ?? {};
      const bases = pluralBases(source);
      const categories = new Intl.PluralRules(languageOf(id).tag).resolvedOptions().pluralCategories;
      const expected = new Map<string, string>();
      for (const [key, text] of Object.entries(source)) {
        const base = isPluralForm(key) ? key.replace(pluralSuffix, "") : key;
        if (bases.has(base)) for (const category of categories) expected.set(`${base}.${category}`, source[`${base}.other`] ?? text);
        else expected.set(key, text);
      }
      const catalog = readCatalog(family, id);
      expect(Object.keys(catalog).sort(), `${family}/${id}`).toEqual([...expected.keys()].sort());
      for (const [key, text] of expected) {
        // A form whose category holds a single number may say it in words instead of {count}.
        const category = isPluralForm(key) && bases.has(key.replace(pluralSuffix, "")) ? categoryOf(key) : undefined;
        const own = placeholdersOf(catalog[key] ?? "");
        const wanted = placeholdersOf(text);
        const words = category !== undefined && holdsOneNumber(languageOf(id).tag, category) && !own.includes("{count}");
        expect(own, `${family}/${id} ${key}`).toEqual(words ? wanted.filter((name) => name !== "{count}") : wanted);
      }
    },
  );
});
