import { describe, expect, it } from "vitest";
import type { Animation, Shape, Slide } from "../../model";
import { shapeStatesAt } from "./states";
import { autoAdvanceDelay, buildClickGroups, clickSteps, effectDuration, firedGroups, mediaCommands, triggerSequences } from "./timeline";

const box = (id: number, paragraphs: readonly (readonly [string, number])[] = []): Shape =>
  ({
    id,
    name: `Shape ${id}`,
    transform: { x: 0, y: 0, width: 952500, height: 952500, rotation: 0 },
    kind: {
      kind: "auto",
      value: {
        geometry: "rect",
        text: { props: {}, paragraphs: paragraphs.map(([text, level]) => ({ props: { level }, runs: [{ text }] })) },
      },
    },
  }) as unknown as Shape;

const clip = (id: number, start: string): Shape =>
  ({ id, name: "Clip", transform: {}, kind: { kind: "media", value: { kind: "audio", media: 1, start } } }) as unknown as Shape;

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

const slide = (shapes: Shape[], animations: Animation[], fields: Partial<Slide> = {}): Slide => ({
  id: 1,
  layout: "blank",
  shapes,
  animations,
  ...fields,
});

const fourPoints = box(2, [
  ["One", 0],
  ["  one a", 1],
  ["Two", 0],
  ["", 0],
  ["Three", 0],
  ["Four", 0],
]);

const times = (s: Slide) => buildClickGroups(s).map((g) => g.items.map((it) => [it.start, it.end]));

describe("the click groups of a slide", () => {
  it.each<[string, Slide, number[][][]]>([
    [
      "a first withPrevious animation plays on entry",
      slide([box(2), box(3)], [anim(2, { trigger: "withPrevious" }), anim(3)]),
      [[[0, 500]], [[0, 500]]],
    ],
    [
      "afterPrevious waits for the end, withPrevious for the base without its delay",
      slide(
        [box(2), box(3), box(4)],
        [anim(2, { durationMs: 1000 }), anim(3, { trigger: "afterPrevious", delayMs: 500 }), anim(4, { trigger: "withPrevious" })],
      ),
      [
        [],
        [
          [0, 1000],
          [1500, 2000],
          [1000, 1500],
        ],
      ],
    ],
    ["appear has no length", slide([box(2)], [anim(2, { effect: "appear", durationMs: 500, delayMs: 250 })]), [[], [[250, 250]]]],
    [
      "a level-1 build on click gives one step per first-level paragraph, skipping empty ones",
      slide([fourPoints], [anim(2, { build: { level: 1 } })]),
      [[], [[0, 500]], [[0, 500]], [[0, 500]], [[0, 500]]],
    ],
    [
      "the background shows with the first paragraph",
      slide([fourPoints], [anim(2, { build: { level: 1, animateBackground: true } })]),
      [
        [],
        [
          [0, 500],
          [0, 500],
        ],
        [[0, 500]],
        [[0, 500]],
        [[0, 500]],
      ],
    ],
    [
      "a build after the previous chains its paragraphs",
      slide([fourPoints], [anim(2, { trigger: "afterPrevious", build: { level: 1 } })]),
      [
        [
          [0, 500],
          [500, 1000],
          [1000, 1500],
          [1500, 2000],
        ],
      ],
    ],
    ["a build of a shape without text is one instance", slide([box(2)], [anim(2, { build: { level: 1 } })]), [[], [[0, 500]]]],
    [
      "a clip in the click sequence gets the last step",
      slide([box(2), clip(5, "inClickSequence"), clip(6, "onClick")], [anim(2)]),
      [[], [[0, 500]], []],
    ],
  ])("%s", (_, s, expected) => {
    expect(times(s)).toEqual(expected);
    expect(clickSteps(s)).toBe(expected.length - 1);
  });

  it("plays the paragraph groups in order, reversed on request", () => {
    const paras = (s: Slide) => buildClickGroups(s).flatMap((g) => g.items.map((it) => it.paras));
    expect(paras(slide([fourPoints], [anim(2, { build: { level: 1 } })]))).toEqual([[0, 1], [2], [4], [5]]);
    expect(paras(slide([fourPoints], [anim(2, { build: { level: 0 } })]))).toEqual([[0, 1, 2, 4, 5]]);
    expect(paras(slide([fourPoints], [anim(2, { build: { level: 2 } })]))).toEqual([[0], [1], [2], [4], [5]]);
    expect(paras(slide([fourPoints], [anim(2, { build: { level: 1, reverse: true } })]))).toEqual([[5], [4], [2], [0, 1]]);
  });

  it.each<[string, Partial<Animation>, number]>([
    ["three repeats", { durationMs: 2000, repeat: { kind: "times", value: 3000 } }, 6000],
    ["three repeats reversed", { durationMs: 2000, repeat: { kind: "times", value: 3000 }, autoReverse: true }, 12000],
    ["half a repeat", { durationMs: 1000, repeat: { kind: "times", value: 500 } }, 500],
    ["appear", { effect: "appear", durationMs: 2000, autoReverse: true }, 0],
    ["a media command", { kind: "media", effect: "mediaPlay", durationMs: 2000 }, 0],
    ["by word, 10 % apart", { iterate: { unit: "word", delayPct: 10000 }, durationMs: 1000 }, 1300],
    ["by letter, half apart", { iterate: { unit: "letter", delayPct: 50000 }, durationMs: 1000 }, 8000],
  ])("lasts: %s", (_, fields, ms) => {
    const s = slide(
      [
        box(2, [
          ["Two words", 0],
          ["and more", 0],
        ]),
      ],
      [anim(2, fields)],
    );
    const only = s.animations?.[0];
    expect(only && effectDuration(only, s)).toBe(ms);
  });
});

