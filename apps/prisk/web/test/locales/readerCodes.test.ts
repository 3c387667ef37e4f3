// The PPTX reader's warnings against the catalogs: every code the engine's reader can give has its
// "reader." + code text in English, holding the placeholders of that code's parameters, and no such
// text is left for a code the reader no longer gives. The other languages follow English through
// the catalog checks.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import type { Catalog } from "../../src/services/i18n/catalogs";
import codes from "../generated/reader-codes.json";

const english = JSON.parse(readFileSync(join(import.meta.dirname, "../../src/locales/common/en.json"), "utf8")) as Catalog;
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

  it("hold the placeholders of each code's parameters", () => {
    const differing = Object.entries(templates).flatMap(([code, template]) => {
      const text = english[prefix + code];
      if (text === undefined) return [];
      const have = placeholdersOf(text).join(" ");
      const want = placeholdersOf(template).join(" ");
      return have === want ? [] : [`${code}: ${have || "none"}, the reader gives ${want || "none"}`];
    });
    expect(differing).toEqual([]);
  });
});
