import { describe, expect, it } from "vitest";
import { answerLines, cleanAltText, stripMarkdown } from "./answerText";

describe("answer clean-up", () => {
  it.each([
    ["```text\nPlain words\n```", "Plain words"],
    ["## Heading\nBody with **bold**, __strong__ and `code`", "Heading\nBody with bold, strong and code"],
    ["  * keeps list stars *  ", "* keeps list stars *"],
    ["a ``` b", "a ``` b"],
  ])("stripMarkdown(%j)", (text, expected) => {
    expect(stripMarkdown(text)).toBe(expected);
  });

  it.each([
    ["Alt text: “A red car”", "A red car"],
    ["alternative-text: «Ein Diagramm»", "Ein Diagramm"],
    ['Alternativtext: "Zwei Balken"', "Zwei Balken"],
    ["ALT TEXT:  A map\n  of Europe", "A map of Europe"],
    ["**„Three cats on a sofa“**", "Three cats on a sofa"],
    ["Altitude: 300 m", "Altitude: 300 m"],
  ])("cleanAltText(%j)", (text, expected) => {
    expect(cleanAltText(text)).toBe(expected);
  });

  it("splits an answer into trimmed lines without empty ones", () => {
    expect(answerLines(" One \r\n\r\nTwo\rThree\n  ")).toEqual(["One", "Two", "Three"]);
  });
});
