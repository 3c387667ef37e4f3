// Every translated language against English: keys, plural forms, placeholders, references to other
// controls, English left behind and the language's own letters. A language is present when both of
// its files exist; the fixtures below show that each check finds the fault it is there for.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import type { Catalog } from "../../src/services/i18n/catalogs";
import { languageOf, languages } from "../../src/services/i18n/languages";
import {
  checkKeys,
  checkLetters,
  checkNoEnglish,
  checkPlaceholders,
  checkReferences,
  families,
  holdsOneNumber,
  pluralCategories,
  quotedLabel,
  type ControlPair,
  type Families,
  type Family,
  type SameAsEnglish,
} from "./checks";

const locales = join(import.meta.dirname, "../../src/locales");
const readJson = <T>(path: string) => JSON.parse(readFileSync(path, "utf8")) as T;
const fileOf = (family: string, id: string) => join(locales, family, `${id}.json`);
const catalogsOf = (id: string): Families =>
  Object.fromEntries(families.map((family) => [family, readJson<Catalog>(fileOf(family, id))])) as Record<Family, Catalog>;

const english = catalogsOf("en");
const pairs = readJson<ControlPair[]>(join(locales, "control-pairs.json"));
const sameAsEnglish = readJson<SameAsEnglish>(join(locales, "same-as-english.json"));
const nameTable = readJson<{ names: string[]; patterns: string[] }>(join(locales, "names.json"));
const namePatterns = nameTable.patterns.map((source) => new RegExp(source, "gu"));
const letters = readJson<Record<string, string>>(join(import.meta.dirname, "letters.json"));

const others = languages.filter((language) => language.id !== "en").map((language) => language.id);
const present = others.filter((id) => families.every((family) => existsSync(fileOf(family, id))));

/** Everything wrong with one language, by family. */
function problemsOf(id: string, source: Families, own: Families, allowed: Readonly<Record<string, string>> = {}): string[] {
  const tag = languageOf(id).tag;
  const categories = pluralCategories[id] ?? [];
  const all: Catalog = Object.assign({}, ...families.map((family) => own[family]));
  const allEnglish: Catalog = Object.assign({}, ...families.map((family) => source[family]));
  return [
    ...families.flatMap((family) => [
      ...checkKeys(source[family], own[family], categories),
      ...checkPlaceholders(source[family], own[family], tag),
    ]),
    ...checkReferences(allEnglish, all, pairs),
    ...checkNoEnglish(allEnglish, all, nameTable.names, namePatterns, allowed),
    ...checkLetters(Object.values(all), letters[id] ?? ""),
  ];
}

describe("translated catalogs", () => {
  it("come in whole languages: both files or neither", () => {
    const halves = others.filter((id) => families.some((family) => existsSync(fileOf(family, id))) && !present.includes(id));
    expect(halves).toEqual([]);
  });

  // JSON.parse keeps the last of two equal keys, so a key written twice hides a text nobody reads.
  it.each(["en", ...present])("%s writes no key twice", (id) => {
    for (const family of families) {
      const keys = [...readFileSync(fileOf(family, id), "utf8").matchAll(/^\s*"((?:[^"\\]|\\.)+)":/gmu)].map((match) => match[1]);
      expect(
        keys.filter((key, index) => keys.indexOf(key) !== index),
        `${family}/${id}.json`,
      ).toEqual([]);
    }
  });

  it.each(present)("%s passes every check", (id) => {
    expect(problemsOf(id, english, catalogsOf(id), sameAsEnglish[id])).toEqual([]);
  });
});

