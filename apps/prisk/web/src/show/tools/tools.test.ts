import { describe, expect, it } from "vitest";
import { addStroke, eraseAt, newShowTools, serializeTools, toolKey, zoomTransform, type ShowTools } from "./tools";

const press = (tools: ShowTools, keys: string[], slide = 1, pointer = { x: 0.5, y: 0.5 }) =>
  keys.reduce((t, k) => {
    const mod = k.startsWith("Ctrl+");
    return toolKey(t, { key: mod ? k.slice(5) : k, mod }, slide, pointer) ?? t;
  }, tools);

const stroke = (points: [number, number][]) => ({ mode: "pen" as const, color: "#e81123", points: points.map(([x, y]) => ({ x, y })) });

describe("tool keys", () => {
  it.each([
    ["Ctrl+P twice returns to the arrow", ["Ctrl+p", "Ctrl+p"], { mode: "arrow", penColor: "#e81123" }],
    ["Ctrl+I then Ctrl+P draws red", ["Ctrl+i", "Ctrl+p"], { mode: "pen", penColor: "#e81123" }],
    ["the highlighter takes yellow", ["Ctrl+I"], { mode: "highlighter", penColor: "#ffb900" }],
    ["- at zoom 1 opens the overview", ["-"], { seeAll: true, zoom: 1 }],
    ["+ zooms in at the pointer, - zooms back", ["+", "+", "-"], { zoom: 1.5, focus: { x: 0.2, y: 0.9 } }],
    ["zoom stops at 4", ["=", "=", "=", "=", "=", "="], { zoom: 4 }],
    ["Ctrl+M hides the ink", ["Ctrl+m"], { inkVisible: false }],
  ])("%s", (_name, keys, expected) => {
    expect(press(newShowTools(), keys, 1, { x: 0.2, y: 0.9 })).toMatchObject(expected);
  });

  it("four Escapes: overview, zoom, arrow, then the show's", () => {
    let tools: ShowTools = { ...newShowTools(), mode: "pen", zoom: 2, seeAll: true };
    const steps: Partial<ShowTools>[] = [{ seeAll: false, zoom: 2, mode: "pen" }, { zoom: 1, mode: "pen" }, { mode: "arrow" }];
    for (const expected of steps) {
      const next = toolKey(tools, { key: "Escape", mod: false }, 1, { x: 0.5, y: 0.5 });
      expect(next).toMatchObject(expected);
      if (next) tools = next;
    }
    expect(toolKey(tools, { key: "Escape", mod: false }, 1, { x: 0.5, y: 0.5 })).toBeUndefined();
  });

  it("E erases only the current slide's ink", () => {
    const tools = addStroke(addStroke(newShowTools(), 1, stroke([[0, 0]])), 2, stroke([[5, 5]]));
    const erased = press(tools, ["e"], 2);
    expect([...erased.ink.keys()]).toEqual([1]);
  });

  it("takes the settings' pen colour", () => {
    expect(newShowTools("0063B1").penColor).toBe("#0063B1");
    expect(newShowTools("nonsense").penColor).toBe("#e81123");
  });
});

describe("zoomTransform", () => {
  it.each([
    ["none at zoom 1", 1, 0.5, 0.5, undefined],
    ["the centre at zoom 2", 2, 0.5, 0.5, "translate(-400px, -300px) scale(2)"],
    ["the top left corner stays", 2, 0, 0, "translate(0px, 0px) scale(2)"],
    ["the bottom right corner stays", 4, 1, 1, "translate(-2400px, -1800px) scale(4)"],
  ])("%s", (_name, zoom, x, y, expected) => {
    expect(zoomTransform({ zoom, focus: { x, y } }, 800, 600)).toBe(expected);
  });
});

describe("the eraser and the audience copy", () => {
  it("removes the strokes passing near the point, by segment and by lone point", () => {
    let tools = addStroke(
      newShowTools(),
      1,
      stroke([
        [0, 0],
        [100, 0],
      ]),
    );
    tools = addStroke(tools, 1, stroke([[50, 50]]));
    expect(eraseAt(tools, 1, { x: 50, y: 8 }, 10).ink.get(1)).toHaveLength(1);
    expect(eraseAt(tools, 1, { x: 50, y: 12 }, 10).ink.get(1)).toHaveLength(2);
    expect(eraseAt(tools, 1, { x: 55, y: 55 }, 10).ink.get(1)).toHaveLength(1);
  });

  it("copies the strokes and sends the laser only in laser mode", () => {
    const tools = { ...addStroke(newShowTools(), 4, stroke([[1, 2]])), laser: { x: 3, y: 4 } };
    const sent = serializeTools(tools);
    expect(sent).toMatchObject({ mode: "arrow", ink: [[4, [{ points: [{ x: 1, y: 2 }] }]]], laser: undefined });
    expect(sent.ink[0]?.[1][0]).not.toBe(tools.ink.get(4)?.[0]);
    expect(serializeTools({ ...tools, mode: "laser" }).laser).toEqual({ x: 3, y: 4 });
  });
});
