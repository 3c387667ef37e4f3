// The typography of each language that has rules of its own, on the shipped catalogs and on small
// fixtures that show each rule finds the fault it is there for.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import type { Catalog } from "../../src/services/i18n/catalogs";
import { languages } from "../../src/services/i18n/languages";
import type { SameAsEnglish } from "./checks";
import {
  checkTypography,
  frenchSpacing,
  greekQuestion,
  noEndingOnPlaceholder,
  oneScript,
  romanianCommas,
  spanishMarks,
  type TextCheck,
} from "./typography";

const locales = join(import.meta.dirname, "../../src/locales");
const readJson = <T>(path: string) => JSON.parse(readFileSync(path, "utf8")) as T;
const nameTable = readJson<{ names: string[]; patterns: string[] }>(join(locales, "names.json"));
const patterns = nameTable.patterns.map((source) => new RegExp(source, "gu"));
const sameAsEnglish = readJson<SameAsEnglish>(join(locales, "same-as-english.json"));

const rules: Readonly<Record<string, readonly TextCheck[]>> = {
  fr: [frenchSpacing],
  es: [spanishMarks],
  ro: [romanianCommas],
  el: [greekQuestion, oneScript("Greek", nameTable.names, patterns, sameAsEnglish.el ?? {})],
  bg: [oneScript("Cyrillic", nameTable.names, patterns, sameAsEnglish.bg ?? {})],
  fi: [noEndingOnPlaceholder],
  et: [noEndingOnPlaceholder],
  hu: [noEndingOnPlaceholder],
};

const fileOf = (family: string, id: string) => join(locales, family, `${id}.json`);
const present = Object.keys(rules).filter((id) => ["common", "app", "warnings"].every((family) => existsSync(fileOf(family, id))));
const catalogOf = (id: string): Catalog =>
  Object.assign({}, ...["common", "app", "warnings"].map((family) => readJson<Catalog>(fileOf(family, id))));

describe("typography", () => {
  it("has rules only for languages of the list", () => {
    expect(Object.keys(rules).filter((id) => !languages.some((language) => language.id === id))).toEqual([]);
  });

  it.each(present)("%s keeps its own rules", (id) => {
    expect(checkTypography(catalogOf(id), rules[id] ?? [])).toEqual([]);
  });
});

const nnbsp = "\u202f";
const greekNames = oneScript("Greek", nameTable.names, patterns, { "k.listed": "a term kept in Latin letters" });
const cyrillic = oneScript("Cyrillic", nameTable.names, patterns, {});

describe("the typography rules", () => {
  it.each([
    ["fr spaced with a narrow no-break space", frenchSpacing, `Enregistrer${nnbsp}?`, 0],
    ["fr spaced with a no-break space", frenchSpacing, "Détail\u00a0: {detail}", 0],
    ["fr ratio, time and URL", frenchSpacing, "Écran large (16:9), durée (mm:ss), https://a.b/c?d=1", 0],
    ["fr guillemets with plain spaces", frenchSpacing, `« {name} »${nnbsp}: introuvable`, 2],
    ["fr placeholder before a colon", frenchSpacing, "{name}: introuvable", 1],
    ["fr no space before a question mark", frenchSpacing, "Enregistrer?", 1],
    ["fr plain space before a colon", frenchSpacing, "Détail : {detail}", 1],
    ["fr guillemets with narrow spaces", frenchSpacing, `«${nnbsp}Titre${nnbsp}»`, 0],
    ["fr guillemets without spaces", frenchSpacing, "«Titre»", 2],
    ["es closed marks", spanishMarks, "¿Guardar los cambios? ¡Hecho!", 0],
    ["es a question never closed", spanishMarks, "¿Guardar los cambios", 1],
    ["es an exclamation never closed", spanishMarks, "¡Hecho.", 1],
    ["ro comma below", romanianCommas, "Ștergeți diapozitivul țintă", 0],
    ["ro cedilla", romanianCommas, "Ştergeţi", 1],
    ["el Greek question mark", greekQuestion, "Αποθήκευση αλλαγών;", 0],
    ["el Latin question mark", greekQuestion, "Αποθήκευση αλλαγών?", 1],
    ["el names and units in Latin", greekNames, "Εξαγωγή σε PDF μέσω WebDAV, 12 pt", 0],
    ["el a Latin look-alike inside a word", greekNames, "Δι\u0061φάνεια", 1],
    ["el an English word", greekNames, "Εισαγωγή slide", 1],
    ["bg a Latin look-alike inside a word", cyrillic, "Сл\u0061йд", 1],
    ["bg an English word", cyrillic, "Вмъкване на slide", 1],
    ["bg Cyrillic with a name", cyrillic, "Отваряне на „{name}“ от Nextcloud", 0],
    ["fi ending beside the name", noEndingOnPlaceholder, "Tiedostoa {name} ei löytynyt", 0],
    ["fi ending glued to the placeholder", noEndingOnPlaceholder, "{name}:n tallennus", 1],
    ["hu suffix glued to the placeholder", noEndingOnPlaceholder, "{name}ban", 1],
    ["hu a colon before the detail", noEndingOnPlaceholder, "Hiba: {detail}", 0],
  ])("%s", (_what, check, text, findings) => {
    expect(check("k.text", text)).toHaveLength(findings);
  });

  it("allows Latin words in a listed key only", () => {
    expect(greekNames("k.listed", "Markdown και slide")).toEqual([]);
  });
});
