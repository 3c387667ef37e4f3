import { describe, expect, it } from "vitest";
import type { Background, Design, Layout, Presentation, Shape, Slide, Theme } from "../../model";
import themes from "../../generated/themes.json";
import { deckViewOf, designBackground, designShapesSlide, inheritedShapes, slideBackground, slideNumberOf, withDesign } from "./deck";

const theme = (themes as unknown as { theme: Theme }[])[0]?.theme as Theme;
const other = (themes as unknown as { theme: Theme }[])[1]?.theme as Theme;
const shape = (id: number): Shape =>
  ({ id, name: `s${id}`, transform: { x: 0, y: 0, w: 1, h: 1 }, kind: { kind: "auto", value: { geometry: "rect" } } }) as unknown as Shape;
const rgb = (value: string): Background => ({ kind: "fill", value: { kind: "solid", value: { kind: "rgb", value } } });
const layouts: Layout[] = [
  { kind: "title", shapes: [shape(20)], background: rgb("00FF00") },
  { kind: "blank", shapes: [shape(21)], showMasterShapes: false },
];
const pres = (slides: Slide[], designs?: Design[]): Presentation => ({
  slideSize: { width: 12192000, height: 6858000 },
  slides,
  master: { shapes: [shape(10)], background: rgb("0000FF") },
  layouts,
  theme,
  media: [],
  ...(designs ? { designs } : {}),
});

describe("slide composition", () => {
  it.each([
    { name: "the slide's own", slide: { id: 1, layout: "title", shapes: [], background: rgb("FF0000") }, want: "FF0000" },
    { name: "the layout's", slide: { id: 1, layout: "title", shapes: [] }, want: "00FF00" },
    { name: "the master's", slide: { id: 1, layout: "blank", shapes: [] }, want: "0000FF" },
  ])("takes $name background", ({ slide, want }) => {
    expect(slideBackground(deckViewOf(pres([slide])), slide)).toMatchObject({ kind: "solid", color: want });
  });

  it("falls back to white without any background", () => {
    const deck = { ...deckViewOf(pres([])), master: {}, layouts: [] };
    expect(slideBackground(deck, { id: 1, layout: "title", shapes: [] })).toEqual({ kind: "solid", color: "FFFFFF", alpha: 1 });
    expect(designBackground(deck, "title")).toEqual({ kind: "solid", color: "FFFFFF", alpha: 1 });
    expect(designBackground(deckViewOf(pres([])), undefined)).toMatchObject({ color: "0000FF" });
    // a "none" fill resolves to no fill, which the background rectangle paints white
    expect(slideBackground(deck, { id: 1, layout: "title", shapes: [], background: { kind: "fill", value: { kind: "none" } } })).toEqual({
      kind: "none",
    });
  });

  it.each([
    { name: "master then layout shapes", slide: { layout: "title" }, design: undefined, want: [10, 20] },
    { name: "none when the slide hides master shapes", slide: { layout: "title", showMasterShapes: false }, design: undefined, want: [] },
    { name: "only the layout's when the layout hides the master's", slide: { layout: "blank" }, design: undefined, want: [21] },
    { name: "a layout drawn itself", slide: { layout: "title", showMasterShapes: false }, design: "layout" as const, want: [10, 20] },
    { name: "the master drawn itself", slide: { layout: "title" }, design: "master" as const, want: [10] },
  ])("inherits $name", ({ slide, design, want }) => {
    expect(inheritedShapes(deckViewOf(pres([])), slide, design).map((s) => s.id)).toEqual(want);
  });

  it("draws a slide with its design, and with the primary one for an unknown design", () => {
    const design: Design = { id: 2, master: { shapes: [shape(30)] }, layouts: [], theme: other };
    const deck = deckViewOf(pres([{ id: 1, layout: "title", shapes: [] }], [design]));
    expect(withDesign(deck, { design: 2 })).toMatchObject({ theme: other, master: design.master, layouts: [] });
    // One deck object per design, so that memos keyed on the deck keep hitting between renders.
    expect(withDesign(deck, { design: 2 })).toBe(withDesign(deck, { design: 2 }));
    expect(withDesign(deck, { design: 7 })).toBe(deck);
    expect(withDesign(deck, {})).toBe(deck);
  });

  it("keeps one deck view while the deck's parts stay, and numbers slides in order", () => {
    const slides: Slide[] = [
      { id: 5, layout: "title", shapes: [] },
      { id: 3, layout: "title", shapes: [] },
    ];
    const first = pres(slides);
    const view = deckViewOf(first);
    expect(deckViewOf({ ...first, slides: [{ ...(slides[0] as Slide), shapes: [shape(1)] }, slides[1] as Slide] })).toBe(view);
    expect(deckViewOf({ ...first, slides: [...slides].reverse() })).not.toBe(view);
    expect([slideNumberOf(view, 3), slideNumberOf(view, 5), slideNumberOf(view, 9)]).toEqual([2, 1, undefined]);
    expect(designShapesSlide(first, slides).map((s) => [s.id, s.shapes.map((x) => x.id)])).toEqual([
      [5, []],
      [3, []],
      [-1, [10, 20, 21]],
    ]);
  });
});
