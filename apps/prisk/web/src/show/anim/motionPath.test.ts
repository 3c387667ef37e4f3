import { describe, expect, it } from "vitest";
import { formatMotionPath, parseMotionPath, pathEnd, pointOnPath, type PathCommand } from "./motionPath";

describe("motion-path text", () => {
  it.each<[string, PathCommand[] | undefined]>([
    [
      "m 0 0 l 0.1 0 0 0.1 e",
      [
        { op: "M", x: 0, y: 0 },
        { op: "L", x: 0.1, y: 0 },
        { op: "L", x: 0.1, y: 0.1 },
      ],
    ],
    [
      "M 0,0 0.5,0.25 E",
      [
        { op: "M", x: 0, y: 0 },
        { op: "L", x: 0.5, y: 0.25 },
      ],
    ],
    [
      "M 0 0 C 0.1 0 0.2 0 0.25 -2.5e-1 Z L 1 1 E",
      [{ op: "M", x: 0, y: 0 }, { op: "C", x1: 0.1, y1: 0, x2: 0.2, y2: 0, x: 0.25, y: -0.25 }, { op: "Z" }, { op: "L", x: 1, y: 1 }],
    ],
    [
      "m 0.5 0.5 c 0 0 0.1 0 0.1 0.1",
      [
        { op: "M", x: 0.5, y: 0.5 },
        { op: "C", x1: 0.5, y1: 0.5, x2: 0.6, y2: 0.5, x: 0.6, y: 0.6 },
      ],
    ],
    [
      "M 0 0 L 1 1e",
      [
        { op: "M", x: 0, y: 0 },
        { op: "L", x: 1, y: 1 },
      ],
    ],
    ["M 0 0 E L 5 5", [{ op: "M", x: 0, y: 0 }]],
    ["M 0 0 E X", undefined],
    ["", []],
    ["M 0 0 X 1 1 E", undefined],
    ["L 0 0 E", undefined],
    ["M 0 0 L 1 E", undefined],
    ["M 0 0 C 1 1 2 2 E", undefined],
    ["0 0 E", undefined],
    ["M 0 0 L 1 1 ..2", undefined],
  ])("%j", (text, commands) => {
    const parsed = parseMotionPath(text);
    if (commands === undefined) expect(parsed).toBeUndefined();
    else {
      expect(parsed).toHaveLength(commands.length);
      parsed?.forEach((c, i) => {
        for (const [key, value] of Object.entries(commands[i] ?? {})) {
          if (typeof value === "number") expect((c as unknown as Record<string, number>)[key]).toBeCloseTo(value, 12);
          else expect((c as unknown as Record<string, string>)[key]).toBe(value);
        }
      });
    }
  });

  it("writes single-spaced commands with five decimals, no negative zero, ended by E", () => {
    const commands: PathCommand[] = [
      { op: "M", x: -0, y: 0 },
      { op: "L", x: 0.123456789, y: -0.000001 },
      { op: "C", x1: 1, y1: 2, x2: 3, y2: 4, x: 5, y: -6 },
      { op: "Z" },
    ];
    expect(formatMotionPath(commands)).toBe("M 0 0 L 0.12346 0 C 1 2 3 4 5 -6 Z E");
    expect(formatMotionPath([])).toBe("E");
    const text = "M 0 0 L 0.25 0 C 0.3 0.1 0.4 0.2 0.5 0.5 E";
    expect(formatMotionPath(parseMotionPath(text) ?? [])).toBe(text);
  });
});

describe("points on a motion path", () => {
  const square = parseMotionPath("M 0 0 L 1 0 L 1 1 L 0 1 Z E") ?? [];
  it.each<[string, PathCommand[], number, [number, number]]>([
    ["the start", square, 0, [0, 0]],
    ["a quarter of a closed square", square, 0.25, [1, 0]],
    ["half way along the third side", square, 0.625, [0.5, 1]],
    ["the closing side back to the start", square, 0.875, [0, 0.5]],
    ["the end, clamped above", square, 2, [0, 0]],
    ["clamped below", square, -1, [0, 0]],
    ["an empty path", [], 0.5, [0, 0]],
    ["a path that never moves gives its start", parseMotionPath("M 0.2 0.3 L 0.2 0.3 E") ?? [], 0.5, [0.2, 0.3]],
    ["a lone move", parseMotionPath("M 0.4 0.1 E") ?? [], 1, [0.4, 0.1]],
    ["zero-length segments are stepped over", parseMotionPath("M 0 0 L 0 0 L 1 0 L 1 0 E") ?? [], 0.5, [0.5, 0]],
    ["a straight cubic", parseMotionPath("M 0 0 C 0 0 1 0 1 0 E") ?? [], 1, [1, 0]],
    ["a not-a-number fraction", square, Number.NaN, [0, 0]],
  ])("%s", (_, commands, f, [x, y]) => {
    const p = pointOnPath(commands, f);
    expect(p.x).toBeCloseTo(x, 9);
    expect(p.y).toBeCloseTo(y, 9);
  });

  it("ends a cubic at its end point, half way along its sampled length", () => {
    const arc = parseMotionPath("M 0 0 C 0 0.5 0.5 1 1 1 E") ?? [];
    expect(pathEnd(arc)).toEqual({ x: 1, y: 1 });
    const mid = pointOnPath(arc, 0.5);
    // The curve is symmetric about its middle, so half its length is its parameter 0.5.
    expect(mid.x).toBeCloseTo(0.3125, 3);
    expect(mid.y).toBeCloseTo(0.6875, 3);
    expect(pathEnd(parseMotionPath("m 0 0 l 0.1 0 0 0.1 e") ?? [])).toEqual({ x: 0.1, y: 0.1 });
  });
});
