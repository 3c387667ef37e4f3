import { describe, expect, it } from "vitest";
import type { Guide } from "../../model";
import { centreGuides, droppedGuides, withGuideColor } from "./guides";

const size = { width: 12192000, height: 6858000 };
const v: Guide = { orient: "vertical", pos: 1000000, color: "FF0000" };
const h: Guide = { orient: "horizontal", pos: 2000000 };

describe("guides", () => {
  it("puts the centre pair through the middle of the slide, rounded", () => {
    expect(centreGuides({ width: 12192001, height: 6858000 })).toEqual([
      { orient: "vertical", pos: 6096001 },
      { orient: "horizontal", pos: 3429000 },
    ]);
  });

  it.each<[string, number, number, boolean, Guide[] | undefined]>([
    ["below 0 deletes", 0, -1, false, [h]],
    ["beyond the width deletes a vertical guide", 0, 12192001, false, [h]],
    ["at the width keeps it", 0, 12192000, false, [{ ...v, pos: 12192000 }, h]],
    ["beyond the height deletes a horizontal guide", 1, 6858001, false, [v]],
    ["at the height keeps it", 1, 6858000, false, [v, { ...h, pos: 6858000 }]],
    ["moves it, rounded", 1, 2500000.4, false, [v, { ...h, pos: 2500000 }]],
    ["a copy keeps the guide and its colour", 0, 3000000, true, [v, h, { ...v, pos: 3000000 }]],
    ["a copy dropped outside changes nothing", 0, -1, true, undefined],
    ["the same place changes nothing", 0, 1000000.2, false, undefined],
    ["an unknown guide changes nothing", 2, 10, false, undefined],
  ])("%s", (_, index, pos, copy, after) => {
    expect(droppedGuides([v, h], index, pos, copy, size)).toEqual(after);
  });

  it.each<[string | undefined, Guide]>([
    ["#00ff7f", { orient: "vertical", pos: 1000000, color: "00FF7F" }],
    ["abcdef", { orient: "vertical", pos: 1000000, color: "ABCDEF" }],
    [undefined, { orient: "vertical", pos: 1000000 }],
    ["", { orient: "vertical", pos: 1000000 }],
  ])("colour %j", (color, guide) => {
    expect(withGuideColor(v, color)).toEqual(guide);
  });
});