describe("the tables the checks read", () => {
  it("give each language the plural categories of its tag", () => {
    for (const language of languages) {
      const intl = new Intl.PluralRules(language.tag).resolvedOptions().pluralCategories;
      expect([...intl].sort(), language.id).toEqual([...(pluralCategories[language.id] ?? [])].sort());
    }
  });

  it("list letters for every language but English", () => {
    expect(Object.keys(letters).sort()).toEqual([...others].sort());
    for (const [id, own] of Object.entries(letters)) expect(own.length, id).toBeGreaterThan(0);
  });

  it("list same-as-English keys only for known languages, each with a reason", () => {
    for (const [id, keys] of Object.entries(sameAsEnglish)) {
      expect(others, id).toContain(id);
      for (const [key, reason] of Object.entries(keys)) expect(reason.trim(), `${id} ${key}`).not.toBe("");
    }
  });

  it("hold control pairs that English still reads that way", () => {
    const all: Catalog = Object.assign({}, ...families.map((family) => english[family]));
    for (const { key, label, controls } of pairs) {
      expect(all[key], key).toContain(label);
      for (const control of controls) expect(quotedLabel(all[control] ?? ""), `${key} → ${control}`).toBe(label);
    }
  });

  it("hold every control an English text names", () => {
    const script = join(import.meta.dirname, "../../scripts/control-pairs.mjs");
    expect(() => execFileSync(process.execPath, [script, "--check"], { stdio: "pipe" })).not.toThrow();
  });

  it.each([
    ["en-US", "one", true],
    ["de-DE", "one", true],
    ["hr-HR", "one", false],
    ["lv-LV", "zero", false],
    ["sl-SI", "two", false],
    ["ga-IE", "two", true],
    ["fr-FR", "one", false],
  ])("%s %s holds one number of 0..1000: %s", (tag, category, expected) => {
    expect(holdsOneNumber(tag, category)).toBe(expected);
  });
});

// A small English and faulty translations of it: each case names the finding it must produce.
const sourceFixture: Families = {
  common: {
    "cmd.save": "Save",
    "cmd.saveAs": "Save As…",
    "recovery.title.one": "{count} unsaved document",
    "recovery.title.other": "{count} unsaved documents",
    "conn.err.open": "“{name}” could not be opened: {detail}",
    "settings.ai": "AI",
    "ai.settings.maxTokens": "Max tokens",
    "ai.err.truncated": "The answer was cut off. Raise “Max tokens” in File › Options… › AI.",
  },
  app: { "prisk.exportPdf": "Export as PDF", "prisk.sendMail": "Send the deck to your team" },
  warnings: { "reader.pptx.chart.other": "chart element {name} dropped" },
};
const goodDe: Families = {
  common: {
    "cmd.save": "Speichern",
    "cmd.saveAs": "Speichern unter…",
    "recovery.title.one": "Ein nicht gespeichertes Dokument",
    "recovery.title.other": "{count} nicht gespeicherte Dokumente",
    "conn.err.open": "„{name}“ konnte nicht geöffnet werden: {detail}",
    "settings.ai": "KI",
    "ai.settings.maxTokens": "Höchstzahl Tokens",
    "ai.err.truncated": "Die Antwort wurde abgeschnitten. Erhöhen Sie „Höchstzahl Tokens“ unter Datei › Optionen… › KI.",
  },
  app: { "prisk.exportPdf": "Als PDF exportieren", "prisk.sendMail": "Den Foliensatz an Ihr Team senden – süß, gemäß" },
  warnings: { "reader.pptx.chart.other": "Diagrammelement {name} verworfen" },
};
const edit = (family: Family, patch: Record<string, string | undefined>): Families => {
  const next: Record<string, string> = {};
  for (const [key, text] of Object.entries({ ...goodDe[family], ...patch })) if (text !== undefined) next[key] = text;
  return { ...goodDe, [family]: next };
};
const reorder: Families = {
  ...goodDe,
  app: { "prisk.sendMail": goodDe.app["prisk.sendMail"] ?? "", "prisk.exportPdf": goodDe.app["prisk.exportPdf"] ?? "" },
};

