import { describe, expect, it } from "vitest";
import { layoutParagraphs } from "./paragraphs";
import { body, estimateEnv, para } from "./testing";

const lines = (b: ReturnType<typeof body>, width: number) =>
  layoutParagraphs(b, estimateEnv(width, 1000), 1, 0).fragments.map((f) => ({ text: f.text, x: f.x, y: f.y }));

describe("layoutParagraphs breaking", () => {
  // 20 px text, 10 px per code point, 24 px lines with the glyph box 2 px below the line top.
  it.each([
    { name: "a word longer than the box, by code point", text: "abcdefghij", width: 35, want: ["abc", "def", "ghi", "j"] },
    { name: "a long word after a short one starts its own line", text: "ab abcdefghij", width: 35, want: ["ab", "abc", "def", "ghi", "j"] },
    { name: "a box narrower than one code point", text: "abc", width: 4, want: ["a", "b", "c"] },
    { name: "blanks before a soft wrap go", text: "aaa   bbb", width: 40, want: ["aaa", "bbb"] },
    { name: "blanks after a line break stay", text: "aaa\v   bbb", width: 100, want: ["aaa", "   bbb"] },
  ])("$name", ({ text, width, want }) => {
    const got = lines(body([text]), width);
    expect(got.map((f) => f.text)).toEqual(want);
    expect(got.map((f) => f.x)).toEqual(want.map(() => 0));
    expect(got.map((f) => f.y)).toEqual(want.map((_, i) => 2 + 24 * i));
  });

  it("takes each width from the environment's own measure, however many layouts measured the text before", () => {
    const narrow = (text: string) => 3 * text.length;
    const widths = [estimateEnv(500, 100), estimateEnv(500, 100, { measure: narrow }), estimateEnv(500, 100)].map((env) =>
      layoutParagraphs(body(["abc de"]), env, 1, 0).fragments.map((f) => f.width),
    );
    // 20 px text: 10 px per code point when estimated.
    expect(widths).toEqual([[60], [18], [60]]);
  });

  it("draws an empty paragraph's line at its end mark's size", () => {
    const empty = (endProps?: { size: number }) => ({ runs: [], ...(endProps ? { endProps } : {}) });
    const heights = [empty(), empty({ size: 6000 })].map((p) => layoutParagraphs(body([p, para("b")]), estimateEnv(500, 500), 1, 0));
    // 20 px text by default: a 24 px line; the 60 pt end mark makes it 80 px text on a 96 px line.
    expect(heights.map((laid) => laid.fragments.map((f) => [f.text, f.y]))).toEqual([[["b", 2 + 24]], [["b", 2 + 96]]]);
  });

  it("keeps the empty line of two breaks at the break's size", () => {
    const laid = layoutParagraphs(body([para(["a\n\nb"], {}, { size: 3000 })]), estimateEnv(500, 500), 1, 0);
    // 40 px lines of 48 px: the empty middle line keeps that height.
    expect(laid.fragments.map((f) => [f.text, f.y])).toEqual([
      ["a", 4],
      ["b", 4 + 96],
    ]);
    expect(laid.height).toBe(144);
  });

  it.each([
    { wrap: true, alignment: "center" as const, text: "abc", x: 35 },
    { wrap: true, alignment: "right" as const, text: "abc", x: 70 },
    { wrap: true, alignment: "justify" as const, text: "abc", x: 0 },
    { wrap: false, alignment: "center" as const, text: "abc", x: 35 },
    { wrap: false, alignment: "right" as const, text: "abc", x: 70 },
    { wrap: false, alignment: "justify" as const, text: "abc", x: 0 },
    // A line that does not wrap and is wider than the box runs out of it on both sides, or on the left.
    { wrap: false, alignment: "center" as const, text: "abcdefghijklmn", x: -20 },
    { wrap: false, alignment: "right" as const, text: "abcdefghijklmn", x: -40 },
  ])("aligns a line: wrap $wrap, $alignment, $text", ({ wrap, alignment, text, x }) => {
    const laid = layoutParagraphs(body([para(text, { alignment })], { wrap }), estimateEnv(100, 100), 1, 0);
    expect(laid.fragments.map((f) => f.x)).toEqual([x]);
    expect(laid.paragraphs[0]?.alignment).toBe(alignment === "justify" ? "left" : alignment);
  });

  it("merges neighbouring tokens of one run and splits runs of other styles", () => {
    const laid = layoutParagraphs(
      body([{ runs: [{ text: "ab cd " }, { text: "ef", props: { bold: true } }] }]),
      estimateEnv(500, 100),
      1,
      0,
    );
    expect(laid.fragments.map((f) => [f.text, f.x, f.fontStyle])).toEqual([
      ["ab cd ", 0, "normal"],
      ["ef", 60, "bold"],
    ]);
  });

  it("raises superscript and lowers subscript at 0.65 of the size", () => {
    const laid = layoutParagraphs(
      body([
        {
          runs: [
            { text: "x" },
            { text: "2", props: { verticalAlign: "superscript" } },
            { text: "i", props: { verticalAlign: "subscript" } },
          ],
        },
      ]),
      estimateEnv(500, 100),
      1,
      0,
    );
    const [x, sup, sub] = laid.fragments;
    expect(sup?.fontSize).toBeCloseTo(13);
    expect(sup?.y).toBeCloseTo(19 - 0.85 * 13 - 7);
    expect(sub?.y).toBeCloseTo(19 - 0.85 * 13 + 2.4);
    expect(x?.y).toBe(2);
  });
});

