import { describe, expect, it } from "vitest";
import type { NodeId, Presentation, PriskCommand, Section } from "../../model";
import { dropIndex, nudgeTarget, planSlideMove, plannedMoveCommands, slideMoveCommands, type SlideDropTarget } from "./slideMove";

const deck = (sections?: NodeId[][]): Presentation =>
  ({
    slideSize: { width: 1, height: 1 },
    slides: [1, 2, 3, 4, 5, 6].map((id) => ({ id, layout: "blank", shapes: [] })),
    ...(sections ? { sections: sections.map((slideIds, i) => ({ name: `S${i + 1}`, slideIds })) } : {}),
  }) as unknown as Presentation;
const flat = deck();
const two = deck([
  [1, 2, 3],
  [4, 5, 6],
]);
const move = (id: NodeId, toIndex: number): PriskCommand => ({ type: "moveSlide", id, toIndex });
const restore = (...lists: NodeId[][]): PriskCommand => ({
  type: "restoreSections",
  sections: lists.map((slideIds, i): Section => ({ name: `S${i + 1}`, slideIds })),
});

describe("planning a slide move", () => {
  it.each<[string, Presentation, NodeId[], SlideDropTarget, NodeId[], NodeId[][]?]>([
    ["before a slide, in deck order", flat, [4, 3], { before: 2 }, [1, 3, 4, 2, 5, 6]],
    ["to the end", flat, [1], {}, [2, 3, 4, 5, 6, 1]],
    ["before a moved slide: before the next one that stays", flat, [3, 4], { before: 3 }, [1, 2, 3, 4, 5, 6]],
    ["before a moved slide with none after it: the end", flat, [2, 6], { before: 6 }, [1, 3, 4, 5, 2, 6]],
    [
      "into the section of the slide before",
      two,
      [4],
      { before: 1 },
      [4, 1, 2, 3, 5, 6],
      [
        [4, 1, 2, 3],
        [5, 6],
      ],
    ],
    [
      "to the end of a named section",
      two,
      [2],
      { section: 1 },
      [1, 3, 4, 5, 6, 2],
      [
        [1, 3],
        [4, 5, 6, 2],
      ],
    ],
    [
      "a section out of range is the last",
      two,
      [1],
      { section: 9 },
      [2, 3, 4, 5, 6, 1],
      [
        [2, 3],
        [4, 5, 6, 1],
      ],
    ],
    [
      "a slide not in the named section: its end",
      two,
      [5],
      { before: 2, section: 1 },
      [1, 2, 3, 4, 6, 5],
      [
        [1, 2, 3],
        [4, 6, 5],
      ],
    ],
    [
      "before a moved slide of the section: the next that stays there",
      two,
      [4, 5],
      { before: 4 },
      [1, 2, 3, 4, 5, 6],
      [
        [1, 2, 3],
        [4, 5, 6],
      ],
    ],
  ])("%s", (_, pres, ids, target, order, sections) => {
    const plan = planSlideMove(pres, ids, target);
    expect(plan.order).toEqual(order);
    expect(plan.sections?.map((s) => s.slideIds)).toEqual(sections);
  });
});

describe("the moves of a plan", () => {
  it.each<[string, Presentation, NodeId[], SlideDropTarget, PriskCommand[]]>([
    ["slides 3 and 4 before slide 2 move alone", flat, [3, 4], { before: 2 }, [move(3, 1), move(4, 2)]],
    ["a slide dropped where it is sends nothing", flat, [3], { before: 4 }, []],
    ["the first of section 2 to the top of section 1", two, [4], { before: 1 }, [move(4, 0), restore([4, 1, 2, 3], [5, 6])]],
    [
      "the last of section 1 to the top of section 2 changes only sections",
      two,
      [3],
      { before: 4, section: 1 },
      [restore([1, 2], [3, 4, 5, 6])],
    ],
  ])("%s", (_, pres, ids, target, commands) => {
    expect(plannedMoveCommands(pres, ids, target)).toEqual(commands);
  });

  it("sets place by place from the front when replaying the moved slides misses the order", () => {
    expect(slideMoveCommands([1, 2, 3], [3, 2, 1], [1])).toEqual([move(3, 0), move(2, 1)]);
  });
});

describe("nudging slides", () => {
  it.each<[string, Presentation, NodeId[], number, SlideDropTarget | undefined]>([
    ["the deck's first slide up stays", flat, [1], -1, undefined],
    ["the deck's last slide down stays", flat, [6], 1, undefined],
    ["up: before the slide above", flat, [3, 4], -1, { before: 2 }],
    ["down: before the slide two below", flat, [3], 1, { before: 5 }],
    ["down to the end", flat, [5], 1, {}],
    ["a section's first slide up: the end of the section before", two, [4], -1, { section: 0 }],
    ["a section's last slide down: the top of the next", two, [3], 1, { before: 4, section: 1 }],
    ["down when the slide below closes the section: the section's end", two, [2], 1, { section: 0 }],
    ["down within the section", two, [1], 1, { before: 3, section: 0 }],
    ["the first section's first slide up stays", two, [1], -1, undefined],
    ["the last section's last slide down stays", two, [6], 1, undefined],
  ])("%s", (_, pres, ids, direction, target) => {
    expect(nudgeTarget(pres, ids, direction)).toEqual(target);
  });

  it("moves a section's first slide into the section before, at its end", () => {
    expect(plannedMoveCommands(two, [4], nudgeTarget(two, [4], -1) ?? {})).toEqual([restore([1, 2, 3, 4], [5, 6])]);
  });
});

describe("dropping one slide on a thumbnail", () => {
  it.each<[number, number, boolean, number | undefined]>([
    [0, 3, false, 2],
    [0, 3, true, 3],
    [4, 1, false, 1],
    [4, 1, true, 2],
    [2, 2, false, undefined],
    [2, 1, true, undefined],
  ])("from %d onto %d (lower half %s) lands at %s", (from, target, after, index) => {
    expect(dropIndex(from, target, after)).toBe(index);
  });
});
