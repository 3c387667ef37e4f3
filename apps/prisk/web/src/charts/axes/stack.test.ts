import { describe, expect, it } from "vitest";
import { labelStep } from "./labelStep";
import { pointValue, stackSeries, type StackInput } from "./stack";

const bars = (grouping: StackInput["grouping"], ...values: (number | null)[][]): StackInput[] =>
  values.map((v) => ({ family: "bar", grouping, values: v }));

describe("stackSeries", () => {
  it.each<[string, StackInput[], number, unknown]>([
    [
      "clustered bars stand on zero",
      bars("clustered", [5, -2, null]),
      3,
      { segments: [[[0, 5], [0, -2], null]], min: -2, max: 5, percent: false },
    ],
    [
      "stacked bars grow up and down apart",
      bars("stacked", [5, -2, null], [3, -4, 6]),
      3,
      {
        segments: [
          [[0, 5], [0, -2], null],
          [
            [5, 8],
            [-2, -6],
            [0, 6],
          ],
        ],
        min: -6,
        max: 8,
        percent: false,
      },
    ],
    [
      "stacked lines keep their place over a blank",
      [
        { family: "line", grouping: "stacked", values: [1, null] },
        { family: "line", grouping: "stacked", values: [-2, 3] },
      ],
      2,
      {
        segments: [
          [
            [0, 1],
            [0, 0],
          ],
          [
            [1, -1],
            [0, 3],
          ],
        ],
        min: -1,
        max: 3,
        percent: false,
      },
    ],
    [
      "100 % stacks divide by the sum of magnitudes",
      bars("percentStacked", [1, -1, 0], [3, 1, 0]),
      3,
      {
        segments: [
          [
            [0, 0.25],
            [0, -0.5],
            [0, 0],
          ],
          [
            [0.25, 1],
            [0, 0.5],
            [0, 0],
          ],
        ],
        min: -0.5,
        max: 1,
        percent: true,
      },
    ],
    [
      "groups stack apart by family, direction and grouping",
      [
        { family: "bar", grouping: "stacked", values: [2] },
        { family: "bar", grouping: "stacked", horizontal: true, values: [3] },
        { family: "line", grouping: "stacked", values: [4] },
        { family: "bar", grouping: "stacked", values: [5] },
      ],
      1,
      { segments: [[[0, 2]], [[0, 3]], [[0, 4]], [[2, 7]]], min: 0, max: 7, percent: false },
    ],
    ["nothing to see", bars("clustered", [null, null]), 2, { segments: [[null, null]], percent: false }],
    ["no series", [], 4, { segments: [], percent: false }],
  ])("%s", (_, series, count, want) => {
    expect(stackSeries(series, count)).toEqual(want);
  });
});

describe("pointValue", () => {
  it.each([
    [[3], 0, false, 3],
    [[null], 0, false, null],
    [[null], 0, true, 0],
    [[Number.NaN], 0, false, null],
    [[Number.POSITIVE_INFINITY], 0, true, 0],
    [[], 2, false, null],
  ])("%j at %i, blanks as zero %s", (values, i, zero, want) => {
    expect(pointValue(values, i, zero)).toBe(want);
  });
});

describe("labelStep", () => {
  it.each([
    [1, 100, 50, 4, 1],
    [8, 100, 0, 4, 1],
    [8, 30, 400, 4, 1],
    [8, 60, 400, 4, 2],
    [8, 12, 40, 0, 3],
    [8, Number.NaN, 400, 4, 1],
  ])("%i labels %f px long on %f px", (count, extent, length, pad, want) => {
    expect(labelStep(count, extent, length, pad)).toBe(want);
  });
});
