// The slide size limits and the grid spacing presets of each unit.
import { describe, expect, it } from "vitest";
import { gridSpacingLimits, slideSizeOf, spacingChoices, spacingPresets } from "./dialogValues";

describe("the custom slide size", () => {
  it.each([
    [2.53, 10, undefined],
    [10, 142.25, undefined],
    [Number.NaN, 10, undefined],
    [2.54, 142.24, { width: 914400, height: 51206400 }],
    [25.4, 14.29, { width: 9144000, height: 5144400 }],
  ])("%s × %s cm is %j", (w, h, size) => {
    expect(slideSizeOf(w, h)).toEqual(size);
  });
});

describe("the grid spacing", () => {
  it.each([
    ["en", ["1/8 in", "1/6 in", "1/5 in", "1/4 in", "1/3 in", "1/2 in", "1 in", "2 in"]],
    ["en-GB", ["1/8 in", "1/6 in", "1/5 in", "1/4 in", "1/3 in", "1/2 in", "1 in", "2 in"]],
    ["de", ["1/8 cm", "1/6 cm", "1/5 cm", "1/4 cm", "1/3 cm", "1/2 cm", "1 cm", "2 cm"]],
  ])("offers for %s only the presets the engine takes", (language, labels) => {
    const presets = spacingPresets(language);
    expect(presets.map((p) => p.label)).toEqual(labels);
    for (const p of presets) expect(p.value).toBeGreaterThanOrEqual(gridSpacingLimits.min);
    for (const p of presets) expect(p.value).toBeLessThanOrEqual(gridSpacingLimits.max);
  });

  it.each([
    ["en", 76200, 76200, true],
    ["de", 76200, 76200, true],
    ["en", 114301, 114300, false],
    ["en", 114302, 114302, true],
    ["de", 360000, 360000, false],
    ["en", 1828800, 1828800, false],
  ])("in %s starts %i on %i (custom: %s)", (language, stored, selected, custom) => {
    const { choices, selected: start } = spacingChoices(language, stored);
    expect(start).toBe(selected);
    expect(choices[0]?.label === "").toBe(custom);
  });
});
