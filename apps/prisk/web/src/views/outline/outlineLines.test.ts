import { describe, expect, it } from "vitest";
import { outlineEditorBody, type OutlineParagraph } from "../../store/commands/outline";
import { caretAfterCommit, moveLines, outlineBlocks, shiftDepths } from "./outlineLines";

/** Lines written as depth and text: [0, "Title"], [1, "point"]. */
const lines = (...list: [number, string][]): OutlineParagraph[] => list.map(([depth, text]) => ({ depth, runs: [{ text }] }));
const shape = (out: readonly OutlineParagraph[]) => out.map((l) => `${l.depth}:${l.runs.map((r) => r.text).join("")}`);

describe("the caret after a commit", () => {
  it.each([
    // What happened, the committed lines, the slides they went to, the caret's line, the slide before's line count, where it lands.
    ["a split: the new title's slide", lines([0, "A"], [1, "a"], [0, "B"], [1, "b"]), [5, 9], 2, 3, { slide: 9, line: 0 }],
    ["a split: a body line of the new slide", lines([0, "A"], [0, "B"], [1, "b"]), [5, 9], 2, 3, { slide: 9, line: 1 }],
    ["a split: a line kept on this slide", lines([0, "A"], [1, "a"], [0, "B"]), [5, 9], 1, undefined, { slide: 5, line: 1 }],
    ["new slides: the last of two", lines([0, "A"], [0, "B"], [0, "C"], [1, "c"]), [5, 9, 10], 3, 1, { slide: 10, line: 1 }],
    ["a join: after the slide before's lines", lines([1, "A"], [1, "a"]), [4], 1, 3, { slide: 4, line: 4 }],
    ["a join with a title after it", lines([1, "A"], [0, "B"], [1, "b"]), [4, 5], 2, 3, { slide: 5, line: 1 }],
    ["leading lines on the first slide sit below its empty title", lines([1, "A"], [0, "B"]), [5, 9], 0, undefined, { slide: 5, line: 1 }],
  ])("%s", (_, committed, ids, line, previous, wanted) => {
    expect(caretAfterCommit(committed, ids, line, 2, previous)).toEqual({ ...wanted, offset: 2 });
  });

  it("gives nothing when the slide holding the caret was not made", () => {
    expect(caretAfterCommit(lines([0, "A"], [0, "B"]), [5], 1, 0, undefined)).toBeUndefined();
    expect(caretAfterCommit(lines([0, "A"]), [], 0, 0, undefined)).toBeUndefined();
  });
});

describe("demote and promote", () => {
  const slide = lines([0, "T"], [1, "a"], [2, "b"], [9, "deep"]);
  it.each([
    // Lines touched, the change, on the deck's first slide, the depths after, whether a title was made or removed.
    ["demotes a body line", 1, 1, 1, false, [0, 2, 2, 9], false],
    ["promotes body lines together", 1, 2, -1, false, [0, 0, 1, 9], true],
    ["demotes a title into a body line", 0, 0, 1, false, [1, 1, 2, 9], true],
    ["keeps the first slide's title and demotes the rest", 0, 1, 1, true, [0, 2, 2, 9], false],
    ["promotes a first body line to a title", 1, 1, -1, true, [0, 0, 2, 9], true],
  ] as const)("%s", (_, first, last, delta, firstSlide, depths, crossed) => {
    const shifted = shiftDepths(slide, first, last, delta, firstSlide);
    expect(shifted?.lines.map((l) => l.depth)).toEqual(depths);
    expect(shifted?.crossed).toBe(crossed);
  });

  it.each([
    ["the first slide's title demoted", 0, 0, 1, true],
    ["a title promoted", 0, 0, -1, false],
    ["the deepest level demoted", 3, 3, 1, false],
  ] as const)("changes nothing for %s", (_, first, last, delta, firstSlide) => {
    expect(shiftDepths(slide, first, last, delta, firstSlide)).toBeUndefined();
  });
});

describe("moving lines", () => {
  const outline = lines([0, "Title"], [1, "one"], [1, "two"], [2, "three"]);
  const body = outlineEditorBody(outline);
  // Offsets of the editable text "Title\none\ntwo\nthree": "one" starts at 6, "two" at 10, "three" at 14.
  it.each([
    ["a line up past its neighbour", 11, 11, -1, ["0:Title", "1:two", "1:one", "2:three"], 7, 7],
    ["a line down past its neighbour", 7, 7, 1, ["0:Title", "1:two", "1:one", "2:three"], 11, 11],
    ["two touched lines down", 7, 11, 1, ["0:Title", "2:three", "1:one", "1:two"], 13, 17],
    ["the first line down", 0, 2, 1, ["1:one", "0:Title", "1:two", "2:three"], 4, 6],
  ] as const)("moves %s, with the selection", (_, start, end, direction, after, newStart, newEnd) => {
    const moved = moveLines(body, outline, start, end, direction);
    expect(moved && shape(moved.lines)).toEqual(after);
    expect(moved && [moved.start, moved.end]).toEqual([newStart, newEnd]);
  });

  it.each([
    ["the first line up", 2, 2, -1],
    ["the last line down", 15, 15, 1],
    ["lines reaching the last down", 7, 16, 1],
  ] as const)("moves nothing for %s", (_, start, end, direction) => {
    expect(moveLines(body, outline, start, end, direction)).toBeUndefined();
  });
});

describe("the outline's look", () => {
  it("indents body levels, weights titles and shows run styles only with the formatting on", () => {
    const body = outlineEditorBody([
      { depth: 0, runs: [{ text: "T", props: { italic: true } }] },
      { depth: 3, runs: [{ text: "x", field: { kind: "slideNumber" } }] },
    ]);
    const plain = outlineBlocks(body, false, undefined);
    expect(plain.map((p) => p.style)).toEqual([
      { "padding-left": "0", "white-space": "pre-wrap", "font-weight": "600" },
      { "padding-left": "4.25em", "white-space": "pre-wrap" },
    ]);
    expect(plain[0]?.runs).toEqual([{ text: "T" }]);
    expect(plain[1]?.runs).toEqual([{ text: "x", field: "slideNumber" }]);
    expect(outlineBlocks(body, true, undefined)[0]?.runs).toEqual([{ text: "T", style: { "font-style": "italic" } }]);
  });
});
