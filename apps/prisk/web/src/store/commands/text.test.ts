import { describe, expect, it } from "vitest";
import type { TextBody, TextParagraph } from "../../model";
import { codePointLength, toCodePoints, toUnits } from "./offsets";
import { fontSizeStep, levelCommands, runPropsCommands, bulletCommand, bulletOfKind } from "./paragraphs";
import {
  bodyFromPlainText,
  editableText,
  mergeRuns,
  normalizeEditedBody,
  positionOfOffset,
  replaceText,
  stepCaret,
  textDiff,
  toggleRunFlag,
  typingRun,
  wordAt,
} from "./text";

const body = (...paragraphs: TextParagraph[]): TextBody => ({ props: {}, paragraphs });
const para = (...runs: TextParagraph["runs"]): TextParagraph => ({ runs });
const bold = { bold: true };
const link = { target: { kind: "url", value: "https://example.com" } } as const;
// "Bold" bold, then " plain"; a second paragraph "x" with a centred alignment.
const mixed = body(para({ text: "Bold", props: bold }, { text: " plain" }), { props: { alignment: "center" }, runs: [{ text: "x" }] });

describe("offsets between UTF-16 units and code points", () => {
  it.each([
    ["a😀b", 3, 2],
    ["a😀b", 4, 3],
    ["a😀b", 2, 2],
    ["a😀b", 9, 3],
    ["a😀b", -1, 0],
  ])("%s: unit %d is code point %d", (text, units, points) => {
    expect(toCodePoints(text, units)).toBe(points);
  });

  it("maps code points back to units and counts them", () => {
    expect([0, 1, 2, 3, 7].map((p) => toUnits("a😀b", p))).toEqual([0, 1, 3, 4, 4]);
    expect(codePointLength("😀😀")).toBe(2);
  });
});

describe("positions and typing style", () => {
  it.each([
    [-3, { paragraph: 0, offset: 0 }],
    [4, { paragraph: 0, offset: 4 }],
    [11, { paragraph: 1, offset: 0 }],
    [99, { paragraph: 1, offset: 1 }],
  ])("flat offset %d is %j", (offset, position) => {
    expect(positionOfOffset(mixed, offset)).toEqual(position);
  });

  it("types in the earlier run at a boundary, and extends no link from its end", () => {
    expect(typingRun(mixed, { paragraph: 0, offset: 4 }).props).toEqual(bold);
    expect(typingRun(mixed, { paragraph: 0, offset: 5 }).props).toBeUndefined();
    const linked = body(para({ text: "site", hyperlink: link }, { text: " after" }));
    expect(typingRun(linked, { paragraph: 0, offset: 4 }).hyperlink).toBeUndefined();
    expect(typingRun(linked, { paragraph: 0, offset: 2 }).hyperlink).toEqual(link);
    const empty = body(para({ text: "a", props: bold }), para());
    expect(typingRun(empty, { paragraph: 1, offset: 0 }).props).toEqual(bold);
  });
});

describe("replacing text", () => {
  it("continues bold at the boundary of a bold and a plain run", () => {
    const typed = replaceText(mixed, 4, 4, "er");
    expect(typed.paragraphs[0]?.runs).toEqual([{ text: "Bolder", props: bold }, { text: " plain" }]);
  });

  it("replaces three paragraphs by two, both with the start paragraph's props", () => {
    const three = body({ props: { level: 1 }, runs: [{ text: "one" }] }, para({ text: "two" }), {
      props: { level: 2 },
      runs: [{ text: "three" }],
    });
    const out = replaceText(three, 9, 1, "a\r\nb");
    expect(out.paragraphs).toEqual([
      { props: { level: 1 }, runs: [{ text: "oa" }] },
      { props: { level: 1 }, runs: [{ text: "bhree" }] },
    ]);
  });

  it("keeps an emptied line's formatting in one empty run, and writes soft breaks into runs", () => {
    expect(replaceText(body(para({ text: "ab", props: bold })), 0, 2, "").paragraphs[0]?.runs).toEqual([{ text: "", props: bold }]);
    expect(replaceText(body(para({ text: "ab" })), 1, 1, "\v").paragraphs[0]?.runs).toEqual([{ text: "a\nb" }]);
    expect(editableText(replaceText(body(para({ text: "ab" })), 1, 1, "\v"))).toBe("a\vb");
  });

  it("drops the field of a run cut at the boundary", () => {
    const field = body(para({ text: "12", field: { kind: "slideNumber" } }));
    expect(replaceText(field, 1, 1, "x").paragraphs[0]?.runs).toEqual([{ text: "1x2" }]);
  });
});

describe("runs and stored bodies", () => {
  it("merges equal neighbours and drops empty runs without a field", () => {
    const f = { text: "", field: { kind: "slideNumber" } } as const;
    expect(mergeRuns([{ text: "a" }, { text: "" }, { text: "b" }, f, { text: "c", props: bold }])).toEqual([
      { text: "ab" },
      f,
      { text: "c", props: bold },
    ]);
  });

  it("normalises an edited body for storing", () => {
    const out = normalizeEditedBody(body(para({ text: "" }), para({ text: "a\vb" })));
    expect(out.paragraphs).toEqual([{ runs: [] }, { runs: [{ text: "a\nb" }] }]);
  });

  it("rebuilds a body from plain text, keeping unchanged paragraphs and the style of changed ones", () => {
    const out = bodyFromPlainText("Bold plain\nnew\nmore", mixed);
    expect(out.paragraphs[0]).toBe(mixed.paragraphs[0]);
    expect(out.paragraphs[1]).toEqual({ props: { alignment: "center" }, runs: [{ text: "new" }] });
    expect(out.paragraphs[2]).toEqual({ props: { alignment: "center" }, runs: [{ text: "more" }] });
  });
});

