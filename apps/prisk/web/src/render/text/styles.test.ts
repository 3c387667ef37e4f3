import { describe, expect, it } from "vitest";
import type { Layout, PlaceholderDef, Shape, SlideMaster, Theme } from "../../model";
import masters from "../../../test/generated/text-masters.json";
import themes from "../../generated/themes.json";
import { themePalette } from "../../color/color";
import { layoutTextBody } from "./body";
import { promptBody } from "./prompt";
import { shapeTextEnv, shapeTextLayout, type TextContext } from "./shapeEnv";
import { fontStack, matchPlaceholder, overlayProps, textClassOf } from "./styles";
import { estimateText } from "./measure";

const theme = (themes as unknown as { theme: Theme }[])[0]?.theme as Theme;
const design = (ratio: "16:9" | "4:3") => masters[ratio] as unknown as { master: SlideMaster; layouts: Layout[] };

function context(ratio: "16:9" | "4:3", layout: string, asMaster = false): TextContext {
  const { master, layouts } = design(ratio);
  return {
    deck: { master, layouts, theme },
    slide: { layout },
    palette: themePalette(theme),
    asMaster,
    slideNumber: 3,
    language: "en",
    measure: estimateText,
  };
}

const shape = (placeholder?: string, placeholderIdx?: number): Shape =>
  ({
    id: 1,
    name: "s",
    transform: { x: 0, y: 0, w: 952500, h: 952500 },
    kind: { kind: "auto", value: { geometry: { kind: "preset", value: "rect" } } },
    ...(placeholder ? { placeholder } : {}),
    ...(placeholderIdx ? { placeholderIdx } : {}),
  }) as unknown as Shape;

