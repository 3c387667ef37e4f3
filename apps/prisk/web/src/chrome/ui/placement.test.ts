import { describe, expect, it } from "vitest";
import { placeInside, placeOnAxis } from "./placement";

describe("placement", () => {
  it.each([
    // at, size, extent, min → start
    [100, 200, 1000, 4, 100],
    [900, 200, 1000, 4, 796],
    [990, 200, 1000, 0, 796],
    [50, 1200, 1000, 4, 4],
    [-20, 100, 1000, 0, 0],
  ])("a popup wanted at %i, %i long, in %i (near limit %i) starts at %i", (at, size, extent, min, expected) => {
    expect(placeOnAxis(at, size, extent, min)).toBe(expected);
  });

  it("keeps a menu opened in the bottom-right corner 4 px inside on both axes", () => {
    expect(placeInside({ x: 999, y: 699 }, { width: 192, height: 120 }, { width: 1000, height: 700 }, { x: 0, y: 0 })).toEqual({
      x: 804,
      y: 576,
    });
  });
});
