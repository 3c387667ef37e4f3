// The editing handles on the built page over the real engine: a preset's adjust handle dragged
// and moved from the keyboard, a connector's ends dropped on and beside connection sites and its
// elbow dragged, the edit points of a drawn freeform, and what a right click selects before the
// stage's menu opens.
import { describe, expect, it } from "vitest";
import { PX, poll, stageDrivers, type Command, type StageDriver } from "./stageDriver";
import { builtPageSuite } from "./support/suite";

const frame = (x: number, y: number, w: number, h: number) => ({ x: x * PX, y: y * PX, w: w * PX, h: h * PX });
const line = { fill: { kind: "solid", value: { kind: "rgb", value: "000000" } }, width: 19050, dash: "solid" };
const auto = (id: number, geometry: unknown, x: number, y: number, w: number, h: number) => ({
  id,
  name: `Shape ${id}`,
  kind: { kind: "auto", value: { geometry } },
  transform: frame(x, y, w, h),
  fill: { kind: "solid", value: { kind: "rgb", value: "DDEEFF" } },
});
const connector = (id: number, kind: string, x: number, y: number, w: number, h: number) => ({
  id,
  name: `Connector ${id}`,
  kind: { kind: "connector", value: { kind, ...(kind === "straight" ? {} : { bends: 2 }) } },
  transform: frame(x, y, w, h),
  line,
});
// A closed triangle drawn as a freeform: 150 × 150 pixels.
const side = 150 * PX;
const triangle = {
  custom: {
    paths: [
      {
        w: side,
        h: side,
        fill: true,
        stroke: true,
        commands: [
          { kind: "moveTo", x: 0, y: side },
          { kind: "lineTo", x: side / 2, y: 0 },
          { kind: "lineTo", x: side, y: side },
          { kind: "close" },
        ],
      },
    ],
  },
};

const deck = {
  slideSize: { width: 1280 * PX, height: 720 * PX },
  slides: [
    {
      id: 1,
      layout: "blank",
      shapes: [
        auto(21, "roundRect", 100, 100, 200, 100),
        auto(22, "rect", 500, 100, 100, 100),
        auto(23, "rect", 800, 100, 100, 100),
        connector(24, "straight", 300, 400, 200, 100),
        connector(25, "elbow", 700, 400, 200, 100),
        auto(26, triangle, 100, 450, 150, 150),
        auto(27, "can", 1000, 450, 100, 150),
      ],
    },
  ],
};

const openStage = stageDrivers(builtPageSuite());
let stage: StageDriver;

async function open(): Promise<StageDriver> {
  stage = await openStage(deck);
  return stage;
}

const ofType = (commands: readonly Command[], type: string) => commands.filter((c) => c.type === type);

describe("adjust handles", () => {
  it("drags a rounded rectangle's handle into one setGeometry of the merged values; Tab focuses it and an arrow nudges it", async () => {
    const s = await open();
    await s.click(200, 150);
    const handle = await s.nodeAt(".adjust-handle");
    // The default corner, a sixth of the short side, from the left edge.
    expect(handle.x).toBeCloseTo(100 + 100 * 0.16667, 0);
    await s.drag(handle, { x: handle.x + 20, y: handle.y + 40 });
    const [dragged, ...rest] = await s.appliedOnce();
    expect(rest).toEqual([]);
    expect(dragged?.type).toBe("setGeometry");
    expect(dragged?.["shapes"]).toEqual([21]);
    const adj = (dragged?.["adjust"] as { adj: number }).adj;
    // The handle runs along the top edge: 20 more pixels of 100 make about a fifth more.
    expect(adj).toBeGreaterThan(30000);
    expect(adj).toBeLessThan(40000);
    // It stays where the values put it, on its track.
    await poll(async () => (await s.node(".adjust-handle"))?.y).toBeCloseTo(100, 0);

    expect(await s.nodeAttr(".adjust-handle", "data-focused")).toBeNull();
    await s.page.keyboard.press("Tab");
    await poll(() => s.nodeAttr(".adjust-handle", "data-focused")).toBe("true");
    s.sent = [];
    await s.page.keyboard.press("ArrowRight");
    const [nudged] = await s.appliedOnce();
    expect(nudged).toMatchObject({ type: "setGeometry", shapes: [21] });
    expect((nudged?.["adjust"] as { adj: number }).adj).toBeGreaterThan(adj);
  });
});

