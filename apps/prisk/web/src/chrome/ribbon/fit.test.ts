import { describe, expect, it } from "vitest";
import { afterOverflow, cappedFit, collapsedGroupWidth, collapsedSet, collapseOrder, fitGroups, type FitMemory } from "./fit";

describe("collapsedGroupWidth", () => {
  it.each([
    ["", 52],
    ["Font", 52],
    ["Clipboard", 78],
    ["Arrange shapes", 109],
  ])("%j is %i px", (label, width) => {
    expect(collapsedGroupWidth(label)).toBe(width);
  });
});

describe("collapseOrder and fitGroups", () => {
  it.each([
    [
      [0, 1, 1],
      [2, 1, 0],
    ],
    [
      [0, 0, 0],
      [2, 1, 0],
    ],
    [
      [2, 0, 5, 2],
      [2, 3, 0, 1],
    ],
  ])("priorities %j collapse in the order %j", (priorities, order) => {
    expect(collapseOrder(priorities)).toEqual(order);
  });

  // Three groups of 100 px each, labelled "A" (a collapsed one is 52 px), priorities 0, 1, 1.
  const widths = [100, 100, 100];
  const labels = ["A", "B", "C"];
  it.each([
    [300, 3, []],
    [299, 2, [2]],
    [252, 2, [2]],
    [251, 1, [1, 2]],
    [204, 1, [1, 2]],
    [203, 0, [0, 1, 2]],
    [156, 0, [0, 1, 2]],
    [100, 0, [0, 1, 2]],
  ])("in %i px, %i stay expanded and %j collapse", (available, expanded, collapsed) => {
    const fitted = fitGroups(widths, labels, available, [0, 1, 1]);
    expect(fitted).toBe(expanded);
    expect([...collapsedSet([0, 1, 1], fitted)].sort()).toEqual(collapsed);
  });

  it("keeps narrow groups expanded when collapsing would not make them smaller", () => {
    expect(fitGroups([30, 30], ["A", "B"], 60, [0, 0])).toBe(2);
    expect(fitGroups([], [], 0, [])).toBe(0);
  });
});

describe("the anti-oscillation memory", () => {
  it("collapses one more when the fit still overflows by 2 px, and gives at most that at the same width later", () => {
    let memory: FitMemory = new Map();
    const fitted = fitGroups([100, 100, 100], ["A", "B", "C"], 300, [0, 0, 0]);
    expect(cappedFit(fitted, 300, memory)).toBe(3);
    memory = afterOverflow(3, 2, 300, memory);
    expect(cappedFit(fitted, 300, memory)).toBe(2);
    // Drawn with two expanded it fits: the memory stays as it is.
    expect(afterOverflow(2, 0, 300, memory)).toBe(memory);
    expect(cappedFit(3, 300, memory)).toBe(2);
    expect(cappedFit(1, 300, memory)).toBe(1);
    // Another width is fitted afresh.
    expect(cappedFit(3, 310, memory)).toBe(3);
  });

  it.each([
    [1, 3, undefined],
    [0, 3, undefined],
    [5, 0, undefined],
  ])("an overflow of %i px with %i expanded learns nothing", (overflow, shown, learnt) => {
    expect(afterOverflow(shown, overflow, 300, new Map()).get(300)).toBe(learnt);
  });
});
