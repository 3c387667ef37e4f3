import { describe, expect, it } from "vitest";
import type { Animation, PriskCommand, Shape, Slide, Trigger } from "../../model";
import { movedAnimationOrder, paintCommands } from "./animations";

const anim = (id: number, trigger: Trigger, more: Partial<Animation> = {}): Animation => ({
  id,
  shape: 1,
  kind: "entrance",
  effect: "fade",
  trigger,
  durationMs: 500,
  ...more,
});
const c = (id: number, more?: Partial<Animation>) => anim(id, "onClick", more);
const w = (id: number, more?: Partial<Animation>) => anim(id, "withPrevious", more);
const a = (id: number, more?: Partial<Animation>) => anim(id, "afterPrevious", more);
const byClick = { startOn: { kind: "click" as const, value: 9 } };

describe("moving an animation", () => {
  // Click groups: [1 2 3] [4] [5 6]; 7 and 8 start on a click of shape 9.
  const list = [c(1), w(2), a(3), c(4), c(7, byClick), c(5), w(8, byClick), w(6)];
  it.each<[string, number, number, number[] | undefined]>([
    ["the first on-click animation cannot move up", 1, -1, undefined],
    ["down, a click group swaps with the next whole group", 1, 1, [4, 1, 2, 3, 7, 5, 8, 6]],
    ["up, a click group swaps with the whole group before", 5, -1, [1, 2, 3, 5, 7, 6, 8, 4]],
    ["the last click group cannot move down", 5, 1, undefined],
    ["a triggered click group moves among its own only", 7, 1, undefined],
    ["a with-previous animation swaps with its neighbour", 2, 1, [1, 3, 2, 4, 7, 5, 8, 6]],
    ["an after-previous animation moves up alone", 3, -1, [1, 3, 2, 4, 7, 5, 8, 6]],
    ["the last animation cannot move down", 6, 1, undefined],
    ["a triggered sequence moves among itself, the others keeping their places", 8, -1, [1, 2, 3, 4, 8, 5, 7, 6]],
    ["an unknown animation does not move", 99, 1, undefined],
  ])("%s", (_, id, direction, order) => {
    expect(movedAnimationOrder(list, id, direction)).toEqual(order);
  });
});

describe("painting animations", () => {
  const text = (id: number, words: string): Shape => ({
    id,
    name: `S${id}`,
    kind: { kind: "auto", value: { geometry: "rect", text: { props: {}, paragraphs: [{ runs: [{ text: words }] }] } } },
    transform: { x: 0, y: 0, w: 10, h: 10 },
  });
  const picture: Shape = { id: 3, name: "P", kind: { kind: "picture", value: { media: 1 } }, transform: { x: 0, y: 0, w: 1, h: 1 } };
  const group: Shape = {
    id: 5,
    name: "G",
    kind: { kind: "group", value: { children: [text(6, "in")] } },
    transform: { x: 0, y: 0, w: 1, h: 1 },
  };
  const build = { build: { level: 1 }, iterate: { unit: "word" as const, delayPct: 10 } };
  const slide: Slide = {
    id: 7,
    layout: "blank",
    shapes: [text(1, "a"), text(2, ""), picture, group],
    animations: [
      c(10, { ...build, startOn: { kind: "click", value: 1 } }),
      anim(11, "withPrevious", { kind: "media", effect: "mediaPlay" }),
      c(12, { shape: 2 }),
      c(13, { shape: 6 }),
    ],
  };
  let next = 0;
  const ids = () => --next;
  const added = (shape: number, more: Partial<Animation>, newId: number): PriskCommand => ({
    type: "addAnimation",
    slide: 7,
    animation: { ...c(0, { shape }), ...more },
    newId,
  });

  it("replaces each target's animations by copies of the source's, media left behind", () => {
    next = 0;
    expect(paintCommands(slide, 1, [2, 3], ids)).toEqual([
      { type: "removeAnimation", id: 12 },
      added(2, { startOn: { kind: "click", value: 2 } }, -1),
      added(3, { startOn: { kind: "click", value: 3 } }, -2),
    ]);
  });

  it("keeps builds for a shape with text, and takes a group's animations by its children", () => {
    next = 0;
    expect(paintCommands(slide, 5, [1], ids)).toEqual([
      { type: "removeAnimation", id: 10 },
      { type: "removeAnimation", id: 11 },
      added(1, {}, -1),
    ]);
    next = 0;
    expect(paintCommands({ ...slide, animations: [c(10, build), c(12, { shape: 2 })] }, 1, [6, 2], ids)).toEqual([
      added(6, build, -1),
      { type: "removeAnimation", id: 12 },
      added(2, {}, -2),
    ]);
  });
});