describe("connector handles", () => {
  it("attaches an end dropped within 12 screen pixels of a site, and leaves one dropped beside the sites free", async () => {
    const s = await open();
    await s.marquee(290, 390, 510, 510);
    await poll(() => s.attr("data-selection-count")).toBe("1");
    const end = await s.nodeAt(".connector-end");
    expect(end).toEqual({ x: expect.closeTo(500, 0), y: expect.closeTo(500, 0) });
    expect(await s.nodeAttr(".connector-end", "data-attached")).toBeNull();
    // 6 slide pixels beside the bottom middle of the shape above: a few screen pixels.
    await s.drag(end, { x: 556, y: 205 });
    const [attached, ...rest] = await s.appliedOnce();
    expect(rest).toEqual([]);
    expect(attached).toMatchObject({
      type: "compound",
      commands: [
        { type: "setTransform", shapes: [[24, { x: 300 * PX, y: 200 * PX, w: 250 * PX, h: 200 * PX }]] },
        { type: "setConnector", shape: 24, patch: { start: null, end: { shape: 22 } } },
      ],
    });
    await poll(() => s.nodeAttr(".connector-end", "data-attached")).toBe("true");

    // The start dropped near the corner of the right shape, over 30 pixels from every site: free.
    s.sent = [];
    const start = await s.nodeAt(".connector-start");
    await s.drag(start, { x: 815, y: 115 });
    const [free] = await s.appliedOnce();
    const commands = (free?.["commands"] ?? []) as Command[];
    expect(ofType(commands, "setConnector")[0]?.["patch"]).toMatchObject({ start: null, end: { shape: 22 } });
    expect(ofType(commands, "setTransform")).toHaveLength(1);
  });

  it("shows the sites of the shape under a dragged end, the one in reach in red", async () => {
    const s = await open();
    await s.marquee(290, 390, 510, 510);
    const end = await s.nodeAt(".connector-end");
    const a = await s.at(end.x, end.y);
    const b = await s.at(603, 152);
    await s.page.mouse.move(a.x, a.y);
    await s.page.mouse.down();
    await s.page.mouse.move(b.x, b.y, { steps: 6 });
    // The rectangle's four side middles and its centre; the right middle is taken.
    await poll(() => s.count(".site-dot")).toBe(5);
    expect(await s.count(".connector-preview")).toBe(1);
    const active = await s.page.evaluate(() =>
      window.Konva.stages
        .find((st) => st.container().closest("[data-testid=slide-view]"))
        ?.find(".site-dot")
        .flatMap((n, i) => (n.getAttr("data-active") === "true" ? [i] : [])),
    );
    expect(active).toEqual([3]);
    await s.page.mouse.up();
    await poll(() => s.count(".site-dot")).toBe(0);
  });

  it("drags the elbow of a bent connector into one setConnector of its adjust", async () => {
    const s = await open();
    await s.marquee(690, 390, 910, 510);
    const elbow = await s.nodeAt(".elbow-handle");
    expect(elbow).toEqual({ x: expect.closeTo(800, -1), y: expect.closeTo(450, -1) });
    await s.drag(elbow, { x: 850, y: 470 });
    const [bent, ...rest] = await s.appliedOnce();
    expect(rest).toEqual([]);
    expect(bent).toMatchObject({ type: "setConnector", shape: 25 });
    const adj1 = (bent?.["patch"] as { adjust: { adj1: number } }).adjust.adj1;
    expect(Math.abs(adj1 - 75000)).toBeLessThan(1500);
  });
});

