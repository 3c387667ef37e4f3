// The format pane's sums: typed numbers read back, shared values, and the frames a commit gives.
import { describe, expect, it } from "vitest";
import type { Shape } from "../../model";
import { commonValue, fieldOutcome, insetChange, parseDecimal, rotationFrames, sizeFrames } from "./formatValues";

const box = (id: number, w: number, h: number, lockAspect?: boolean): Shape => ({
  id,
  name: `Shape ${id}`,
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x: 100, y: 200, w, h },
  ...(lockAspect === undefined ? {} : { lockAspect }),
});
const inch = 914400;

describe("parseDecimal", () => {
  it.each([
    ["1,5", 1.5],
    [" 1 000,5 ", 1000.5],
    ["-2.25", -2.25],
    ["1\u202f000,5", 1000.5],
    ["abc", undefined],
    ["", undefined],
    ["  ", undefined],
    ["1,5,5", undefined],
    ["Infinity", undefined],
  ])("%j reads as %s", (text, value) => expect(parseDecimal(text)).toBe(value));
});

describe("commonValue", () => {
  it.each([
    [[], undefined],
    [[3, 3, 3], 3],
    [[3, 4], undefined],
    [[{ a: 1 }, { a: 1 }], { a: 1 }],
    [[{ a: 1 }, { a: 2 }], undefined],
  ])("%j gives %j", (values, common) => expect(commonValue(values as unknown[])).toEqual(common));
});

describe("a number field's commit", () => {
  it.each([
    // text, shown value, min, max → outcome
    ["2", undefined, 0, 10, { kind: "commit", value: 2 }],
    ["2", 2, 0, 10, { kind: "restore" }],
    ["2.0000000001", 2, 0, 10, { kind: "restore" }],
    ["2.000001", 2, 0, 10, { kind: "commit", value: 2.000001 }],
    ["25", 2, 0, 10, { kind: "commit", value: 10 }],
    ["-3", 2, 0.01, 10, { kind: "commit", value: 0.01 }],
    ["-3", 0.01, 0.01, 10, { kind: "restore" }],
    ["abc", 2, 0, 10, { kind: "restore" }],
    ["", undefined, 0, 10, { kind: "restore" }],
  ])("%j over %s in [%s, %s]", (text, value, min, max, outcome) => expect(fieldOutcome(text, value, min, max)).toEqual(outcome));
});

describe("size and rotation frames", () => {
  it("gives every shape the typed height, the widths kept while not all are locked", () => {
    const frames = sizeFrames([box(1, 1000, 2000, true), box(2, 3000, 4000)], "h", 5, inch);
    expect(frames).toEqual([
      [1, { x: 100, y: 200, w: 1000, h: 5 * inch }],
      [2, { x: 100, y: 200, w: 3000, h: 5 * inch }],
    ]);
  });

  it("lets the other side follow by the same ratio when every shape is locked", () => {
    const frames = sizeFrames([box(1, 1000, 600, true), box(2, 500, 500, true)], "w", 2000 / inch, inch);
    expect(frames.map(([, f]) => [f.w, f.h])).toEqual([
      [2000, 1200],
      [2000, 2000],
    ]);
  });

  it("keeps every side at least 1 EMU, a zero side counting as 1", () => {
    expect(sizeFrames([box(1, 0, 10, true)], "w", 0.001 / inch, inch).map(([, f]) => [f.w, f.h])).toEqual([[1, 10]]);
    expect(sizeFrames([box(1, 0, 10, true)], "w", 100 / inch, inch).map(([, f]) => [f.w, f.h])).toEqual([[100, 1000]]);
  });

  it.each([
    [-90, 270],
    [450, 90],
    [-720, 0],
    [12.5, 12.5],
  ])("rotation %s is stored as %s", (typed, stored) => {
    expect(rotationFrames([box(1, 10, 10)], typed)[0]?.[1].rotationDeg).toBe(stored);
  });
});

describe("a margin change", () => {
  it("sets one inset and keeps the body's others, or the defaults it lacks", () => {
    const change = insetChange("left", 0.5, inch);
    expect(change({ insets: { left: 1, top: 2, right: 3, bottom: 4 } })).toEqual({
      insets: { left: inch / 2, top: 2, right: 3, bottom: 4 },
    });
    expect(change({})).toEqual({ insets: { left: inch / 2, top: 45720, right: 91440, bottom: 45720 } });
    expect(insetChange("top", -1, inch)({})).toMatchObject({ insets: { top: 0 } });
  });
});
