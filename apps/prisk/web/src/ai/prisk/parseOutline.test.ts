import { describe, expect, it } from "vitest";
import { parseOutline } from "./parseOutline";

const slides = (n: number) => ({ slides: Array.from({ length: n }, (_, i) => ({ title: `S${i + 1}`, bullets: [], notes: "" })) });

describe("parseOutline", () => {
  it("trims titles and notes and drops list markers and empty bullets", () => {
    const input = {
      slides: [{ title: "  Sun ", bullets: ["- one", "* two", "• three", "1. four", "2) five", "   ", "-6 %"], notes: " Say hi " }],
    };
    expect(parseOutline(input)).toEqual([{ title: "Sun", bullets: ["one", "two", "three", "four", "five", "-6 %"], notes: "Say hi" }]);
  });

  it("keeps 40 slides and refuses 41 with its count", () => {
    expect(parseOutline(slides(40))).toHaveLength(40);
    expect(() => parseOutline(slides(41))).toThrow("The answer has 41 slides; at most 40 are added");
  });

  it.each([
    [null, "slide outline"],
    [{ slides: [] }, "slide outline"],
    [{ slides: "x" }, "slide outline"],
    [{ slides: [3] }, "slide"],
    [{ slides: [{ bullets: [] }] }, "slide title"],
    [{ slides: [{ title: "A", bullets: [1] }] }, "bullet list"],
    [{ slides: [{ title: "A", notes: 2 }] }, "speaker notes"],
  ])("refuses %j as no valid %s", (input, what) => {
    expect(() => parseOutline(input)).toThrow(`The model's answer is not a valid ${what}`);
  });

  it("takes missing bullets and notes as empty", () => {
    expect(parseOutline({ slides: [{ title: "A" }] })).toEqual([{ title: "A", bullets: [], notes: "" }]);
  });
});
