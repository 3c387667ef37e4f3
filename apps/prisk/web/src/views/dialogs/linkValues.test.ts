// Typed addresses, slide titles, the ids and names of new custom shows and the set-up result.
import { describe, expect, it } from "vitest";
import type { CustomShow, Shape, ShowSettings, Slide } from "../../model";
import { defaultShowSettings } from "../../store/EditorState";
import { nextCustomShowId, normalizeLinkAddress, setupFields, setupResult, slideTitleText, uniqueShowName } from "./linkValues";

describe("a typed link address", () => {
  it.each([
    ["example.com/x", "https://example.com/x"],
    ["  www.example.org ", "https://www.example.org"],
    ["someone@example.com", "mailto:someone@example.com"],
    ["ftp://files.example.com/a", "ftp://files.example.com/a"],
    ["file:///home/a.pptx", "file:///home/a.pptx"],
    ["mailto:x@y.z", "mailto:x@y.z"],
    ["a@b/c.d", "https://a@b/c.d"],
    ["@example.com", "https://@example.com"],
    ["   ", ""],
    ["", ""],
  ])("%j is %j", (typed, link) => {
    expect(normalizeLinkAddress(typed)).toBe(link);
  });
});

const titled = (placeholder: string | undefined, text: string, kind = "auto"): Shape =>
  ({
    id: 1,
    name: "t",
    ...(placeholder ? { placeholder } : {}),
    kind:
      kind === "auto"
        ? { kind: "auto", value: { geometry: "rect", text: { paragraphs: [{ runs: [{ text }] }] } } }
        : { kind: "picture", value: {} },
    transform: { x: 0, y: 0, w: 1, h: 1 },
  }) as unknown as Shape;

describe("a slide's title", () => {
  it.each<[string, Shape[], string]>([
    ["the title placeholder, its white space folded", [titled("body", "no"), titled("title", "  Sales \t  in\u00a0Q3  ")], "Sales in Q3"],
    ["a centred title", [titled("centeredTitle", "Welcome")], "Welcome"],
    ["none without a title placeholder", [titled("body", "Body text")], ""],
    ["none for a title that is no auto shape", [titled("title", "x", "picture")], ""],
  ])("%s", (_, shapes, title) => {
    expect(slideTitleText({ id: 1, layout: "title", shapes } as unknown as Slide)).toBe(title);
  });
});

const show = (id: number, name: string): CustomShow => ({ id, name, slideIds: [] });

describe("new custom shows", () => {
  it.each([
    [[], 0],
    [[show(0, "a"), show(1, "b")], 2],
    [[show(1, "b"), show(2, "c")], 0],
    [[show(0, "a"), show(2, "c")], 1],
  ])("in %j get the id %i", (shows, id) => {
    expect(nextCustomShowId(shows)).toBe(id);
  });

  it.each([
    [[show(0, "Intro")], "Copy of Intro", "Copy of Intro 1"],
    [[show(0, "copy of intro 1 ")], "Copy of Intro", "Copy of Intro 2"],
    [[show(0, "Custom Show 1"), show(1, "CUSTOM SHOW 2")], "Custom Show", "Custom Show 3"],
  ])("beside %j, %s is named %j", (shows, base, name) => {
    expect(uniqueShowName(shows, base)).toBe(name);
  });
});

describe("the settings Set Up Show sends", () => {
  const stored: ShowSettings = { ...defaultShowSettings, useTimings: false };
  const fields = setupFields(stored, [], 10);
  it.each<[string, Partial<typeof fields>, ShowSettings]>([
    [
      "kiosk forces the loop and the timings",
      { type: "kiosk", loop: false, timings: false },
      { ...stored, loop: true, useTimings: true, showType: "kiosk" },
    ],
    ["a range of 5 to 2 of ten slides is 5 to 5", { slides: "range", from: 5, to: 2 }, { ...stored, range: { start: 5, end: 5 } }],
    ["a range beyond the deck ends at its last slide", { slides: "range", from: 0, to: 40 }, { ...stored, range: { start: 1, end: 10 } }],
    ["red in any case is not sent", { penColor: "#ff0000" }, stored],
    ["another pen colour is sent upper-case", { penColor: "#00aa11" }, { ...stored, penColor: "00AA11" }],
    ["a custom show without one picked is left out", { slides: "custom", customShow: undefined }, stored],
    ["a window with its scrollbar", { type: "window", scrollbar: false }, { ...stored, showType: "window", showScrollbar: false }],
  ])("%s", (_, change, sent) => {
    const result = setupResult({ ...fields, ...change }, stored, 10);
    expect(result).toEqual(sent);
    expect(Object.keys(result).sort()).toEqual(Object.keys(sent).sort());
  });

  it("starts on the named custom show, else on the range, else on all", () => {
    const shows = [show(3, "Short")];
    expect(setupFields({ ...stored, customShow: 3, range: { start: 2, end: 4 } }, shows, 10)).toMatchObject({
      slides: "custom",
      customShow: 3,
    });
    expect(setupFields({ ...stored, customShow: 9, range: { start: 2, end: 4 } }, shows, 10)).toMatchObject({
      slides: "range",
      from: 2,
      to: 4,
      customShow: 3,
    });
    expect(setupFields({ ...stored, penColor: "123ABC" }, [], 10)).toMatchObject({ slides: "all", from: 1, to: 10, penColor: "#123ABC" });
  });
});