describe("the checks find", () => {
  it("nothing wrong in a sound translation", () => {
    expect(problemsOf("de", sourceFixture, goodDe)).toEqual([]);
  });

  it.each([
    ["a missing key", edit("common", { "cmd.save": undefined }), "cmd.save: missing"],
    ["an extra key", edit("app", { "prisk.other": "Anderes" }), "prisk.other: not an English key"],
    ["a key out of order", reorder, "out of English order"],
    ["an empty text", edit("common", { "cmd.save": " " }), "cmd.save: empty"],
    ["a blank English lacks", edit("common", { "cmd.save": "Speichern " }), "cmd.save: outer blank"],
    ["a missing plural form", edit("common", { "recovery.title.one": undefined }), "recovery.title.one: missing"],
    ["a plain key beside its forms", edit("common", { "recovery.title": "Dokumente" }), "recovery.title: not an English key"],
    ["a lost placeholder", edit("common", { "conn.err.open": "„{name}“ konnte nicht geöffnet werden" }), "conn.err.open: placeholders"],
    ["a renamed placeholder", edit("common", { "conn.err.open": "„{file}“ konnte nicht geöffnet werden: {detail}" }), "placeholders"],
    ["an other form without {count}", edit("common", { "recovery.title.other": "Dokumente" }), "recovery.title.other: placeholders"],
    ["a lost final …", edit("common", { "cmd.saveAs": "Speichern unter" }), 'cmd.saveAs: lost its final "…"'],
    [
      "a path to a control under another name",
      edit("common", { "ai.err.truncated": "Erhöhen Sie „Max. Tokens“ unter Datei › Optionen… › KI." }),
      'names "Max tokens"',
    ],
    ["a text left in English", edit("common", { "cmd.save": "Save" }), "cmd.save: same as English"],
    ["three English words in a row", edit("app", { "prisk.sendMail": "Senden – send the deck, süß" }), 'English words "send the deck"'],
    ["a text typed without its letters", edit("app", { "prisk.sendMail": "Den Foliensatz an Ihr Team senden" }), "letter ü: never used"],
  ])("%s", (_what, faulty, finding) => {
    const found = problemsOf("de", sourceFixture, faulty);
    expect(
      found.some((line) => line.includes(finding)),
      found.join("\n"),
    ).toBe(true);
  });

  it("a plural form of a category that holds more than one number when it leaves out {count}", () => {
    const source: Families = { common: { "n.one": "{count} slide", "n.other": "{count} slides" }, app: {}, warnings: {} };
    const hr: Families = {
      common: { "n.one": "Jedan slajd", "n.few": "{count} slajda", "n.other": "{count} slajdova" },
      app: {},
      warnings: {},
    };
    expect(checkPlaceholders(source.common, hr.common, "hr-HR")).toEqual(["n.one: placeholders none, English has {count}"]);
  });

  // English ".one" may say its one number in words; a language's form answers to English ".other".
  it.each([
    ["fr-FR", { "n.one": "{count} diapositive", "n.many": "{count} de diapositives", "n.other": "{count} diapositives" }, []],
    [
      "fr-FR",
      { "n.one": "Une diapositive", "n.many": "{count} de diapositives", "n.other": "{count} diapositives" },
      ["n.one: placeholders none, English has {count}"],
    ],
    ["pt-PT", { "n.one": "{count} diapositivo", "n.many": "{count} diapositivos", "n.other": "{count} diapositivos" }, []],
    ["pt-PT", { "n.one": "Um diapositivo", "n.many": "{count} diapositivos", "n.other": "{count} diapositivos" }, []],
  ])("%s forms %j against an English .one without {count}", (tag, forms, expected) => {
    expect(checkPlaceholders({ "n.one": "One slide", "n.other": "{count} slides" }, forms, tag)).toEqual(expected);
  });

  it("nothing in names, placeholders, units and listed keys", () => {
    const source = { "a.b": "Export to PDF via WebDAV", "a.c": "{count} pt", "a.d": "Claude claude-sonnet-4", "a.e": "Logo" };
    const own = { "a.b": "Export to PDF via WebDAV", "a.c": "{count} pt", "a.d": "Claude claude-sonnet-4", "a.e": "Logo" };
    expect(checkNoEnglish(source, own, nameTable.names, namePatterns, { "a.b": "", "a.e": "the same word" })).toEqual([
      "a.b: listed as same as English without a reason",
    ]);
  });
});