describe("triggered sequences", () => {
  const s = slide(
    [box(2), box(3), box(4)],
    [
      anim(3, { trigger: "withPrevious", startOn: { kind: "click", value: 2 } }),
      anim(4, { trigger: "withPrevious", startOn: { kind: "click", value: 2 } }),
      anim(4, { startOn: { kind: "click", value: 2 } }),
      anim(3, { kind: "exit", startOn: { kind: "bookmark", value: { shape: 9, name: "cue" } } }),
      anim(2),
    ],
  );

  it("groups by key, each click starting one group", () => {
    const sequences = triggerSequences(s);
    expect(sequences.map((q) => [q.key, q.groups.map((g) => g.items.length)])).toEqual([
      ["click:2", [2, 1]],
      ["bmk:9:cue", [1]],
    ]);
    expect(clickSteps(s)).toBe(1);
  });

  it("plays the n-th group at the n-th firing and nothing past the end", () => {
    const shapes = (fired: string[]) => firedGroups(s, fired).map((g) => g.items.map((it) => it.anim.shape));
    expect(shapes(["click:2"])).toEqual([[3, 4]]);
    expect(shapes(["click:2", "bmk:9:cue", "click:2", "click:2", "click:7"])).toEqual([[3, 4], [3], [4]]);
  });

  it("counts fired groups in the lasting state only after the first step", () => {
    expect(shapeStatesAt(s, 0, ["click:2"]).get(3)?.visible).toBe(false);
    expect(shapeStatesAt(s, 1, ["click:2"]).get(3)?.visible).toBe(true);
    expect(shapeStatesAt(s, 1, ["click:2", "bmk:9:cue"]).get(3)?.visible).toBe(false);
  });
});

describe("media commands", () => {
  const media = (effect: string, fields: Partial<Animation> = {}) => anim(5, { kind: "media", effect, ...fields });
  const s = slide(
    [clip(5, "onClick"), clip(6, "inClickSequence")],
    [
      media("mediaPlay"),
      media("mediaPause"),
      media("mediaPause"),
      media("mediaStop"),
      media("mediaPause", { startOn: { kind: "click", value: 6 } }),
    ],
  );
  it.each<[number, string[], [number, string][]]>([
    [0, [], []],
    [1, [], [[5, "play"]]],
    [2, [], [[5, "pause"]]],
    [3, [], [[5, "play"]]],
    [4, [], [[5, "stop"]]],
    [
      5,
      [],
      [
        [5, "stop"],
        [6, "play"],
      ],
    ],
    [2, ["click:6"], [[5, "play"]]],
    [1, ["click:6"], [[5, "pause"]]],
  ])("after step %i with %j fired", (step, fired, expected) => {
    expect([...mediaCommands(s, step, fired)]).toEqual(expected);
  });
});

describe("automatic advance", () => {
  const entry = slide([box(2), box(3)], [anim(2, { trigger: "withPrevious", durationMs: 1500 }), anim(3, { durationMs: 4000 })], {
    transition: { kind: "fade", durationMs: 2000, advanceAfterMs: 1000 },
  });
  it.each<[string, Slide, number, number | undefined]>([
    ["the entry group after the transition", entry, 0, 3500],
    ["a click group longer than the wait", entry, 1, 4000],
    ["a step past the groups", entry, 2, 1000],
    ["no time set", { ...entry, transition: { kind: "fade", durationMs: 2000 } }, 0, undefined],
    ["no transition", { ...entry, transition: undefined }, 1, undefined],
  ])("%s", (_, s, step, ms) => {
    expect(autoAdvanceDelay(s, step)).toBe(ms);
  });
});
