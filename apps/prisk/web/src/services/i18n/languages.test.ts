import { describe, expect, it } from "vitest";
import { languageGroups } from "./languageGroups";
import { languageOf, languages, pickLanguage } from "./languages";

describe("pickLanguage", () => {
  it.each([
    ["pt_BR", "pt"],
    ["PT-br", "pt"],
    [" de-AT ", "de"],
    [["", "xx-YY", "sv-SE", "fr"], "sv"],
    [["ja", "zh-CN"], "en"],
    [[], "en"],
    [undefined, "en"],
  ])("%j picks %s", (candidates, expected) => {
    expect(pickLanguage(candidates)).toBe(expected);
  });
});

describe("languages", () => {
  it("has 24 distinct ids, each with a tag whose language is the id", () => {
    expect(new Set(languages.map((l) => l.id)).size).toBe(24);
    for (const language of languages) expect(language.tag.split("-")[0]).toBe(language.id);
  });

  it("gives English for an unknown id", () => {
    expect(languageOf("xx").id).toBe("en");
  });
});

describe("languageGroups", () => {
  const labels = (query: string, current = "en") =>
    languageGroups(current, query).groups.flatMap((group) => group.items.map((item) => item.label));

  it.each([
    ["sven", ["Svenska"]],
    ["cestina", ["Čeština"]],
    ["  ČEŠ ", ["Čeština"]],
    ["greek", ["Ελληνικά"]],
    ["pt", ["Português"]],
    ["zz", []],
    ["fi", ["Suomi"]],
  ])("the query %j finds %j", (query, expected) => {
    expect(labels(query)).toEqual(expected);
  });

  it("puts the current language apart and groups the rest by initial letter", () => {
    const picker = languageGroups("de", "");
    expect(picker.current?.label).toBe("Deutsch");
    const all = picker.groups.flatMap((group) => group.items.map((item) => item.id));
    expect(all).toHaveLength(23);
    expect(all).not.toContain("de");
    const letters = picker.groups.map((group) => group.letter);
    expect(new Set(letters).size).toBe(letters.length);
    expect(picker.groups.find((group) => group.letter === "S")?.items.map((item) => item.label)).toEqual([
      "Slovenčina",
      "Slovenščina",
      "Suomi",
      "Svenska",
    ]);
    expect(picker.groups.find((group) => group.letter === "C")?.items.map((item) => item.label)).toEqual(["Čeština"]);
  });

  it("leaves out the current language when it does not match", () => {
    expect(languageGroups("de", "sven").current).toBeNull();
  });
});
