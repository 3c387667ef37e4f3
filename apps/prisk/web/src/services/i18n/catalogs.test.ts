import { describe, expect, it } from "vitest";
import { Catalogs } from "./catalogs";

const catalogs = new Catalogs({
  en: {
    "recovery.title.one": "{count} unsaved document",
    "recovery.title.other": "{count} unsaved documents",
    "doc.untitled": "Untitled",
    "conn.err.open": "“{name}” could not be opened: {detail}",
    "status.left": "{count} left",
  },
  fr: {
    "recovery.title.one": "{count} document non enregistré",
    "recovery.title.many": "{count} (many)",
    "recovery.title.other": "{count} documents non enregistrés",
  },
  lv: {
    "recovery.title.zero": "{count} dokumentu (zero)",
    "recovery.title.one": "{count} dokuments",
    "recovery.title.other": "{count} dokumenti",
  },
});

describe("translate", () => {
  it.each([
    ["fr", "recovery.title", { count: 2 }, "2 documents non enregistrés"],
    ["fr", "recovery.title", { count: 1 }, "1 document non enregistré"],
    ["fr", "recovery.title", { count: 1_000_000 }, "1000000 (many)"],
    ["lv", "recovery.title", { count: 0 }, "0 dokumentu (zero)"],
    ["lv", "recovery.title", { count: 1 }, "1 dokuments"],
    ["lv", "recovery.title", { count: 21 }, "21 dokuments"],
    ["en", "recovery.title", { count: 1 }, "1 unsaved document"],
    ["en", "recovery.title", { count: 0 }, "0 unsaved documents"],
    // Only English has the key: English text and English plural rules.
    ["fr", "conn.err.open", { name: "Deck.pptx", detail: "gone" }, "“Deck.pptx” could not be opened: gone"],
    ["lv", "doc.untitled", undefined, "Untitled"],
    ["de", "doc.untitled", undefined, "Untitled"],
    // A count that is not a number does not pick a plural form; a plain key takes the count too.
    ["en", "recovery.title", { count: "2" }, "recovery.title"],
    ["en", "status.left", { count: 3 }, "3 left"],
    ["fr", "no.such.key", { count: 3 }, "no.such.key"],
    ["en", "conn.err.open", { name: "A" }, "“A” could not be opened: {detail}"],
    ["en", "conn.err.open", undefined, "“{name}” could not be opened: {detail}"],
  ])("%s %s %j gives %j", (language, key, params, expected) => {
    expect(catalogs.translate(language, key, params)).toBe(expected);
  });

  it("binds a language and merges later registrations over earlier ones", () => {
    const merged = new Catalogs({ en: { "a.b": "one", "a.c": "two" } });
    merged.extend({ en: { "a.b": "replaced" }, de: { "a.c": "zwei" } });
    expect(merged.bind("en")("a.b")).toBe("replaced");
    expect(merged.bind("de")("a.c")).toBe("zwei");
    expect(merged.bind("de")("a.b")).toBe("replaced");
  });

  it("is not fooled by keys of the object prototype", () => {
    expect(catalogs.translate("en", "constructor")).toBe("constructor");
    expect(catalogs.has("en", "toString")).toBe(false);
  });

  it.each([
    ["fr", "recovery.title", true],
    ["fr", "doc.untitled", false],
    ["en", "doc.untitled", true],
    ["it", "doc.untitled", false],
  ])("has(%s, %s) is %s", (language, key, expected) => {
    expect(catalogs.has(language, key)).toBe(expected);
  });
});
