import { describe, expect, it } from "vitest";
import { placeDropdownAt, placeInside, placeOnAxis } from "./placement";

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

  it.each([
    // the control's top, bottom and left; the dropdown's size; the window → its corner
    ["below the control, 2 px down", [40, 64, 100], [240, 300], [1200, 800], { x: 100, y: 66 }],
    ["moved left at the right edge", [40, 64, 1100], [240, 300], [1200, 800], { x: 956, y: 66 }],
    ["above the control at the lower edge", [600, 624, 100], [240, 300], [1200, 800], { x: 100, y: 298 }],
    ["as low as it fits when neither side has room", [300, 324, 100], [240, 700], [1200, 800], { x: 100, y: 96 }],
    ["at the top when taller than the window", [300, 324, 100], [240, 900], [1200, 800], { x: 100, y: 4 }],
  ] as const)("puts a dropdown %s", (_, [top, bottom, left], [width, height], [w, h], corner) => {
    expect(placeDropdownAt({ top, bottom, left }, { width, height }, { width: w, height: h })).toEqual(corner);
  });
});