describe("edit points", () => {
  async function editPoints(s: StageDriver): Promise<void> {
    await s.click(175, 560);
    await s.click(175, 560, { button: "right" });
    await s.choose("Edit Points");
    await poll(() => s.count(".edit-point")).toBe(3);
    await poll(() => s.attr("data-selection-count")).toBe("1");
  }
  const pathOf = (command: Command | undefined) => {
    const list = (command?.["commands"] ?? []) as Command[];
    const geometry = ofType(list, "setGeometry")[0]?.["geometry"] as { custom: { paths: { commands: Command[]; fill: boolean }[] } };
    return geometry.custom.paths[0];
  };

  it("adds a point with Ctrl on the outline and deletes one with Ctrl on it", async () => {
    const s = await open();
    await editPoints(s);
    // The middle of the left side.
    await s.click(137.5, 525, { modifiers: ["Control"] });
    const [added] = await s.appliedOnce();
    expect(ofType((added?.["commands"] ?? []) as Command[], "setTransform")).toHaveLength(1);
    expect(pathOf(added)?.commands.map((c) => c.type ?? c["kind"])).toEqual(["moveTo", "lineTo", "lineTo", "lineTo", "close"]);
    await poll(() => s.count(".edit-point")).toBe(4);

    s.sent = [];
    const top = await s.nodeAt(".edit-point", 2);
    await s.click(top.x, top.y, { modifiers: ["Control"] });
    const [deleted] = await s.appliedOnce();
    expect(pathOf(deleted)?.commands).toHaveLength(4);
    await poll(() => s.count(".edit-point")).toBe(3);
  });

  it("moves a dragged point in one compound of setGeometry and setTransform, and closes an opened path from the point's menu", async () => {
    const s = await open();
    await editPoints(s);
    const top = await s.nodeAt(".edit-point", 1);
    expect(top).toEqual({ x: expect.closeTo(175, -1), y: expect.closeTo(450, -1) });
    await s.drag(top, { x: top.x, y: top.y - 50 });
    const [moved, ...rest] = await s.appliedOnce();
    expect(rest).toEqual([]);
    expect(((moved?.["commands"] ?? []) as Command[]).map((c) => c.type)).toEqual(["setGeometry", "setTransform"]);
    const shapes = ofType((moved?.["commands"] ?? []) as Command[], "setTransform")[0]?.["shapes"] as [number, { y: number; h: number }][];
    // 50 pixels higher, to a screen pixel.
    expect(Math.abs((shapes[0]?.[1].y ?? 0) - 400 * PX)).toBeLessThan(2 * PX);
    expect(Math.abs((shapes[0]?.[1].h ?? 0) - 200 * PX)).toBeLessThan(2 * PX);

    s.sent = [];
    const point = await s.nodeAt(".edit-point", 0);
    await s.click(point.x, point.y, { button: "right" });
    expect((await s.menu()).map(([label]) => label)).toEqual([
      "Delete Point",
      "Smooth Point",
      "Curved Segment",
      "Open Path",
      "Exit Edit Points",
    ]);
    await s.choose("Open Path");
    const [opened] = await s.appliedOnce();
    expect(pathOf(opened)?.commands.at(-1)?.["kind"]).toBe("lineTo");
    await poll(() => s.count(".edit-point")).toBe(3);
    await s.click(point.x, point.y, { button: "right" });
    await s.choose("Close Path");
    await poll(() => s.applied().length).toBe(2);
    expect(pathOf(s.applied()[1])?.commands.at(-1)?.["kind"]).toBe("close");
  });

  // The engine draws a plain rectangle as one straight closed path, which has edit points; a can
  // is drawn in three sub-paths.
  it("offers no edit points on a shape of several sub-paths", async () => {
    const s = await open();
    await s.click(1050, 525);
    await s.click(1050, 525, { button: "right" });
    expect(await s.menu()).toContainEqual(["Edit Points", false]);
    expect(await s.count(".edit-point")).toBe(0);
  });
});

describe("the stage's menus", () => {
  it("selects an unselected shape alone before its menu opens, and clears the selection on the background", async () => {
    const s = await open();
    await s.click(550, 150);
    await s.click(850, 150, { modifiers: ["Shift"] });
    await poll(() => s.attr("data-selection-count")).toBe("2");
    await s.click(200, 150, { button: "right" });
    await poll(() => s.attr("data-selection-box")).toBe(`${100 * PX},${100 * PX},${200 * PX},${100 * PX},0`);
    expect(await s.attr("data-selection-count")).toBe("1");
    expect((await s.menu()).slice(0, 5)).toEqual([
      ["Cut", true],
      ["Copy", true],
      ["Paste", false],
      ["Duplicate", true],
      ["Delete", true],
    ]);
    await s.page.keyboard.press("Escape");
    await s.click(650, 300, { button: "right" });
    await poll(() => s.attr("data-selection-count")).toBe("0");
    expect((await s.menu()).map(([label]) => label)).toContain("Layout: Blank ✓");
    expect(s.applied()).toEqual([]);
  });
});