describe("inheritance over the built-in master", () => {
  it.each([
    {
      ratio: "16:9",
      layout: "titleContent",
      kind: "title",
      level: 0,
      size: 4400,
      family: '"Calibri Light", Carlito, sans-serif',
      margins: {},
      bullet: "none",
    },
    {
      ratio: "16:9",
      layout: "title",
      kind: "centeredTitle",
      level: 0,
      size: 6000,
      family: '"Calibri Light", Carlito, sans-serif',
      margins: {},
      bullet: "none",
    },
    {
      ratio: "16:9",
      layout: "titleContent",
      kind: "body",
      idx: 1,
      level: 1,
      size: 2400,
      family: "Calibri, Carlito, sans-serif",
      margins: { marginLeft: 72, indent: -24 },
      bullet: "char",
    },
    {
      ratio: "4:3",
      layout: "titleContent",
      kind: "body",
      idx: 1,
      level: 2,
      size: 2000,
      family: "Calibri, Carlito, sans-serif",
      margins: { marginLeft: 120, indent: -24 },
      bullet: "char",
    },
    {
      ratio: "16:9",
      layout: "title",
      kind: "subtitle",
      idx: 1,
      level: 1,
      size: 2400,
      family: "Calibri, Carlito, sans-serif",
      margins: { marginLeft: 72, indent: -24 },
      bullet: "char",
    },
    {
      ratio: "16:9",
      layout: "blank",
      kind: "body",
      idx: 1,
      level: 0,
      size: 2800,
      family: "Calibri, Carlito, sans-serif",
      margins: { marginLeft: 24, indent: -24 },
      bullet: "char",
    },
    {
      ratio: "16:9",
      layout: "blank",
      kind: undefined,
      level: 1,
      size: 1800,
      family: "Calibri, Carlito, sans-serif",
      margins: { marginLeft: 48 },
      bullet: undefined,
    },
  ] as const)("$kind at level $level on $layout ($ratio)", ({ ratio, layout, kind, level, size, family, margins, bullet, ...rest }) => {
    const env = shapeTextEnv(context(ratio, layout), shape(kind, "idx" in rest ? rest.idx : undefined), 500, 300);
    const style = env.runStyle({}, level);
    expect(style.sizePx).toBeCloseTo((size / 100) * (96 / 72));
    expect([style.fontFamily, style.color]).toEqual([family, "#000000"]);
    expect(env.margins?.(level)).toEqual(margins);
    expect(env.paragraphProps({ level }).bullet?.kind).toBe(bullet);
  });

  it("gives a subtitle's deeper levels the master's body style under the layout's own overrides", () => {
    // The layout turns bullets off and centres the first level only: the second takes the
    // master's bullet and size; one the layout overrides keeps the override.
    const ctx = context("16:9", "title");
    const layouts = ctx.deck.layouts.map((l) =>
      l.kind !== "title"
        ? l
        : {
            ...l,
            placeholders: (l.placeholders ?? []).map((d) =>
              d.kind === "subtitle" ? { ...d, levels: [{}, { paragraph: { bullet: { kind: "none" } }, run: { size: 1400 } }] } : d,
            ),
          },
    ) as Layout[];
    const env = shapeTextEnv({ ...ctx, deck: { ...ctx.deck, layouts } }, shape("subtitle", 1), 500, 300);
    const at = (level: number) => {
      const { bullet, alignment } = env.paragraphProps({ level });
      return [bullet, alignment, Math.round(env.runStyle({}, level).sizePx * 100) / 100];
    };
    expect(at(0)).toEqual([{ kind: "none" }, "center", 32]);
    expect(at(1)).toEqual([{ kind: "char", value: "•" }, "left", 32]);
    expect(at(2)).toEqual([{ kind: "none" }, "left", 18.67]);
  });

  it("lays the master placeholder's list style of a level under the layout's", () => {
    // The master's body placeholder gives its second level a bullet and margins of its own and
    // turns the third level's bullet off; the layout overrides only the third level's margin.
    const ctx = context("16:9", "titleContent");
    const { master, layouts } = ctx.deck;
    const withLevels = (d: PlaceholderDef, levels: PlaceholderDef["levels"]) => ({ ...d, levels });
    const deck = {
      ...ctx.deck,
      master: {
        ...master,
        placeholders: (master.placeholders ?? []).map((d) =>
          d.kind === "body"
            ? withLevels(d, [
                { marginLeft: 914400, indent: -457200, paragraph: { bullet: { kind: "char", value: "»" } } },
                { paragraph: { bullet: { kind: "none" } } },
              ])
            : d,
        ),
      },
      layouts: layouts.map((l) =>
        l.kind !== "titleContent"
          ? l
          : { ...l, placeholders: (l.placeholders ?? []).map((d) => (d.kind === "body" ? withLevels(d, [{}, { marginLeft: 0 }]) : d)) },
      ) as Layout[],
    };
    const env = shapeTextEnv({ ...ctx, deck }, shape("body", 1), 500, 300);
    expect([1, 2, 3].map((level) => [env.paragraphProps({ level }).bullet, env.margins?.(level)])).toEqual([
      [
        { kind: "char", value: "»" },
        { marginLeft: 96, indent: -48 },
      ],
      [{ kind: "none" }, { marginLeft: 0, indent: -24 }],
      [
        { kind: "char", value: "•" },
        { marginLeft: 168, indent: -24 },
      ],
    ]);
  });

  it("lets a run's own properties and the shape's text colour win, and links take the hyperlink colour", () => {
    const own = { ...shape("body", 1), textColor: { kind: "rgb", value: "FF0000" } } as Shape;
    const env = shapeTextEnv(context("16:9", "titleContent"), own, 500, 300);
    // the placeholder's own dark1 colour beats the shape's text colour; the run's size and bold win
    const style = env.runStyle({ size: 1000, bold: true }, 1);
    expect(style.sizePx).toBeCloseTo(40 / 3);
    expect([style.bold, style.color]).toEqual([true, "#000000"]);
    const plain = shapeTextEnv(context("16:9", "blank"), { ...shape(), textColor: { kind: "rgb", value: "FF0000" } } as Shape, 500, 300);
    expect(plain.runStyle({}, 0).color).toBe("#FF0000");
    const laid = layoutTextBody(
      { props: {}, paragraphs: [{ runs: [{ text: "go", hyperlink: { target: { kind: "url", value: "https://example.org" } } }] }] },
      plain,
    );
    expect(laid.fragments[0]).toMatchObject({
      fill: "#0563C1",
      textDecoration: "underline",
      link: { target: { kind: "url", value: "https://example.org" } },
    });
  });

  it("starts text outside placeholders from the deck's default text style", () => {
    const defaultTextStyle = [
      {
        run: { size: 2400, font: { kind: "named", value: "Arial" }, color: { kind: "rgb", value: "FFFF00" } },
        paragraph: { alignment: "center" },
      },
      { run: { size: 1400 } },
    ] as const;
    const deck = { ...context("16:9", "blank"), deck: { ...context("16:9", "blank").deck, defaultTextStyle } } as TextContext;
    const plain = shapeTextEnv(deck, shape(), 500, 300);
    const style = plain.runStyle({}, 0);
    expect(style.sizePx).toBeCloseTo(24 * (96 / 72));
    expect([style.fontFamily, style.color]).toEqual(['Arial, "Liberation Sans", sans-serif', "#FFFF00"]);
    expect(plain.paragraphProps({}).alignment).toBe("center");
    // a deeper level takes its own entry, a run's own size still wins
    expect(plain.runStyle({}, 1).sizePx).toBeCloseTo(14 * (96 / 72));
    expect(plain.runStyle({ size: 1000 }, 0).sizePx).toBeCloseTo(10 * (96 / 72));
    // a shape whose style colours its text keeps that colour
    const coloured = shapeTextEnv(deck, { ...shape(), textColor: { kind: "rgb", value: "FF0000" } } as Shape, 500, 300);
    expect(coloured.runStyle({}, 0).color).toBe("#FF0000");
    expect(coloured.runStyle({}, 0).sizePx).toBeCloseTo(24 * (96 / 72));
    // placeholders keep inheriting from their layout and master
    const title = shapeTextEnv({ ...deck, slide: { layout: "titleContent" } }, shape("title"), 500, 300);
    expect(title.runStyle({}, 0).sizePx).toBeCloseTo(44 * (96 / 72));
    // without a default text style, the built-in 18 pt
    expect(shapeTextEnv(context("16:9", "blank"), shape(), 500, 300).runStyle({}, 0).sizePx).toBeCloseTo(18 * (96 / 72));
  });

  it("shows each slide's number in a shared body, through the layout memo", () => {
    const field = { props: {}, paragraphs: [{ runs: [{ text: "#", field: { kind: "slideNumber" as const } }] }] };
    const footer = shape("slideNumber", 12);
    const texts = [2, 3, undefined].map(
      (n) => shapeTextLayout({ ...context("16:9", "titleContent"), slideNumber: n }, footer, field, 200, 40).fragments[0]?.text,
    );
    expect(texts).toEqual(["2", "3", "‹#›"]);
  });

  it("finds the master's own placeholders when drawing the master", () => {
    const env = shapeTextEnv(context("16:9", "title", true), shape("title"), 500, 300);
    expect(env.runStyle({}, 0).sizePx).toBeCloseTo(44 * (96 / 72));
  });

  it("matches an index before a kind, and footer kinds only themselves", () => {
    const def = (kind: PlaceholderDef["kind"], idx?: number) =>
      ({ kind, ...(idx ? { idx } : {}), transform: { x: 0, y: 0, w: 1, h: 1 } }) as PlaceholderDef;
    const defs = [def("body", 1), def("subtitle", 2), def("footer", 11), def("title")];
    expect(matchPlaceholder(defs, "body", 2)).toBe(defs[1]);
    expect(matchPlaceholder(defs, "body", 11)).toBe(defs[0]);
    expect(matchPlaceholder(defs, "centeredTitle", undefined)).toBe(defs[3]);
    expect(matchPlaceholder(defs, "slideNumber", 11)).toBeUndefined();
    expect(["title", "centeredTitle", "subtitle", "table", "footer", "dateTime"].map(textClassOf)).toEqual([
      "title",
      "title",
      "body",
      "body",
      "other",
      "other",
    ]);
  });

  it("overlays only present members", () => {
    expect(overlayProps({ size: 1, bold: true }, { size: 2, bold: undefined } as never)).toEqual({ size: 2, bold: true });
  });
});

