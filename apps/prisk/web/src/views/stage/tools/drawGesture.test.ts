import { describe, expect, it } from "vitest";
import { toolOf, type Tool } from "../../../geometry/tools";
import { dragFrame, releasedConnector, releasedFrame, snapAngle, type DrawGesture } from "./drawGesture";

const PX = 9525;
const p = (x: number, y: number) => ({ x: x * PX, y: y * PX });
const gesture = (a: [number, number], b: [number, number], shift = false, site = false): DrawGesture => ({
  start: { p: p(...a) },
  end: { p: p(...b), ...(site ? { site: { shape: 9, site: 1 } } : {}) },
  shift,
});

describe("the drawing gestures", () => {
  it.each<[string, [number, number], [number, number]]>([
    ["a shallow drag to the right turns level, at the same length", [100, 10], [100.5, 0]],
    ["a steep one turns upright", [10, -100], [0, -100.5]],
    ["near a diagonal, the diagonal at the same length", [100, 90], [95.18, 95.18]],
    ["up and left", [-100, -110], [-105.12, -105.12]],
  ])("snaps the angle: %s", (_, end, snapped) => {
    const got = snapAngle({ x: 0, y: 0 }, p(...end));
    expect(got.x / PX).toBeCloseTo(snapped[0], 1);
    expect(got.y / PX).toBeCloseTo(snapped[1], 1);
    expect(Number.isInteger(got.x) && Number.isInteger(got.y)).toBe(true);
  });

  it.each<[string, [number, number], boolean, [number, number, number, number]]>([
    ["down and right", [150, 130], false, [100, 100, 50, 30]],
    ["up and left, from the end point", [60, 40], false, [60, 40, 40, 60]],
    ["a square of the larger side with Shift", [150, 130], true, [100, 100, 50, 50]],
    ["a square growing away from the start, up and left", [80, 40], true, [40, 40, 60, 60]],
  ])("spans a rectangle %s", (_, end, shift, [x, y, w, h]) => {
    expect(dragFrame(p(100, 100), p(...end), shift)).toEqual({ x: x * PX, y: y * PX, w: w * PX, h: h * PX, rotationDeg: 0 });
  });

  const scale = 0.5; // 3 screen pixels are 6 slide pixels
  const rect = toolOf("rect") as Tool;
  it.each<[string, Tool, [number, number], object]>([
    [
      "a click places the preset's default size at the click",
      rect,
      [105, 103],
      { frame: { x: 100 * PX, y: 100 * PX, w: 914400, h: 914400 }, dragged: false },
    ],
    ["a text box placed by a click", toolOf("textBox") as Tool, [100, 100], { frame: { w: 900000, h: 369332 }, dragged: false }],
    ["a drag of 6 pixels spans its rectangle", rect, [106, 100], { frame: { x: 100 * PX, w: 6 * PX, h: 0 }, dragged: true }],
  ])("releases %s", (_, tool, end, made) => {
    expect(releasedFrame(tool, gesture([100, 100], end), scale)).toMatchObject(made);
  });

  it.each<[string, DrawGesture, object]>([
    [
      "a click: one default width to the right, free",
      gesture([100, 100], [101, 101], true),
      { end: { p: { x: 100 * PX + 914400, y: 100 * PX } } },
    ],
    ["a free end with Shift: snapped", gesture([0, 0], [100, 10], true), { end: { p: { x: Math.round(Math.hypot(100, 10) * PX), y: 0 } } }],
    [
      "an attached end with Shift: as it lies",
      gesture([0, 0], [100, 10], true, true),
      { end: { p: p(100, 10), site: { shape: 9, site: 1 } } },
    ],
  ])("releases a connector: %s", (_, g, made) => {
    expect(releasedConnector(g, scale)).toMatchObject(made);
  });
});
