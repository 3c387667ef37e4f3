import { describe, expect, it } from "vitest";
import { Catalogs } from "./catalogs";
import { readerWarningText, type ReaderWarning } from "./warningText";

const catalogs = new Catalogs({
  en: { "reader.pptx.table.rtl": "Right-to-left table {name} is shown left to right" },
  fr: { "reader.pptx.table.rtl": "Le tableau {name} est affiché de gauche à droite" },
});

const rtl = (count?: number): ReaderWarning => ({
  code: "pptx.table.rtl",
  text: "backend text",
  params: { name: "T1" },
  ...(count === undefined ? {} : { count }),
});

describe("readerWarningText", () => {
  it.each<[string, ReaderWarning, string, string]>([
    ["a plain text", "Something was skipped", "fr", "Something was skipped"],
    ["a coded warning", rtl(), "fr", "Le tableau T1 est affiché de gauche à droite"],
    ["a repeated warning", rtl(3), "en", "Right-to-left table T1 is shown left to right (3×)"],
    ["a single count", rtl(1), "en", "Right-to-left table T1 is shown left to right"],
    ["a language without the key", rtl(2), "de", "backend text (2×)"],
    ["a code without an entry", { code: "pptx.media.missing", text: "Media missing", params: {}, count: 1 }, "en", "Media missing"],
  ])("%s", (_, warning, language, expected) => {
    expect(readerWarningText(catalogs, warning, language)).toBe(expected);
  });
});
