import { describe, expect, it } from "vitest";
import type { Animation, Shape, Slide } from "../../model";
import { shapeStatesAt, type ShapeState } from "./states";

const box = (id: number, texts: readonly string[] = []): Shape =>
  ({
    id,
    name: `Shape ${id}`,
    transform: {},
    kind: { kind: "auto", value: { text: { props: {}, paragraphs: texts.map((text) => ({ runs: [{ text }] })) } } },
  }) as unknown as Shape;

let nextId = 100;
const anim = (shape: number, fields: Partial<Animation> = {}): Animation => ({
  id: nextId++,
  shape,
  kind: "entrance",
  effect: "fade",
  trigger: "onClick",
  durationMs: 500,
  ...fields,
});

const slide = (animations: Animation[]): Slide => ({
  id: 1,
  layout: "blank",
  shapes: [box(2, ["One", "Two", "Three", "Four"]), box(3), box(4)],
  animations,
});

const visibility = (s: Slide, shape: number) => [0, 1, 2, 3].map((done) => shapeStatesAt(s, done, []).get(shape)?.visible);

describe("visibility after each step", () => {
  it.each<[string, Animation[], number, (boolean | undefined)[]]>([
    ["an entrance hides the shape until its step", [anim(3), anim(3, { kind: "exit" })], 3, [false, false, true, false]],
    ["an exit shows it until its step", [anim(3, { kind: "exit" }), anim(4)], 3, [true, true, true, true].map((v, i) => v && i < 2)],
    ["a rewound exit shows it again", [anim(3, { kind: "exit", rewind: true })], 3, [true, true, true, true]],
    ["a rewound entrance hides it again", [anim(4), anim(3, { rewind: true })], 3, [false, false, false, false]],
    ["an unanimated shape has no state", [anim(3)], 4, [undefined, undefined, undefined, undefined]],
  ])("%s", (_, animations, shape, expected) => {
    expect(visibility(slide(animations), shape)).toEqual(expected);
  });

  it("builds the text paragraph by paragraph, with and without the background", () => {
    const plain = slide([anim(2, { build: { level: 1 } })]);
    const withBackground = slide([anim(2, { build: { level: 1, animateBackground: true } })]);
    const at = (s: Slide, done: number) => {
      const state = shapeStatesAt(s, done, []).get(2);
      return [state?.visible, state?.hiddenParas];
    };
    expect([0, 2, 3, 5].map((done) => at(plain, done))).toEqual([
      [true, [0, 1, 2, 3]],
      [true, [1, 2, 3]],
      [true, [2, 3]],
      [true, []],
    ]);
    expect([0, 2, 5].map((done) => at(withBackground, done))).toEqual([
      [false, [0, 1, 2, 3]],
      [true, [1, 2, 3]],
      [true, []],
    ]);
    const exitBuild = slide([anim(2, { kind: "exit", build: { level: 1 } })]);
    expect(shapeStatesAt(exitBuild, 3, []).get(2)).toMatchObject({ visible: true, hiddenParas: [0, 1] });
  });
});

describe("lasting changes of emphasis and motion", () => {
  it.each<[string, Partial<Animation>, Partial<ShapeState>]>([
    ["grow by the default", { kind: "emphasis", effect: "growShrink" }, { scale: 1.5 }],
    ["grow by an amount", { kind: "emphasis", effect: "growShrink", amount: 50 }, { scale: 0.5 }],
    ["spin", { kind: "emphasis", effect: "spin" }, { rotation: 360 }],
    ["transparency", { kind: "emphasis", effect: "transparency", amount: 25 }, { opacity: 0.75 }],
    ["fill colour", { kind: "emphasis", effect: "fillColor", color: "00FF00" }, { fill: "#00FF00" }],
    ["line colour by default", { kind: "emphasis", effect: "lineColor" }, { line: "#FF0000" }],
    ["font colour", { kind: "emphasis", effect: "fontColor", color: "0000FF" }, { font: "#0000FF" }],
    ["desaturate", { kind: "emphasis", effect: "desaturate" }, { filter: "gray" }],
    ["lighten", { kind: "emphasis", effect: "lighten" }, { filter: "lighten" }],
    ["bold", { kind: "emphasis", effect: "boldReveal" }, { bold: true }],
    ["underline", { kind: "emphasis", effect: "underline" }, { underline: true }],
    ["a pulse leaves nothing", { kind: "emphasis", effect: "pulse" }, { scale: 1, opacity: 1 }],
    ["a reversed spin leaves nothing", { kind: "emphasis", effect: "spin", autoReverse: true }, { rotation: 0 }],
    ["a path moves by its end", { kind: "path", effect: "pathCustom", path: "m 0 0 l 0.1 0 0 0.1 e" }, { dx: 0.1, dy: 0.1 }],
    ["a path that does not parse stays", { kind: "path", effect: "pathCustom", path: "M 0 0 X 1 1" }, { dx: 0, dy: 0 }],
    ["a custom path without its text stays", { kind: "path", effect: "pathCustom" }, { dx: 0, dy: 0 }],
  ])("%s", (_, fields, expected) => {
    const s = slide([anim(3, fields)]);
    expect(shapeStatesAt(s, 0, []).get(3)).toMatchObject({ visible: true, scale: 1, dx: 0, dy: 0, rotation: 0, opacity: 1 });
    const after = shapeStatesAt(s, 2, []).get(3);
    for (const [key, value] of Object.entries(expected)) {
      if (typeof value === "number") expect(after?.[key as keyof ShapeState]).toBeCloseTo(value, 9);
      else expect(after?.[key as keyof ShapeState]).toEqual(value);
    }
  });

  it("adds two moves and two spins", () => {
    const s = slide([
      anim(3, { kind: "path", effect: "pathCustom", path: "M 0 0 L 0.25 -0.5 E" }),
      anim(3, { kind: "path", effect: "pathCustom", path: "M 0 0 L 0.25 0 E" }),
      anim(3, { kind: "emphasis", effect: "spin", amount: 90 }),
      anim(3, { kind: "emphasis", effect: "spin", amount: 90 }),
    ]);
    expect(shapeStatesAt(s, 5, [])).toEqual(
      new Map([[3, { visible: true, scale: 1, hiddenParas: [], dx: 0.5, dy: -0.5, rotation: 180, opacity: 1 }]]),
    );
  });
});