describe("the typed change and the caret", () => {
  it.each([
    ["aa", "aaa", 2, { from: 1, to: 1, insert: "a" }],
    ["aa", "aaa", 1, { from: 0, to: 0, insert: "a" }],
    ["abcc", "abc", 2, { from: 2, to: 3, insert: "" }],
    ["abXYcd", "abZcd", 3, { from: 2, to: 4, insert: "Z" }],
    ["", "x", 1, { from: 0, to: 0, insert: "x" }],
  ])("%j to %j with the caret at %d", (old, text, caret, change) => {
    expect(textDiff(old, text, caret)).toEqual(change);
  });

  it.each([
    ["a😀b", 1, 1, 3],
    ["a😀b", 3, -1, 1],
    ["a😀b", 4, 1, 4],
    ["a😀b", 0, -1, 0],
    ["ab", 1, 1, 2],
  ] as const)("%s: from %d by %d gives %d", (text, index, direction, caret) => {
    expect(stepCaret(text, index, direction)).toBe(caret);
  });

  it.each([
    ["alpha bravo charlie", 8, { start: 6, end: 11 }],
    ["alpha bravo charlie", 6, { start: 6, end: 11 }],
    ["alpha bravo charlie", 11, { start: 6, end: 11 }],
    ["alpha bravo charlie", 19, { start: 12, end: 19 }],
    ["a  b", 2, { start: 2, end: 2 }],
    ["one\ntwo", 3, { start: 0, end: 3 }],
    ["one\ntwo", 4, { start: 4, end: 7 }],
    ["Größe, 12", 2, { start: 0, end: 5 }],
  ] as const)("the word of %j at %d", (text, offset, word) => {
    expect(wordAt(text, offset)).toEqual(word);
  });
});

describe("run flags", () => {
  it("makes a partly bold range all bold, then removes bold again", () => {
    const on = toggleRunFlag(mixed, 2, 7, "bold");
    expect(on.paragraphs[0]?.runs).toEqual([{ text: "Bold pl", props: bold }, { text: "ain" }]);
    const off = toggleRunFlag(on, 2, 7, "bold");
    expect(off.paragraphs[0]?.runs).toEqual([{ text: "Bo", props: bold }, { text: "ld plain" }]);
    expect(toggleRunFlag(mixed, 3, 3, "italic")).toBe(mixed);
  });

  it("sets underline single and treats underline none as off", () => {
    const none = body(para({ text: "ab", props: { underline: "none" } }));
    expect(toggleRunFlag(none, 0, 2, "underline").paragraphs[0]?.runs).toEqual([{ text: "ab", props: { underline: "single" } }]);
  });
});

describe("paragraph and run commands", () => {
  it("counts run ranges in code points and skips empty pieces", () => {
    const emoji = body(para({ text: "😀ab" }), para(), para({ text: "cd" }));
    expect(runPropsCommands(7, emoji, undefined, bold)).toEqual([
      { type: "setRunProps", shape: 7, paragraph: 0, from: 0, to: 3, patch: bold },
      { type: "setRunProps", shape: 7, paragraph: 2, from: 0, to: 2, patch: bold },
    ]);
    expect(runPropsCommands(7, emoji, { start: 2, end: 7 }, bold)).toEqual([
      { type: "setRunProps", shape: 7, paragraph: 0, from: 1, to: 3, patch: bold },
      { type: "setRunProps", shape: 7, paragraph: 2, from: 0, to: 1, patch: bold },
    ]);
  });

  it("toggles bullets off when all chosen paragraphs show that kind", () => {
    const shown = [bulletOfKind("bullet"), { kind: "char", value: "–" }] as const;
    expect(bulletCommand(1, [0, 1], bulletOfKind("bullet"), (p) => shown[p])).toMatchObject({ patch: { bullet: { kind: "none" } } });
    expect(bulletCommand(1, [0, 1], bulletOfKind("number"), (p) => shown[p])).toMatchObject({ patch: { bullet: { kind: "autoNum" } } });
  });

  it("groups level changes by the new level, clamped to 0 to 8", () => {
    const levels = body({ props: { level: 8 }, runs: [] }, para(), { props: { level: 1 }, runs: [] });
    expect(levelCommands(1, levels, [0, 1, 2], 1)).toEqual({
      type: "compound",
      commands: [
        { type: "setParagraphProps", shape: 1, paragraphs: [1], patch: { level: 1 } },
        { type: "setParagraphProps", shape: 1, paragraphs: [2], patch: { level: 2 } },
      ],
    });
    expect(levelCommands(1, levels, [1], -1)).toBeUndefined();
  });

  it.each([
    [9600, true, 10000],
    [10000, true, 11000],
    [1050, true, 1100],
    [800, false, 700],
    [100, false, 100],
    [1100, false, 1050],
  ])("font size %d stepped up %s gives %d", (size, up, next) => {
    expect(fontSizeStep(size, up)).toBe(next);
  });
});
