import { describe, expect, it } from "vitest";
import type { HeaderFooter, Presentation, Shape } from "../../model";
import { initialState } from "../EditorState";
import { themeFileName } from "./design";
import { defaultHeaderFooter, headerFooterState } from "./headerFooter";

describe("theme file names", () => {
  it.each([
    ["a/b:c", "a-b-c.thmx"],
    ["", "Theme.thmx"],
    ["  Office.THMX ", "Office.thmx"],
    ['x<>"|?*y', "x-y.thmx"],
    [" .thmx", "Theme.thmx"],
  ])("%j is saved as %j", (suggested, name) => {
    expect(themeFileName(suggested)).toBe(name);
  });
});

describe("the header and footer of the current slide", () => {
  const holder = (placeholder: string, text: Shape["kind"]): Shape => ({
    id: 1,
    name: "",
    placeholder,
    kind: text,
    transform: { x: 0, y: 0, w: 1, h: 1 },
  });
  const runs = (...list: { text: string; field?: { kind: "dateTime"; value: { format: number } } }[]): Shape["kind"] => ({
    kind: "auto",
    value: { geometry: "rect", text: { props: {}, paragraphs: [{ runs: list }] } },
  });
  const state = (shapes: Shape[], headerFooter?: HeaderFooter) => {
    const pres = { slides: [{ id: 7, layout: "blank", shapes }], master: { headerFooter }, layouts: [] } as unknown as Presentation;
    const initial = initialState([]);
    return { doc: { ...initial.doc, pres }, ui: { ...initial.ui, current: 7 } };
  };
  it.each<[string, Shape[], HeaderFooter | undefined, object]>([
    ["nothing anywhere", [], undefined, defaultHeaderFooter],
    [
      "the slide's date field and footer decide",
      [
        holder("dateTime", runs({ text: "1/1/2026", field: { kind: "dateTime", value: { format: 4 } } })),
        holder("footer", runs({ text: "Q3" })),
      ],
      { date: { kind: "fixed", value: { text: "never" } }, footer: "M", slideNumber: true, notOnTitle: true },
      { ...defaultHeaderFooter, dateOn: true, format: 4, footerOn: true, footer: "Q3", notOnTitle: true },
    ],
    [
      "a date without a field is fixed text",
      [holder("dateTime", runs({ text: "May" })), holder("slideNumber", runs({ text: "‹#›" }))],
      undefined,
      { ...defaultHeaderFooter, dateOn: true, auto: false, fixed: "May", slideNumber: true },
    ],
    [
      "without placeholders the master's settings",
      [],
      { date: { kind: "fixed", value: { text: "Today" } }, footer: "M", slideNumber: true },
      { ...defaultHeaderFooter, dateOn: true, auto: false, fixed: "Today", slideNumber: true, footerOn: true, footer: "M" },
    ],
    [
      "the master's automatic date keeps its format",
      [],
      { date: { kind: "auto", value: { format: 9 } } },
      { ...defaultHeaderFooter, dateOn: true, format: 9 },
    ],
  ])("%s", (_, shapes, master, expected) => {
    expect(headerFooterState(state(shapes, master))).toEqual(expected);
  });
});