describe("layoutParagraphs spacing and bullets", () => {
  it("applies line spacing, space before and after, scale and line reduction", () => {
    const props = {
      lineSpacing: { kind: "percent", value: 150000 },
      spacingBefore: { kind: "points", value: 1500 },
      spacingAfter: { kind: "percent", value: 50000 },
    } as const;
    const laid = layoutParagraphs(body([para("a", props), "b"]), estimateEnv(500, 500), 1, 0);
    // before 20 px, line 36 px, after 0.5 · 1.2 · 20 = 12 px
    expect(laid.fragments.map((f) => f.y)).toEqual([20 + 8, 20 + 36 + 12 + 2]);
    const small = layoutParagraphs(body(["a", "b"]), estimateEnv(500, 500), 0.5, 0.2);
    // 10 px text in lines of 12 · 0.8 = 9.6 px: the glyph box starts 0.2 px above each line
    expect(small.fragments.map((f) => f.fontSize)).toEqual([10, 10]);
    expect(small.fragments[0]?.y).toBeCloseTo(-0.2);
    expect(small.fragments[1]?.y).toBeCloseTo(9.4);
    expect(small.height).toBeCloseTo(19.2);
  });

  it("numbers by level and restarts after a plain paragraph", () => {
    const num = { kind: "autoNum", value: "arabicPeriod" } as const;
    const paragraphs = [
      para("a", { bullet: num }),
      para("b", { bullet: num }),
      para("c", { bullet: num, level: 1 }),
      para("d", { bullet: num }),
      para("e"),
      para("f", { bullet: num }),
    ];
    const laid = layoutParagraphs(body(paragraphs), estimateEnv(500, 500), 1, 0);
    expect(laid.paragraphs.map((p) => p.label)).toEqual(["1.", "2.", "1.", "3.", undefined, "1."]);
    const first = laid.paragraphs[0];
    // bullet at 0, text at max(20 + 8, 22) without master margins
    expect([first?.indent, first?.textX]).toEqual([0, 28]);
    expect(laid.paragraphs[2]?.indent).toBe(48);
    expect(laid.fragments.filter((f) => f.para === 0).map((f) => [f.text, f.x])).toEqual([
      ["1.", 0],
      ["a", 28],
    ]);
  });

  it("hangs a bullet at the margin's indent and starts text at the margin", () => {
    const env = estimateEnv(500, 500, { margins: () => ({ marginLeft: 30, indent: -30 }) });
    const laid = layoutParagraphs(body([para("long words here", { bullet: { kind: "char", value: "•" } })]), { ...env, width: 100 }, 1, 0);
    expect(laid.fragments.map((f) => [f.text, f.x])).toEqual([
      ["•", 0],
      ["long", 30],
      ["words", 30],
      ["here", 30],
    ]);
    const positive = layoutParagraphs(
      body(["aaaa bbbb"]),
      { ...estimateEnv(70, 500), margins: () => ({ marginLeft: 10, indent: 20 }) },
      1,
      0,
    );
    expect(positive.fragments.map((f) => [f.text, f.x])).toEqual([
      ["aaaa", 30],
      ["bbbb", 10],
    ]);
  });

  it("moves a bullet with a centred first line and draws none on an empty paragraph", () => {
    const laid = layoutParagraphs(
      body([para("ab", { bullet: { kind: "char", value: "-" }, alignment: "center" }), para("", { bullet: { kind: "char", value: "-" } })]),
      estimateEnv(100, 100),
      1,
      0,
    );
    // text at 22; free space 100 − 22 − 20 = 58, half of it 29
    expect(laid.fragments.map((f) => [f.text, f.x])).toEqual([
      ["-", 29],
      ["ab", 51],
    ]);
    expect(laid.paragraphs[1]?.label).toBe("-");
  });
});
