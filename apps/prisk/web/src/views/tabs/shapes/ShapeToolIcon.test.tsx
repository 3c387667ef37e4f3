import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { PathCmd, ShapePaths, SubPath } from "../../../model";
import { shapeIcon, sketches } from "./ShapeToolIcon";

// A sub-path from (x, 0) to (x, 1) pixels (9525 EMU a pixel), filled and stroked as told.
const sub = (x: number, look: "F" | "S" | "FS" | ""): SubPath => {
  const commands: PathCmd[] = [
    { kind: "moveTo", x: x * 9525, y: 0 },
    { kind: "lineTo", x: x * 9525, y: 9525 },
  ];
  return { fill: look.includes("F"), stroke: look.includes("S"), commands };
};
const outline = (...paths: SubPath[]): ShapePaths => ({ paths, sites: [], textRect: { l: 0, t: 0, r: 1, b: 1 } });

const filled = "fill-current [fill-opacity:0.12]";

/** Each drawn path as its data and its classes. */
function drawn(tool: string, entry: ShapePaths | null | undefined) {
  const icon = render(shapeIcon(tool, entry)).container.querySelector("svg");
  return {
    tool: icon?.getAttribute("data-shape-icon"),
    waiting: icon?.hasAttribute("data-waiting"),
    paths: [...(icon?.querySelectorAll("path") ?? [])].map((p) => [p.getAttribute("d"), p.getAttribute("class") ?? ""]),
    squares: icon?.querySelectorAll("rect").length,
  };
}

describe("a shape tool's icon", () => {
  afterEach(cleanup);

  it.each([
    ["one filled and stroked outline", outline(sub(1, "FS")), [["M1 0L1 1", filled]]],
    // Strokes that follow each other draw alike as one path; a sub-path that draws nothing is left out.
    [
      "a fill, then strokes",
      outline(sub(1, "F"), sub(2, "S"), sub(3, ""), sub(4, "S")),
      [
        ["M1 0L1 1", `${filled} stroke-none`],
        ["M2 0L2 1M4 0L4 1", ""],
      ],
    ],
    // Translucent fills stay apart, and so do strokes a fill comes between.
    [
      "fills and strokes in turn",
      outline(sub(1, "S"), sub(2, "F"), sub(3, "F"), sub(4, "S")),
      [
        ["M1 0L1 1", ""],
        ["M2 0L2 1", `${filled} stroke-none`],
        ["M3 0L3 1", `${filled} stroke-none`],
        ["M4 0L4 1", ""],
      ],
    ],
  ])("draws %s from the engine's outline", (_, entry, paths) => {
    expect(drawn("rect", entry)).toEqual({ tool: "rect", waiting: false, paths, squares: 0 });
  });

  it.each([
    ["a preset while its outline is on the way", "rect", undefined, { waiting: true, paths: [], squares: 1 }],
    ["a preset the engine has no outline for", "rect", null, { waiting: false, paths: [], squares: 1 }],
    ["a line tool, from its sketch", "lineArrow", undefined, { waiting: false, paths: [[sketches["lineArrow"], ""]], squares: 0 }],
  ] as const)("draws %s", (_, tool, entry, look) => {
    expect(drawn(tool, entry)).toEqual({ tool, ...look });
  });
});
