// The pure rules behind the animation editing views: the timing patch, the repeat choices, the
// trim, the effect options, the drop slot, the click numbers and badges, and the path edits.
import { describe, expect, it } from "vitest";
import type { Animation, Shape } from "../../model";
import { formatMotionPath, parseMotionPath } from "../../show/anim/motionPath";
import { animationBadges, animationDropIndex, clickNumbers } from "./clickOrder";
import { effectOptionSections, type OptionItem } from "./effectOptions";
import { moveVertex, pointsToMotionPath, reversePath } from "./pathEdit";
import { repeatChoices, timingFields, timingPatch } from "./timing";
import { trimValues } from "./trim";

const anim = (over: Partial<Animation> = {}): Animation => ({
  id: 1,
  shape: 11,
  kind: "entrance",
  effect: "fade",
  trigger: "onClick",
  durationMs: 500,
  ...over,
});

describe("timingPatch", () => {
  const stored = anim({ repeat: { kind: "times", value: 3000 }, build: { level: 1, reverse: true }, delayMs: 250 });
  it.each([
    ["nothing changed", {}, undefined],
    ["members written in another order", { build: { reverse: true, level: 1 } }, undefined],
    ["only Repeat", { repeat: { kind: "untilNextClick" } }, { repeat: { kind: "untilNextClick" } }],
    ["Repeat cleared", { repeat: undefined }, { repeat: null }],
    ["a delay of 70 s", { delayMs: 70000 }, { delayMs: 59000 }],
    ["a duration of 5 ms and rewind", { durationMs: 5, rewind: true }, { durationMs: 10, rewind: true }],
    [
      "a trigger and a click trigger",
      { trigger: "afterPrevious", startOn: { kind: "click", value: 12 } },
      { trigger: "afterPrevious", startOn: { kind: "click", value: 12 } },
    ],
  ] as const)("%s", (_, change, patch) => {
    expect(timingPatch(stored, { ...timingFields(stored), ...(change as object) })).toEqual(patch);
  });

  it("starts a duration-less animation's fields at 500 ms", () => {
    expect(timingFields(anim({ durationMs: 0 })).durationMs).toBe(500);
  });
});

describe("repeatChoices", () => {
  it.each([
    [undefined, ["none", "times-2000", "times-3000", "times-4000", "times-5000", "times-10000", "untilNextClick", "untilEndOfSlide"]],
    [
      { kind: "times", value: 7000 } as const,
      ["none", "times-2000", "times-3000", "times-4000", "times-5000", "times-10000", "times-7000", "untilNextClick", "untilEndOfSlide"],
    ],
    [
      { kind: "times", value: 3000 } as const,
      ["none", "times-2000", "times-3000", "times-4000", "times-5000", "times-10000", "untilNextClick", "untilEndOfSlide"],
    ],
  ])("for %j", (stored, ids) => {
    const choices = repeatChoices(stored);
    expect(choices.map((c) => c.id)).toEqual(ids);
    if (stored?.value === 7000) expect(choices.find((c) => c.id === "times-7000")?.label).toBe(7);
  });
});

describe("trimValues", () => {
  it.each([
    ["2 s to 1 s on 10 s", 2000, 1000, 10000, undefined],
    ["1 s to 9 s on 10 s", 1000, 9000, 10000, { trimStartMs: 1000, trimEndMs: 1000 }],
    ["an end 5 ms after the start", 1000, 1005, 10000, undefined],
    ["times past the clip kept within it", -500, 12000, 10000, { trimStartMs: 0, trimEndMs: 0 }],
    ["a length not known yet", 1000, 2000, undefined, { trimStartMs: 1000, trimEndMs: 0 }],
    ["a negative start with the length not known", -1, 2000, undefined, undefined],
  ])("%s", (_, start, end, length, want) => {
    expect(trimValues(start, end, length)).toEqual(want);
  });
});

const textShape = (text: string): Shape => ({
  id: 11,
  name: "Box",
  kind: { kind: "auto", value: { geometry: "rect", text: { props: {}, paragraphs: [{ runs: [{ text }] }] } } } as unknown as Shape["kind"],
  transform: { x: 0, y: 0, w: 100, h: 100 },
});
const sectionIds = (a: Animation, shape?: Shape) => effectOptionSections(a, shape).map((s) => s.id);
const item = (a: Animation, id: string): OptionItem | undefined =>
  effectOptionSections(a, undefined)
    .flatMap((s) => s.items)
    .find((i) => i.id === id);
const applied = (a: Animation, id: string): Animation => ({ ...a, ...(item(a, id)?.patch as Partial<Animation>) });

