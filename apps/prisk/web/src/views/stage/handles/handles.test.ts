import { describe, expect, it, vi } from "vitest";
import type { ContextMenuEntry, ContextMenuItem } from "../../../chrome/controls/ContextMenu";
import type { PathCmd } from "../../../model";
import { outlineMenu, pointMenu } from "./editPointMenu";

const t = (key: string) => key;
const items = (entries: readonly ContextMenuEntry[]) => entries.filter((e): e is ContextMenuItem => !("separator" in e));

// A triangle drawn as a closed freeform, and an open path of a line and a curve.
const triangle: PathCmd[] = [
  { kind: "moveTo", x: 0, y: 100 },
  { kind: "lineTo", x: 50, y: 0 },
  { kind: "lineTo", x: 100, y: 100 },
  { kind: "close" },
];
const open: PathCmd[] = [
  { kind: "moveTo", x: 0, y: 0 },
  { kind: "lineTo", x: 100, y: 0 },
  { kind: "cubicTo", x1: 120, y1: 20, x2: 120, y2: 80, x: 100, y: 100 },
];

describe("the edit-point menus", () => {
  it.each<[string, PathCmd[], number, [string, string, boolean][]]>([
    [
      "the start of a closed triangle",
      triangle,
      0,
      [
        ["deletePoint", "prisk.editPoints.delete", false],
        ["smoothPoint", "prisk.editPoints.smooth", true],
        ["curvedSegment", "prisk.editPoints.curved", false],
        ["openPath", "prisk.editPoints.open", false],
        ["exitEditPoints", "prisk.editPoints.exit", false],
      ],
    ],
    [
      "a point before a curve, in a path of three points",
      open,
      1,
      [
        ["deletePoint", "prisk.editPoints.delete", false],
        ["smoothPoint", "prisk.editPoints.smooth", false],
        ["straightSegment", "prisk.editPoints.straight", false],
        ["closePath", "prisk.editPoints.close", false],
        ["exitEditPoints", "prisk.editPoints.exit", false],
      ],
    ],
    [
      "the last point: the segment is its own",
      open,
      2,
      [
        ["deletePoint", "prisk.editPoints.delete", false],
        ["smoothPoint", "prisk.editPoints.smooth", false],
        ["straightSegment", "prisk.editPoints.straight", false],
        ["closePath", "prisk.editPoints.close", false],
        ["exitEditPoints", "prisk.editPoints.exit", false],
      ],
    ],
    [
      "a path of two points, which keeps them",
      open.slice(0, 2),
      1,
      [
        ["deletePoint", "prisk.editPoints.delete", true],
        ["smoothPoint", "prisk.editPoints.smooth", false],
        ["curvedSegment", "prisk.editPoints.curved", false],
        ["closePath", "prisk.editPoints.close", false],
        ["exitEditPoints", "prisk.editPoints.exit", false],
      ],
    ],
  ])("on %s", (_, commands, index, expected) => {
    const menu = items(pointMenu(commands, index, t, { commit: () => {}, exit: () => {} }));
    expect(menu.map((i) => [i.id, i.label, i.disabled === true])).toEqual(expected);
  });

  it("commits the changed path of each item", () => {
    const commit = vi.fn();
    const exit = vi.fn();
    const run = (menu: readonly ContextMenuEntry[], id: string) =>
      items(menu)
        .find((i) => i.id === id)
        ?.onSelect();
    run(pointMenu(triangle, 1, t, { commit, exit }), "deletePoint");
    run(pointMenu(triangle, 0, t, { commit, exit }), "openPath");
    run(pointMenu(open, 2, t, { commit, exit }), "straightSegment");
    run(outlineMenu(open, { index: 1, t: 0.5 }, t, { commit, exit }), "addPoint");
    run(outlineMenu(open, undefined, t, { commit, exit }), "exitEditPoints");
    expect(commit.mock.calls.map(([c]) => c as PathCmd[])).toEqual([
      [triangle[0], triangle[2], triangle[3]],
      triangle.slice(0, 3),
      [...open.slice(0, 2), { kind: "lineTo", x: 100, y: 100 }],
      [open[0], { kind: "lineTo", x: 50, y: 0 }, ...open.slice(1)],
    ]);
    expect(exit).toHaveBeenCalledOnce();
  });

  it("offers Add Point on the outline only where a segment was hit", () => {
    const ids = (hit?: { index: number; t: number }) =>
      items(outlineMenu(triangle, hit, t, { commit: () => {}, exit: () => {} })).map((i) => i.id);
    expect(ids({ index: 2, t: 0.25 })).toEqual(["addPoint", "openPath", "exitEditPoints"]);
    expect(ids()).toEqual(["openPath", "exitEditPoints"]);
  });
});
