import { describe, expect, it } from "vitest";
import type { Design, Layout, Presentation, Shape, Slide, Theme } from "../../model";
import themes from "../../generated/themes.json";
import { ShapePathCache } from "../../engine/ShapePathCache";
import { composeSlide, type SlideRendererProps } from "./composition";
import { deckViewOf } from "./deck";
import { paletteOf } from "./RenderContext";

const [theme, other] = (themes as unknown as { theme: Theme }[]).map((t) => t.theme) as [Theme, Theme];
const shape = (id: number, extra: Partial<Shape> = {}): Shape =>
  ({ id, name: `s${id}`, transform: { x: 0, y: 0, w: 1, h: 1 }, kind: { kind: "auto", value: { geometry: "rect" } }, ...extra }) as Shape;
const layouts: Layout[] = [{ kind: "title", shapes: [shape(20)] }];
const design: Design = { id: 4, master: { shapes: [shape(40)] }, layouts: [{ kind: "title", shapes: [shape(41)] }], theme: other };
const slides: Slide[] = [
  { id: 1, layout: "title", shapes: [shape(1), shape(2, { hidden: true }), shape(3)] },
  { id: 2, layout: "title", shapes: [], design: 4 },
  { id: 3, layout: "title", shapes: [], design: 9 },
];
const pres: Presentation = {
  slideSize: { width: 12192000, height: 6858000 },
  slides,
  layouts,
  theme,
  media: [],
  designs: [design],
  master: { shapes: [shape(10, { hidden: true })] },
};
const deck = deckViewOf(pres);
const paths = new ShapePathCache();
const compose = (slide: Slide, extra: Partial<SlideRendererProps> = {}) =>
  composeSlide({ deck, slide, media: new Map(), mediaVersion: 0, ...extra }, paths);
const ids = (list: readonly Shape[]) => list.map((s) => s.id);

describe("composeSlide", () => {
  it("draws hidden master shapes but leaves hidden slide shapes out, and puts overrides in place", () => {
    const moved = shape(3, { transform: { x: 5, y: 5, w: 1, h: 1 } });
    const { inherited, shapes, width, height } = compose(slides[0] as Slide, { overrides: new Map([[3, moved]]) });
    expect(ids(inherited)).toEqual([10, 20]);
    expect(shapes).toEqual([shape(1), moved]);
    expect([width, height]).toEqual([1280, 720]);
  });

  it.each([
    ["its own design", slides[1] as Slide, other, [40, 41], 2],
    ["the primary design for an unknown one", slides[2] as Slide, theme, [10, 20], 3],
  ])("draws a slide with %s", (_what, slide, wantTheme, inherited, number) => {
    const { ctx } = compose(slide);
    expect(ctx.deck.theme).toBe(wantTheme);
    expect(ctx.palette).toBe(paletteOf(wantTheme));
    expect(ids(compose(slide).inherited)).toEqual(inherited);
    expect(ctx.slideNumber).toBe(number);
  });

  it.each([
    ["a slide", undefined, { asMaster: false, slideNumber: 1 }, [10, 20]],
    ["a layout", "layout" as const, { asMaster: false, slideNumber: undefined }, [10, 20]],
    ["the master", "master" as const, { asMaster: true, slideNumber: undefined }, [10]],
  ])("numbers and marks %s", (_what, design, want, inherited) => {
    const { ctx } = compose(slides[0] as Slide, { design });
    expect({ asMaster: ctx.asMaster, slideNumber: ctx.slideNumber }).toEqual(want);
    expect(ids(compose(slides[0] as Slide, { design }).inherited)).toEqual(inherited);
  });

  it("gives inherited shapes a context without editing state", () => {
    const { ctx, under } = compose(slides[0] as Slide, { interactive: true, prompts: true, hiddenText: 1, hiddenCell: { row: 0, col: 0 } });
    expect([ctx.interactive, ctx.prompts, ctx.hiddenText, ctx.paths]).toEqual([true, true, 1, paths]);
    expect([under.interactive, under.prompts, under.hiddenText, under.hiddenCell, under.deck, under.paths]).toEqual([
      false,
      false,
      undefined,
      undefined,
      ctx.deck,
      paths,
    ]);
  });
});