describe("effect options", () => {
  it("turn a spin counterclockwise and then by half: -180", () => {
    const spin = anim({ kind: "emphasis", effect: "spin" });
    const turned = applied(applied(spin, "counterclockwise"), "spin-half");
    expect(turned.amount).toBe(-180);
    expect(item(turned, "counterclockwise")?.checked).toBe(true);
    expect(item(turned, "spin-half")?.checked).toBe(true);
  });

  it.each([
    ["a fade on a shape with text", anim(), textShape("Hello"), ["sequence", "more"]],
    ["a fade on a shape without text", anim(), textShape(""), ["more"]],
    ["a motion path", anim({ kind: "path", effect: "pathLines" }), textShape("Hello"), ["direction", "path", "more"]],
    ["a box", anim({ effect: "box" }), undefined, ["shapes", "direction", "more"]],
    ["a colour pulse", anim({ kind: "emphasis", effect: "colorPulse" }), undefined, ["color", "more"]],
    ["a wheel", anim({ effect: "wheel" }), undefined, ["spokes", "more"]],
  ])("for %s: %j", (_, a, shape, ids) => {
    expect(sectionIds(a, shape)).toEqual(ids);
  });

  it("check the effective values and make By Paragraph cover every level", () => {
    expect(item(anim({ effect: "flyIn" }), "dir-down")?.checked).toBe(true);
    expect(item(anim({ kind: "emphasis", effect: "colorPulse" }), "color-FF0000")?.checked).toBe(true);
    const sections = effectOptionSections(anim({ build: { level: 3 } }), textShape("x"));
    expect(sections[0]?.items.map((i) => [i.id, i.checked])).toEqual([
      ["asOneObject", false],
      ["allAtOnce", false],
      ["byParagraph", true],
    ]);
  });
});

describe("animationDropIndex", () => {
  it.each([
    ["on its own place", 2, 2, 5, undefined],
    ["just below itself", 2, 3, 5, undefined],
    ["the first below the last", 0, 5, 5, 4],
    ["the last to the top", 4, 0, 5, 0],
    ["one down", 1, 3, 5, 2],
    ["from out of range", 5, 0, 5, undefined],
    ["past the end", 0, 6, 5, undefined],
  ])("%s", (_, from, before, count, want) => {
    expect(animationDropIndex(from, before, count)).toBe(want);
  });
});

describe("click numbers and badges", () => {
  const list: Animation[] = [
    anim({ id: 1, shape: 11, trigger: "withPrevious" }),
    anim({ id: 2, shape: 11 }),
    anim({ id: 3, shape: 11, trigger: "withPrevious" }),
    anim({ id: 4, shape: 12, trigger: "afterPrevious" }),
    anim({ id: 5, shape: 11, startOn: { kind: "click", value: 12 } }),
    anim({ id: 6, shape: 12 }),
  ];

  it("count clicks per trigger sequence", () => {
    expect(clickNumbers(list)).toEqual([0, 1, 1, 1, 1, 2]);
  });

  it("give a shape one badge per click, and a triggered animation of the same number one more", () => {
    const badges = animationBadges(list, (id) => id);
    expect(badges.get(11)).toEqual([
      { animation: 1, number: 0, triggered: false },
      { animation: 2, number: 1, triggered: false },
      { animation: 5, number: 1, triggered: true },
    ]);
    expect(badges.get(12)?.map((b) => b.animation)).toEqual([4, 6]);
  });
});

const path = (text: string) => parseMotionPath(text) ?? [];

describe("path edits", () => {
  it.each([
    ["M 0 0 L 0 0.25 E", "M 0 0 L 0 -0.25 E"],
    ["M 0 0 L 0.5 0 L 0.5 0.5 Z E", "M 0 0 L 0 -0.5 L -0.5 -0.5 E"],
    ["M 0 0 C 0 0.1 0.2 0.3 0.4 0.4 E", "M 0 0 C -0.2 -0.1 -0.4 -0.3 -0.4 -0.4 E"],
  ])("reverse %s", (text, want) => {
    expect(formatMotionPath(reversePath(path(text)))).toBe(want);
  });

  it.each([
    ["a line's end", "M 0 0 L 0.25 0 L 0.5 0 E", 1, "M 0 0 L 0.35 0.1 L 0.5 0 E"],
    [
      "a curve's end with its control and the next curve's",
      "M 0 0 C 0 0.1 0.2 0.2 0.3 0.3 C 0.4 0.4 0.5 0.5 0.6 0.6 E",
      1,
      "M 0 0 C 0 0.1 0.3 0.3 0.4 0.4 C 0.5 0.5 0.5 0.5 0.6 0.6 E",
    ],
    ["nothing of a closing command", "M 0 0 L 0.25 0 Z E", 2, "M 0 0 L 0.25 0 Z E"],
  ])("move %s", (_, text, index, want) => {
    expect(formatMotionPath(moveVertex(path(text), index, 0.1, 0.1))).toBe(want);
  });

  const size = { width: 960, height: 540 };
  it.each([
    ["one click", [{ x: 10, y: 10 }], undefined],
    [
      "a press that never left its point",
      [
        { x: 10, y: 10 },
        { x: 11, y: 10 },
        { x: 10, y: 10 },
      ],
      undefined,
    ],
    [
      "a short stroke, its last point kept",
      [
        { x: 0, y: 0 },
        { x: 2, y: 0 },
        { x: 96, y: 0 },
        { x: 98, y: 54 },
      ],
      "M 0 0 L 0.1 0 L 0.10208 0.1 E",
    ],
    [
      "two close points, the last one kept",
      [
        { x: 100, y: 100 },
        { x: 102, y: 100 },
      ],
      "M 0 0 L 0.00208 0 E",
    ],
  ])("a drawn path from %s", (_, points, want) => {
    expect(pointsToMotionPath(points, size)).toBe(want);
  });
});
