// The design tab's pure parts: colour variants, the colour comparison, the preset gradients, the
// theme thumbnail's slide, the stop edits and the number field's reading of what is typed.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { Background, BgGradient, ColorScheme, Layout, SlideMaster, Theme } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import { addStop, editStop, removeStop } from "./backgroundEdits";
import { NumberField, readNumberText } from "./NumberField";
import { gradientPreset, type GradientKind } from "./presets";
import { accentBarIdBase, themePreview, themePreviewSlide, themePreviewSlideId } from "./themePreview";
import { sameColors, themeVariant } from "./themeVariant";

const scheme = (name: string, accents: readonly string[]): ColorScheme => ({
  name,
  colors: ["000000", "FFFFFF", "44546A", "E7E6E6", ...accents, "0563C1", "954F72"],
});
const accents = (s: ColorScheme) => s.colors.slice(4, 10);
const base = scheme("Office", ["A1A1A1", "A2A2A2", "A3A3A3", "A4A4A4", "A5A5A5", "A6A6A6"]);

describe("themeVariant", () => {
  it.each([
    [0, "Office", ["A1A1A1", "A2A2A2", "A3A3A3", "A4A4A4", "A5A5A5", "A6A6A6"]],
    [1, "Office 2", ["A2A2A2", "A3A3A3", "A4A4A4", "A5A5A5", "A6A6A6", "A1A1A1"]],
    [2, "Office 3", ["A3A3A3", "A4A4A4", "A5A5A5", "A6A6A6", "A1A1A1", "A2A2A2"]],
    [3, "Office 4", ["A4A4A4", "A5A5A5", "A6A6A6", "A1A1A1", "A2A2A2", "A3A3A3"]],
  ])("variant %i is named %s with the accents rotated", (k, name, rotated) => {
    const variant = themeVariant(base, k);
    expect(variant.name).toBe(name);
    expect(accents(variant)).toEqual(rotated);
    // Dark, light and the hyperlink colours stay.
    expect([...variant.colors.slice(0, 4), ...variant.colors.slice(10)]).toEqual([...base.colors.slice(0, 4), ...base.colors.slice(10)]);
  });
});

describe("sameColors", () => {
  it.each([
    ["the same colours in another case and name", scheme("Other", ["a1a1a1", "a2a2a2", "a3a3a3", "a4a4a4", "a5a5a5", "a6a6a6"]), true],
    ["one colour apart", scheme("Office", ["A1A1A1", "A2A2A2", "A3A3A3", "A4A4A4", "A5A5A5", "A6A6A7"]), false],
    ["a shorter list", { name: "Office", colors: base.colors.slice(0, 10) }, false],
  ] as const)("%s: %s", (_, other, same) => {
    expect(sameColors(base, other)).toBe(same);
    expect(sameColors(other, base)).toBe(same);
  });
});

describe("gradientPreset", () => {
  it.each([
    [
      "light",
      [
        [0, 0.8],
        [0.5, 0.6],
        [1, 0.4],
      ],
      90,
      "linear",
    ],
    [
      "topSpot",
      [
        [0, 0.9],
        [1, 0.2],
      ],
      90,
      "linear",
    ],
    [
      "medium",
      [
        [0, 0.4],
        [0.5, 0],
        [1, -0.25],
      ],
      90,
      "linear",
    ],
    [
      "bottomSpot",
      [
        [0, 0],
        [1, 0.9],
      ],
      90,
      "linear",
    ],
    [
      "radial",
      [
        [0, 0.7],
        [1, -0.25],
      ],
      0,
      "circle",
    ],
  ] as const)("%s", (kind, stops, angleDeg, shape) => {
    expect(gradientPreset(kind as GradientKind, "accent3")).toEqual({
      stops: stops.map(([pos, tint]) => ({ pos, color: { kind: "theme", value: { slot: "accent3", tint } } })),
      angleDeg,
      shape,
    });
  });
});

const theme: Theme = {
  name: "Harbor",
  colors: base,
  fonts: {
    name: "F",
    majorLatin: "A",
    minorLatin: "B",
    majorEastAsian: "",
    minorEastAsian: "",
    majorComplexScript: "",
    minorComplexScript: "",
  },
};
const titleLayout: Layout = {
  kind: "title",
  placeholders: [
    { kind: "centeredTitle", transform: { x: 1, y: 2, w: 3, h: 4 }, bodyDefaults: { anchor: "bottom", autofit: "shrink" } },
    { kind: "subtitle", idx: 1, transform: { x: 5, y: 6, w: 7, h: 8 } },
    { kind: "dateTime", idx: 10, transform: { x: 9, y: 9, w: 9, h: 9 } },
  ],
};
const deckOf = (width: number, height: number, layouts: readonly Layout[] = [titleLayout]): DeckView => ({
  slideSize: { width, height },
  layouts,
  theme,
  master: {} as SlideMaster,
  order: [7, 8],
});

