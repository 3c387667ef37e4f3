import { describe, expect, it } from "vitest";
import type { Point } from "./frame";
import {
  finishFreeform,
  newRecorder,
  pointerDown,
  pointerMove,
  pointerUp,
  previewPoints,
  recordedCommands,
  recordedShape,
  simplify,
  type Recorder,
} from "./recorder";

const options = { step: 10, snap: 20 };
type Step = ["down" | "move" | "up", number, number] | ["finish"];

function record(mode: "freeform" | "scribble", steps: Step[]): Recorder {
  return steps.reduce((r, step) => {
    if (step[0] === "finish") return finishFreeform(r, options);
    const p: Point = { x: step[1], y: step[2] };
    return step[0] === "down" ? pointerDown(r, p) : step[0] === "move" ? pointerMove(r, p, options) : pointerUp(r, p, options);
  }, newRecorder(mode));
}

const corners = (...ps: [number, number][]): Step[] =>
  ps.flatMap(([x, y]): Step[] => [
    ["down", x, y],
    ["up", x, y],
  ]);

describe("the freehand recorder", () => {
  it.each<[string, "freeform" | "scribble", Step[], { closed: boolean } | undefined, number]>([
    [
      "a scribble released without dragging starts over",
      "scribble",
      [
        ["down", 0, 0],
        ["move", 3, 3],
        ["up", 3, 3],
      ],
      undefined,
      0,
    ],
    [
      "a dragged scribble is done open",
      "scribble",
      [
        ["down", 0, 0],
        ["move", 50, 0],
        ["move", 100, 0],
        ["up", 100, 0],
      ],
      { closed: false },
      3,
    ],
    [
      "a scribble ending near its start closes",
      "scribble",
      [
        ["down", 0, 0],
        ["move", 100, 0],
        ["move", 100, 100],
        ["move", 5, 5],
        ["up", 5, 5],
      ],
      { closed: true },
      4,
    ],
    [
      "a freeform clicked back onto its start after three corners closes",
      "freeform",
      corners([0, 0], [100, 0], [100, 100], [10, 10]),
      { closed: true },
      3,
    ],
    ["a freeform click on its last corner adds nothing", "freeform", corners([0, 0], [100, 0], [101, 0]), undefined, 2],
    ["a freeform goes on after a drag", "freeform", [["down", 0, 0], ["move", 50, 0], ["up", 50, 0], ...corners([50, 80])], undefined, 3],
    ["finishing a freeform of one point starts over", "freeform", [...corners([0, 0]), ["finish"]], undefined, 0],
    [
      "finishing away from the start leaves it open",
      "freeform",
      [...corners([0, 0], [100, 0], [100, 100]), ["move", 0, 15], ["finish"]],
      { closed: false },
      3,
    ],
    [
      "finishing a drag that ended near the start closes it and drops the last point",
      "freeform",
      [["down", 0, 0], ["move", 100, 0], ["move", 100, 100], ["move", 5, 5], ["up", 5, 5], ["finish"]],
      { closed: true },
      3,
    ],
  ])("%s", (_name, mode, steps, done, points) => {
    const r = record(mode, steps);
    expect(r.done).toEqual(done);
    expect(r.points).toHaveLength(points);
  });

  it("previews a freeform up to the cursor while the button is up", () => {
    const r = pointerMove(record("freeform", corners([0, 0])), { x: 40, y: 40 }, options);
    expect(previewPoints(r)).toEqual([
      { x: 0, y: 0, free: false },
      { x: 40, y: 40 },
    ]);
  });
});

describe("recorded paths", () => {
  it("draws corners as lines and dragged runs as curves through their points", () => {
    const r = record("scribble", [
      ["down", 0, 0],
      ["move", 60, 0],
      ["move", 120, 60],
      ["up", 120, 60],
    ]);
    const commands = recordedCommands(r, 1);
    expect(commands?.map((c) => c.kind)).toEqual(["moveTo", "cubicTo", "cubicTo"]);
    expect(commands?.[1]).toEqual({ kind: "cubicTo", x1: 10, y1: 0, x2: 40, y2: -10, x: 60, y: 0 });
  });

  it("frames a closed freeform at its bounding box and fills it", () => {
    const r = record("freeform", corners([10.5, 20], [110, 20], [110, 120], [12, 22]));
    const shape = recordedShape(r, 5);
    expect(shape?.frame).toEqual({ x: 10, y: 20, w: 100, h: 100, rotationDeg: 0 });
    expect(shape?.path).toMatchObject({ w: 100, h: 100, fill: true, stroke: true });
    expect(shape?.path.commands).toEqual([
      { kind: "moveTo", x: 1, y: 0 },
      { kind: "lineTo", x: 100, y: 0 },
      { kind: "lineTo", x: 100, y: 100 },
      { kind: "close" },
    ]);
  });

  it.each([
    [
      [
        [0, 0],
        [5, 0.5],
        [10, 0],
      ],
      1,
      [
        [0, 0],
        [10, 0],
      ],
    ],
    [
      [
        [0, 0],
        [5, 3],
        [10, 0],
      ],
      1,
      [
        [0, 0],
        [5, 3],
        [10, 0],
      ],
    ],
    [
      [
        [0, 0],
        [4, 4],
        [0, 0],
      ],
      1,
      [
        [0, 0],
        [4, 4],
        [0, 0],
      ],
    ],
  ])("simplifies %j within %d", (input, tolerance, output) => {
    const points = input.map(([x, y]) => ({ x: x ?? 0, y: y ?? 0 }));
    expect(simplify(points, tolerance).map((p) => [p.x, p.y])).toEqual(output);
  });

  it("gives no path before the recorder is done", () => {
    expect(recordedCommands(record("freeform", corners([0, 0], [100, 0])), 1)).toBeUndefined();
  });
});
