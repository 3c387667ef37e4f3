import { describe, expect, it } from "vitest";
import type { Shape } from "../../model";
import { inkToShapes, keepInkCommands, type InkStroke } from "./ink";

const pen = (points: [number, number][], color = "#e81123"): InkStroke => ({
  mode: "pen",
  color,
  points: points.map(([x, y]) => ({ x, y })),
});
const highlighter = (points: [number, number][]): InkStroke => ({ ...pen(points, "#ffb900"), mode: "highlighter" });
let next = 0;
const ids = () => --next;
const pathOf = (shape: Shape | undefined) => {
  const geometry = shape?.kind.kind === "auto" ? shape.kind.value.geometry : undefined;
  return typeof geometry === "object" ? geometry.custom.paths[0] : undefined;
};

describe("ink kept as shapes", () => {
  it("makes a stroke one unfilled path in its frame, thinned to half a pixel", () => {
    next = 0;
    const [kept] = inkToShapes(
      [
        pen([
          [10, 20],
          [10.3, 20],
          [10.6, 20],
          [20, 40],
        ]),
      ],
      ids,
    );
    expect(kept?.back).toBe(false);
    expect(kept?.shape).toMatchObject({
      id: -1,
      name: "Ink 1",
      transform: { x: 95250, y: 190500, w: 95250, h: 190500, rotationDeg: 0 },
      fill: { kind: "none" },
      line: { fill: { kind: "solid", value: { kind: "rgb", value: "E81123" } }, width: 28575, dash: "solid" },
    });
    expect(pathOf(kept?.shape)).toEqual({
      w: 95250,
      h: 190500,
      fill: false,
      stroke: true,
      commands: [
        { kind: "moveTo", x: 0, y: 0 },
        { kind: "lineTo", x: 5715, y: 0 },
        { kind: "lineTo", x: 95250, y: 190500 },
      ],
    });
  });

  it("gives a lone point a partner half a pixel right, and frames of at least 1 EMU", () => {
    next = 0;
    const [dot] = inkToShapes(
      [
        highlighter([
          [1, 1],
          [1.2, 1.1],
        ]),
      ],
      ids,
    );
    expect(dot?.back).toBe(true);
    expect(dot?.shape.transform).toEqual({ x: 9525, y: 9525, w: 4763, h: 1, rotationDeg: 0 });
    expect(dot?.shape.line?.width).toBe(133350);
    expect(pathOf(dot?.shape)?.commands).toEqual([
      { kind: "moveTo", x: 0, y: 0 },
      { kind: "lineTo", x: 4763, y: 0 },
    ]);
  });

  it("numbers strokes across slides in deck order, highlighters at the back, empty strokes and gone slides skipped", () => {
    next = 0;
    const ink = new Map([
      [2, [highlighter([[5, 5]]), pen([]), highlighter([[6, 6]])]],
      [1, [pen([[1, 1]]), highlighter([[2, 2]])]],
      [9, [pen([[3, 3]])]],
    ]);
    const commands = keepInkCommands([1, 2], ink, ids);
    expect(commands.map((c) => (c.type === "addShape" ? [c.slide, c.shape.name, c.index] : c.type))).toEqual([
      [1, "Ink 1", undefined],
      [1, "Ink 2", 0],
      [2, "Ink 3", 0],
      [2, "Ink 4", 1],
    ]);
    expect(commands[0]).not.toHaveProperty("index");
  });
});