describe("the theme thumbnail's slide", () => {
  it.each([
    // width, height: the bars' x, their y, width and height
    [12192000, 6858000, [3048000, 5384800, 7721600], 5897880, 2032000, 381000],
    [9144000, 6858000, [2286000, 4038600, 5791200], 5897880, 1524000, 381000],
  ])("at %i × %i puts three accent bars along the bottom", (width, height, xs, y, w, h) => {
    const bars = themePreviewSlide(deckOf(width, height)).shapes.filter((s) => s.name === "accent");
    expect(bars.map((b) => b.id)).toEqual([0, 1, 2].map((i) => accentBarIdBase + i));
    expect(bars.map((b) => b.transform)).toEqual(xs.map((x) => ({ x, y, w, h })));
    expect(bars.map((b) => b.fill)).toEqual(
      ["accent1", "accent2", "accent3"].map((slot) => ({ kind: "solid", value: { kind: "theme", value: { slot, tint: 0 } } })),
    );
  });

  it("writes Aa in the title and the theme's name in the subtitle, unframed and without autofit", () => {
    const slide = themePreviewSlide(deckOf(12192000, 6858000));
    expect(slide).toMatchObject({ id: themePreviewSlideId, layout: "title" });
    const [title, subtitle, ...rest] = slide.shapes;
    expect(rest.map((s) => s.name)).toEqual(["accent", "accent", "accent"]);
    const text = (s: typeof title) => (s?.kind.kind === "auto" ? s.kind.value.text : undefined);
    expect(text(title)).toEqual({
      props: { anchor: "bottom", autofit: "none" },
      paragraphs: [{ runs: [{ text: "Aa", props: { size: 16600 } }] }],
    });
    expect(text(subtitle)?.paragraphs).toEqual([{ runs: [{ text: "Harbor", props: { size: 3600 } }] }]);
    expect([title?.line?.fill, subtitle?.line?.fill]).toEqual([{ kind: "none" }, { kind: "none" }]);
  });

  it("falls back to the first layout, else the title kind", () => {
    expect(themePreviewSlide(deckOf(100, 100, [{ kind: "blank" }, titleLayout])).layout).toBe("title");
    expect(themePreviewSlide(deckOf(100, 100, [{ kind: "twoContent" }])).layout).toBe("twoContent");
    expect(themePreviewSlide(deckOf(100, 100, [])).layout).toBe("title");
  });

  it("is kept per deck, theme and background, without slide numbers", () => {
    const deck = deckOf(12192000, 6858000);
    const background: Background = { kind: "fill", value: { kind: "none" } };
    const first = themePreview(deck, theme, background);
    expect(themePreview(deck, theme, background)).toBe(first);
    expect(themePreview(deck, theme, undefined)).not.toBe(first);
    expect(themePreview(deck, { ...theme }, background)).not.toBe(first);
    expect(first.deck.order).toEqual([]);
    expect(first.deck.master.background).toBe(background);
  });
});

const grey = (value: string) => ({ kind: "rgb", value }) as const;
const stops = (...list: readonly (readonly [number, string])[]): BgGradient => ({
  stops: list.map(([pos, value]) => ({ pos, color: grey(value) })),
});

describe("the gradient stop edits", () => {
  it.each([
    ["after the last stop, halfway to the end", stops([0, "111111"], [0.8, "222222"]), 1, [0, 0.8, 0.9], 2],
    ["between two stops", stops([0, "111111"], [0.5, "222222"], [1, "333333"]), 0, [0, 0.25, 0.5, 1], 1],
    ["rounded to a thousandth", stops([0, "111111"], [0.333, "222222"]), 0, [0, 0.167, 0.333], 1],
  ])("Add stop %s copies the selected stop", (_, gradient, selected, positions, now) => {
    const done = addStop(gradient, selected);
    expect(done?.gradient.stops.map((s) => s.pos)).toEqual(positions);
    expect(done?.selected).toBe(now);
    expect(done?.gradient.stops[now]?.color).toEqual(gradient.stops[selected]?.color);
  });

  it("keeps between two and ten stops", () => {
    const ten = stops(...Array.from({ length: 10 }, (_, i) => [i / 10, "000000"] as const));
    expect(addStop(ten, 3)).toBeUndefined();
    expect(removeStop(stops([0, "111111"], [1, "222222"]), 1)).toBeUndefined();
    const three = removeStop(stops([0, "111111"], [0.5, "222222"], [1, "333333"]), 1);
    expect(three?.gradient.stops.map((s) => s.color)).toEqual([grey("111111"), grey("333333")]);
    expect(three?.selected).toBe(0);
  });

  it("follows the edited stop through the sorting", () => {
    const gradient = stops([0, "111111"], [0.5, "222222"], [1, "333333"]);
    expect(editStop(gradient, 0, { pos: 0.7 })).toMatchObject({ selected: 1 });
    expect(editStop(gradient, 2, { pos: 0.1 })?.gradient.stops.map((s) => s.color.kind === "rgb" && s.color.value)).toEqual([
      "111111",
      "333333",
      "222222",
    ]);
    expect(editStop(gradient, 2, { pos: 0.1 })?.selected).toBe(1);
  });
});

describe("NumberField", () => {
  it.each([
    ["1,5", 1.5],
    [" 2.25 ", 2.25],
    ["-3", 0],
    ["250", 100],
    ["abc", undefined],
    ["1.2.3", undefined],
    ["", undefined],
  ])("reads %j as %s within 0 to 100", (text, value) => {
    expect(readNumberText(text, 0, 100)).toBe(value);
  });

  it("commits a changed value on Enter or blur, restores unreadable text and clamps", () => {
    const commits: number[] = [];
    render(<NumberField label="Angle" value={45} min={0} max={359.9} onCommit={(v) => commits.push(v)} testId="n" />);
    const field = screen.getByTestId("n") as HTMLInputElement;
    const type = (text: string, leave: "blur" | "enter") =>
      act(() => {
        fireEvent.change(field, { target: { value: text } });
        if (leave === "blur") fireEvent.blur(field);
        else fireEvent.keyDown(field, { key: "Enter" });
      });
    type("12,5", "enter");
    expect(field.value).toBe("12.5");
    type("twelve", "blur");
    expect(field.value).toBe("45");
    type("400", "blur");
    expect(field.value).toBe("359.9");
    type("45", "blur");
    expect(commits).toEqual([12.5, 359.9]);
  });
});
