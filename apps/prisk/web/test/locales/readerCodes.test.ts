// The PPTX reader's warnings against the catalogs (locales/warnings): every code the engine's reader
// can give has its "reader." + code text in English, using only the placeholders of that code's
// parameters, and no such text is left for a code the reader no longer gives. The other languages follow English through
// the catalog checks.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import type { Catalog } from "../../src/services/i18n/catalogs";
import codes from "../generated/reader-codes.json";

const english = JSON.parse(readFileSync(join(import.meta.dirname, "../../src/locales/warnings/en.json"), "utf8")) as Catalog;
const templates: Readonly<Record<string, string>> = codes;
const prefix = "reader.";
const readerKeys = Object.keys(english).filter((key) => key.startsWith(`${prefix}pptx.`));
const placeholdersOf = (text: string) => [...new Set(text.match(/\{[A-Za-z0-9_]+\}/g) ?? [])].sort();

describe("the reader's warning texts", () => {
  it("have a key for every code the reader gives", () => {
    expect(Object.keys(templates).filter((code) => !Object.hasOwn(english, prefix + code))).toEqual([]);
  });

  it("name no code the reader does not give", () => {
    expect(readerKeys.filter((key) => !Object.hasOwn(templates, key.slice(prefix.length)))).toEqual([]);
  });

  // A text may leave a parameter out, never name one the reader does not give; a dropped part's text
  // names what it held ("what", filled in by the page from its content type).
  it("use only the placeholders of each code's parameters", () => {
    const differing = Object.entries(templates).flatMap(([code, template]) => {
      const text = english[prefix + code];
      if (text === undefined) return [];
      const given = placeholdersOf(template);
      const usable = given.includes("{contentType}") ? [...given, "{what}"] : given;
      const unknown = placeholdersOf(text).filter((name) => !usable.includes(name));
      return unknown.length === 0 ? [] : [`${code}: ${unknown.join(" ")}, the reader gives ${given.join(" ") || "none"}`];
    });
    expect(differing).toEqual([]);
  });

  // The user is told what was lost, not where it sat in the package: no part name, relationship id
  // or element name of the file's XML.
  it("name no part, relationship or element of the package", () => {
    const technical = Object.entries(english).filter(
      ([key, text]) => key.startsWith(prefix) && (/\{(part|rid|contentType)\}/.test(text) || /\b[a-z]{1,3}:[A-Za-z]+\b/.test(text)),
    );
    expect(technical).toEqual([]);
  });

  it("name what each kind of dropped part held", () => {
    const kinds = [...new Set(Object.keys(english).filter((key) => key.startsWith(`${prefix}part.`)))];
    expect(kinds.sort()).toEqual(["diagram", "font", "ink", "macros", "object", "other"].map((kind) => `${prefix}part.${kind}`));
  });
});
