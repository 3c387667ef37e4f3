import { describe, expect, it } from "vitest";
import {
  axisFraction,
  axisScale,
  crossingValue,
  minorTicks,
  niceStep,
  percentAxisScale,
  type AxisScale,
  type AxisScaleSettings,
} from "./scale";

const span = (s: AxisScale) => ({ min: s.min, max: s.max, major: s.major });

describe("axisScale", () => {
  it.each<[string, number | undefined, number | undefined, number, AxisScaleSettings, ReturnType<typeof span>]>([
    ["no data", undefined, undefined, 200, { headroom: true }, { min: 0, max: 1, major: 0.2 }],
    ["no data, padded", undefined, undefined, 200, { excelScale: true }, { min: 0, max: 1, major: 0.2 }],
    ["50..55 keep a start off zero", 50, 55, 200, { headroom: true }, { min: 50, max: 56, major: 2 }],
    ["50..55 padded by 5 %", 50, 55, 200, { excelScale: true, headroom: true }, { min: 48, max: 56, major: 2 }],
    ["10..40 starts at zero", 10, 40, 240, {}, { min: 0, max: 40, major: 10 }],
    ["a maximum on a tick gains a unit", 10, 40, 240, { headroom: true }, { min: 0, max: 50, major: 10 }],
    ["a padded maximum on a tick", 10, 40, 240, { excelScale: true }, { min: 0, max: 50, major: 10 }],
    ["a fixed max of 0 over positive data", 50, 55, 200, { max: 0 }, { min: -1, max: 0, major: 0.2 }],
    ["a fixed min above the data", 2, 3, 200, { min: 5 }, { min: 5, max: 10, major: 1 }],
    ["all negative near zero ends at zero", -40, -10, 200, { headroom: true }, { min: -40, max: 0, major: 10 }],
    ["padded negatives end at zero", -40, -10, 200, { excelScale: true }, { min: -50, max: 0, major: 10 }],
    ["swapped bounds", 55, 50, 200, {}, { min: 50, max: 55, major: 1 }],
    ["a fixed unit stays", 0, 100, 200, { majorUnit: 30 }, { min: 0, max: 120, major: 30 }],
    ["horizontal axes hold fewer ticks", 0, 100, 280, {}, { min: 0, max: 100, major: 50 }],
  ])("%s", (_, lo, hi, length, settings, want) => {
    const scale = axisScale(lo, hi, length, !_.startsWith("horizontal"), settings);
    expect(span(scale)).toEqual(want);
    expect(scale.ticks[0]).toBe(scale.min);
    expect(scale.ticks.at(-1)).toBe(scale.max);
  });

  it("lists ticks with round values and a fifth of the unit as minor unit", () => {
    expect(axisScale(0, 0.7, 200, true)).toEqual({ min: 0, max: 0.8, major: 0.2, minor: 0.04, ticks: [0, 0.2, 0.4, 0.6, 0.8] });
    expect(axisScale(0, 10, 200, true, { minorUnit: 0.5 }).minor).toBe(0.5);
  });

  it("gives just the ends when the unit would make more than 1000 ticks", () => {
    expect(axisScale(0, 10, 200, true, { majorUnit: 0.001 }).ticks).toEqual([0, 10]);
  });

  it.each([
    ["1 to 27000", 1, 27000, {}, { min: 1, max: 100000, ticks: [1, 10, 100, 1000, 10000, 100000] }],
    ["missing and non-positive values count as 1", -5, 0, {}, { min: 1, max: 10, ticks: [1, 10] }],
    ["fixed positive bounds", 3, 70, { min: 2, max: 200 }, { min: 2, max: 200, ticks: [10, 100] }],
  ])("logarithmic, %s", (_, lo, hi, fixed, want) => {
    const scale = axisScale(lo, hi, 200, true, { logBase: 10, ...fixed });
    expect(scale).toMatchObject({ ...want, major: 10, minor: 10, log: 10 });
    expect(minorTicks(scale)).toEqual([]);
  });
});

describe("percentAxisScale", () => {
  const base = axisScale(0, 1, 300, true, { excelScale: true });
  it.each([
    ["positive", 0, 1, { min: 0, max: 1 }],
    ["negative only", -1, 0, { min: -1, max: 0 }],
    ["both signs", -0.4, 0.6, { min: -1, max: 1 }],
    ["nothing stacked", undefined, undefined, { min: 0, max: 1 }],
  ])("%s", (_, lo, hi, want) => {
    const scale = percentAxisScale(base, lo, hi, 300, true);
    expect(scale).toMatchObject(want);
    expect(scale.major).toBe(want.max - want.min === 2 ? 0.5 : 0.2);
  });

  it("keeps an axis with a fixed bound and its units", () => {
    expect(percentAxisScale(base, 0, 1, 300, true, { max: 2 })).toBe(base);
    expect(percentAxisScale(base, 0, 1, 300, true, { majorUnit: 0.25 }).ticks).toEqual([0, 0.25, 0.5, 0.75, 1]);
  });
});

describe("niceStep", () => {
  it.each([
    [0, 1],
    [-3, 1],
    [Number.NaN, 1],
    [Number.POSITIVE_INFINITY, 1],
    [0.2, 0.2],
    [1, 1],
    [1.0001, 2],
    [3, 5],
    [7, 10],
    [0.013, 0.02],
    [450, 500],
    [2e-7, 2e-7],
  ])("%s gives %s", (t, want) => {
    expect(niceStep(t)).toBe(want);
  });
});

describe("fractions and crossings", () => {
  const linear = axisScale(-20, 80, 200, true);
  const log = axisScale(1, 1000, 200, true, { logBase: 10 });
  const positive = axisScale(50, 55, 200, true);
  const negative = axisScale(-55, -50, 200, true);

  it.each([
    [linear, 0, 0.2],
    [linear, -20, 0],
    [linear, 80, 1],
    [log, 10, 1 / 3],
    [log, 0, -1],
    [log, -4, -1],
    [{ min: 5, max: 5, major: 1, minor: 0.2, ticks: [5] }, 6, 1],
  ])("axisFraction %#", (scale, v, want) => {
    expect(axisFraction(scale, v)).toBeCloseTo(want, 12);
  });

  it.each([
    [linear, undefined, 0],
    [linear, { type: "autoZero" }, 0],
    [linear, { type: "min" }, -20],
    [linear, { type: "max" }, 80],
    [linear, { type: "at", value: 500 }, 80],
    [linear, { type: "at", value: 15 }, 15],
    [log, undefined, 1],
    [positive, undefined, 50],
    [negative, undefined, -50],
  ] as const)("crossingValue %#", (scale, crosses, want) => {
    expect(crossingValue(scale, crosses)).toBe(want);
  });

  it("lists minor ticks between the major ones", () => {
    expect(minorTicks(axisScale(0, 0.7, 200, true, { minorUnit: 0.1 }))).toEqual([0.1, 0.3, 0.5, 0.7]);
    expect(minorTicks(axisScale(0, 1, 200, true, { minorUnit: 1e-4 }))).toEqual([]);
  });
});
