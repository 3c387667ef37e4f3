import { describe, expect, it } from "vitest";
import { mixColor } from "./drawn";

describe("mixColor", () => {
  it.each<[unknown, string, number, unknown]>([
    ["#000000", "#FFFFFF", 0.5, "rgb(128,128,128)"],
    ["#fff", "#000000", 1, "rgb(0,0,0)"],
    ["rgb(255, 0, 0)", "#0000FF", 0.25, "rgb(191,0,64)"],
    ["rgba(0,0,0,0)", "#FFFFFF", 0.5, "rgba(128,128,128,0.5)"],
    ["#FF0000", "#00FF00", 2, "rgb(0,255,0)"],
    // A colour that cannot be read (a gradient, none) switches half way.
    [undefined, "#FF0000", 0.49, undefined],
    ["linear-gradient", "#FF0000", 0.5, "#FF0000"],
  ])("%j to %s at %s", (from, to, t, want) => {
    expect(mixColor(from, to, t)).toEqual(want);
  });
});