describe("fontStack", () => {
  it.each([
    { face: undefined, want: "Calibri, Carlito, sans-serif" },
    { face: { kind: "named", value: "Arial" }, want: 'Arial, "Liberation Sans", sans-serif' },
    { face: { kind: "named", value: "Arial Black" }, want: '"Arial Black", sans-serif' },
    { face: { kind: "named", value: "Times New Roman" }, want: '"Times New Roman", "Liberation Serif", sans-serif' },
    { face: { kind: "named", value: "courier new" }, want: '"courier new", "Liberation Mono", sans-serif' },
    { face: { kind: "named", value: "Cambria" }, want: "Cambria, Caladea, sans-serif" },
    { face: { kind: "named", value: "calibri light" }, want: '"calibri light", Carlito, sans-serif' },
    { face: { kind: "named", value: 'Bad\\" Font' }, want: '"Bad Font", sans-serif' },
    { face: { kind: "theme", value: "majorLatin" }, want: '"Calibri Light", Carlito, sans-serif' },
    { face: { kind: "theme", value: "majorEastAsian" }, want: '"Calibri Light", Carlito, sans-serif' },
    { face: { kind: "theme", value: "minorComplexScript" }, want: "Calibri, Carlito, sans-serif" },
  ] as const)("$face.value", ({ face, want }) => {
    expect(fontStack(face, theme)).toBe(want);
  });
});

describe("prompts of empty placeholders", () => {
  const tr = (key: string) => `<${key}>`;
  const empty = { props: {}, paragraphs: [{ props: { alignment: "left" as const }, runs: [{ text: "" }] }] };
  it.each([
    { kind: "centeredTitle", text: "<prisk.prompt.title>", props: { alignment: "left" } },
    { kind: "body", text: "<prisk.prompt.text>", props: { alignment: "left" } },
    { kind: "table", text: "<prisk.prompt.table>", props: { alignment: "center", bullet: { kind: "none" } } },
  ])("$kind", ({ kind, text, props }) => {
    expect(promptBody(empty, kind, undefined, tr)?.paragraphs).toEqual([{ props, runs: [{ text }] }]);
  });
  it("prefers the definition's prompt, and gives none for footers or text", () => {
    const def = { kind: "body", transform: { x: 0, y: 0, w: 1, h: 1 }, prompt: "Own" } as PlaceholderDef;
    expect(promptBody(empty, "body", def, tr)?.paragraphs[0]?.runs[0]?.text).toBe("Own");
    expect(promptBody(empty, "footer", undefined, tr)).toBeUndefined();
    expect(
      promptBody({ props: {}, paragraphs: [{ runs: [{ text: "", field: { kind: "slideNumber" } }] }] }, "body", undefined, tr),
    ).toBeUndefined();
  });
});
