import { describe, expect, it } from "vitest";
import { frameBetween } from "./frame";
import { defaultToolFrame, freeformShape, galleryGroups, newToolShape, recentShapesAfter, toolOf, type Tool } from "./tools";
import { presetDefaults } from "./presetDefaults";

describe("toolOf", () => {
  it.each<[string, Tool | undefined]>([
    ["lineDoubleArrow", { kind: "connector", connector: "straight", head: true, tail: true }],
    ["elbowArrow", { kind: "connector", connector: "elbow", head: false, tail: true }],
    ["curved", { kind: "connector", connector: "curved", head: false, tail: false }],
    ["textBox", { kind: "textBox" }],
    ["scribble", { kind: "freehand", mode: "scribble" }],
    ["gear9", { kind: "preset", preset: "gear9" }],
    ["flowChartMagneticDrum", { kind: "preset", preset: "flowChartMagneticDrum" }],
    ["straightConnector1", undefined],
    ["Rect", undefined],
  ])("knows %s", (id, tool) => {
    expect(toolOf(id)).toEqual(tool);
  });

  it("offers only presets the engine has, and every tool of the gallery", () => {
    const ids = galleryGroups.flatMap((g) => g.items);
    expect(ids.filter((id) => toolOf(id) === undefined)).toEqual([]);
    const presets = ids.map(toolOf).flatMap((t) => (t?.kind === "preset" ? [t.preset] : []));
    expect(presets.filter((p) => !(p in presetDefaults))).toEqual([]);
  });
});

describe("new shapes", () => {
  const frame = { x: 10, y: 20, w: 300, h: 200, rotationDeg: 0 };

  it("makes a connector with the tool's arrowheads and no bends when straight", () => {
    const arrow = { kind: "triangle", width: "medium", length: "medium" };
    const shape = newToolShape({ kind: "connector", connector: "elbow", head: false, tail: true }, frame, -3);
    expect(shape).toMatchObject({
      id: -3,
      name: "",
      kind: { kind: "connector", value: { kind: "elbow", bends: 2, tail: arrow } },
      fill: { kind: "none" },
    });
    const straight = newToolShape({ kind: "connector", connector: "straight", head: true, tail: true }, frame, -4);
    expect(straight.kind).toEqual({ kind: "connector", value: { kind: "straight", head: arrow, tail: arrow } });
  });

  it("makes a text box that wraps unless told not to", () => {
    const shape = newToolShape({ kind: "textBox" }, frame, -1, true);
    expect(shape.kind).toEqual({
      kind: "auto",
      value: {
        geometry: "rect",
        text: {
          props: { anchor: "top", insets: { left: 91440, top: 45720, right: 91440, bottom: 45720 }, autofit: "resize", wrap: false },
          paragraphs: [{ runs: [] }],
        },
      },
    });
    expect(shape.line).toEqual({ fill: { kind: "none" }, width: 12700, dash: "solid" });
  });

  it.each([
    ["actionButtonHome", { target: { kind: "slide", value: { kind: "first" } } }],
    ["actionButtonReturn", { target: { kind: "slide", value: { kind: "lastViewed" } } }],
    ["actionButtonHelp", undefined],
    ["star5", undefined],
  ])("gives %s its click action", (preset, action) => {
    const shape = newToolShape({ kind: "preset", preset }, frame, -2);
    expect(shape.clickAction).toEqual(action);
    expect(shape.line).toEqual({
      fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent1", tint: -0.25 } } },
      width: 12700,
      dash: "solid",
    });
  });

  it("fills a freeform only when its path is closed", () => {
    const open = freeformShape(frame, { w: 1, h: 1, fill: false, stroke: true, commands: [] }, -1);
    const closed = freeformShape(frame, { w: 1, h: 1, fill: true, stroke: true, commands: [] }, -1);
    expect([open.fill, open.line?.fill]).toEqual([
      { kind: "none" },
      { kind: "solid", value: { kind: "theme", value: { slot: "accent1", tint: 0 } } },
    ]);
    expect([closed.fill?.kind, closed.line?.fill]).toEqual([
      "solid",
      { kind: "solid", value: { kind: "theme", value: { slot: "accent1", tint: -0.25 } } },
    ]);
  });

  it.each<[Tool, [number, number]]>([
    [{ kind: "textBox" }, [900000, 369332]],
    [{ kind: "preset", preset: "rect" }, [914400, 914400]],
    [{ kind: "freehand", mode: "freeform" }, [914400, 0]],
  ])("gives %j its default size", (tool, [w, h]) => {
    expect(defaultToolFrame(tool, { x: 1.4, y: 2.6 })).toEqual({ x: 1, y: 3, w, h, rotationDeg: 0 });
  });

  it("spans a frame between two points, flipped towards the second", () => {
    expect(frameBetween({ x: 100, y: 100 }, { x: 40.4, y: 160 })).toEqual({ x: 40.4, y: 100, w: 60, h: 60, rotationDeg: 0, flipH: true });
  });

  it("keeps ten recent shapes, the last used first", () => {
    const list = ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j"];
    expect(recentShapesAfter(list, "e")).toEqual(["e", "a", "b", "c", "d", "f", "g", "h", "i", "j"]);
    expect(recentShapesAfter(list, "k")).toEqual(["k", ...list.slice(0, 9)]);
  });
});
