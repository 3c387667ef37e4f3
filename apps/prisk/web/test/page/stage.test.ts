// The editor stage on the built page over the real engine: selecting, dragging, snapping,
// resizing and rotating with the mouse, dragging guides, the context menu with a tool armed, and
// touch (taps, anchors and the pinch) through the browser's own touch input.
import type Konva from "konva";
import type { CDPSession, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { defaultViewProps as defaultView } from "../../src/store/EditorState";
import { enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite, harnessServer } from "./support/suite";

declare global {
  interface Window {
    Konva: typeof Konva;
  }
}

const PX = 9525;
const slideW = 1280;

interface Frame {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
  readonly rotationDeg?: number;
}
type Command = { readonly type: string; readonly shapes?: readonly (readonly [number, Frame])[]; readonly [key: string]: unknown };

const rect = (id: number, x: number, y: number, w: number, h: number, rotationDeg?: number, text?: string) => ({
  id,
  name: `Shape ${id}`,
  kind: {
    kind: "auto",
    value: {
      geometry: "rect",
      ...(text ? { text: { props: { anchor: "top", wrap: true }, paragraphs: [{ runs: [{ text }] }] } } : {}),
    },
  },
  transform: { x: x * PX, y: y * PX, w: w * PX, h: h * PX, ...(rotationDeg ? { rotationDeg } : {}) },
});

// A 1280 × 720 slide: three shapes in a row, one below them, one turned by 30° and a large one.
const deck = {
  slideSize: { width: slideW * PX, height: 720 * PX },
  slides: [
    {
      id: 1,
      layout: "blank",
      shapes: [
        rect(11, 100, 100, 100, 50, 0, "Alpha"),
        rect(12, 300, 100, 100, 50),
        rect(13, 500, 100, 100, 50),
        rect(14, 100, 400, 60, 100),
        rect(15, 800, 550, 100, 50, 30),
        rect(16, 900, 100, 300, 250),
      ],
    },
  ],
};

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

/** The page (the built one, or another at `origin`) over an engine holding the deck, these view properties and commands. */
async function openStage(
  view: Partial<typeof defaultView> = {},
  options: { touch?: boolean; origin?: string; commands?: readonly object[] } = {},
): Promise<void> {
  const commands = [
    ...(Object.keys(view).length > 0 ? [{ type: "setViewProps", view: { ...defaultView, ...view } }] : []),
    ...(options.commands ?? []),
  ];
  opened = await pages({ deck, commands, touch: options.touch ?? false, ...(options.origin ? { url: `${options.origin}/` } : {}) });
  page = opened.page;
  await page.getByTestId("editor-stage").waitFor();
  // Ready once every shape is drawn where it lies: its centre hits it.
  const centres = deck.slides[0]?.shapes.map((s) => ({
    id: s.id,
    x: (s.transform.x + s.transform.w / 2) / PX,
    y: (s.transform.y + s.transform.h / 2) / PX,
  }));
  const hits = () =>
    page.evaluate(
      ([points, width]) => {
        const stage = window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"));
        if (!stage) return false;
        const scale = stage.width() / width;
        return points.every((p) => {
          const hit = stage.getIntersection({ x: p.x * scale, y: p.y * scale });
          return hit !== null && stage.findOne(`#shape-${p.id}`)?.isAncestorOf(hit) === true;
        });
      },
      [centres ?? [], slideW] as const,
    );
  await poll(hits).toBe(true);
}

const applied = () => (opened?.applied() ?? []) as Command[];
/** Forgets the requests the page has sent so far. */
const forgetSent = () => void (opened && (opened.sent = []));
const stage = () => page.getByTestId("editor-stage");
const attr = (name: string) => stage().getAttribute(name);

/** The window point of a slide point. */
async function at(x: number, y: number): Promise<{ x: number; y: number; scale: number }> {
  const box = await stage().boundingBox();
  if (!box) throw new Error("no stage");
  const scale = box.width / slideW;
  return { x: box.x + x * scale, y: box.y + y * scale, scale };
}

async function click(x: number, y: number, modifiers: ("Shift" | "Control")[] = []): Promise<void> {
  const p = await at(x, y);
  for (const key of modifiers) await page.keyboard.down(key);
  await page.mouse.click(p.x, p.y);
  for (const key of modifiers) await page.keyboard.up(key);
}

/** A press at one slide point, moves to another (checking on the way), release. */
async function drag(from: [number, number], to: [number, number], during?: () => Promise<void>): Promise<void> {
  const a = await at(...from);
  const b = await at(...to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 4 });
  await page.mouse.move(b.x, b.y, { steps: 4 });
  await during?.();
  await page.mouse.up();
}

/** The window point of a transformer anchor. */
async function anchor(name: string): Promise<{ x: number; y: number }> {
  const box = await stage().boundingBox();
  // Once the transformer holds the selection and shows the anchor.
  const read = (n: string) => {
    const tr = window.Konva.stages
      .find((st) => st.container().closest("[data-testid=slide-view]"))
      ?.findOne<Konva.Transformer>("Transformer");
    const a = tr?.findOne(`.${n}`);
    return tr && tr.nodes().length > 0 && a?.visible() ? a.getAbsolutePosition() : null;
  };
  await poll(() => page.evaluate(read, name)).not.toBeNull();
  const p = await page.evaluate(read, name);
  if (!box || !p) throw new Error(`no anchor ${name}`);
  return { x: box.x + p.x, y: box.y + p.y };
}

const lastTransform = async () => {
  await poll(() => applied().filter((c) => c.type === "setTransform").length).toBeGreaterThan(0);
  return applied()
    .filter((c) => c.type === "setTransform")
    .at(-1);
};

describe("selecting and moving with the mouse", () => {
  it("drags three selected shapes with one command, pressed on one of them", async () => {
    await openStage();
    // Each click's selection is on the stage before the next click and before the drag.
    await click(150, 125);
    await poll(() => attr("data-selection-count")).toBe("1");
    await click(350, 125, ["Shift"]);
    await poll(() => attr("data-selection-count")).toBe("2");
    await click(550, 125, ["Shift"]);
    await poll(() => attr("data-selection-count")).toBe("3");
    await drag([350, 125], [390, 160]);
    const command = await lastTransform();
    const frames = command?.shapes ?? [];
    expect(frames.map(([id]) => id)).toEqual([11, 12, 13]);
    // One move for all: the same offset on each, the row kept.
    const dx = (frames[0]?.[1].x ?? 0) - 100 * PX;
    expect(dx).toBeGreaterThan(30 * PX);
    expect(frames.map(([, f]) => f.x - dx)).toEqual([100 * PX, 300 * PX, 500 * PX]);
    expect(applied()).toHaveLength(1);
    await poll(() => attr("data-selection-count")).toBe("3");
    expect(opened?.problems).toEqual([]);
  });

  it("draws no hit regions while the keyboard moves a shape, and a press after the moves meets it where it went", async () => {
    await openStage();
    await click(150, 125);
    await poll(() => attr("data-selection-count")).toBe("1");
    // Hit regions drawn on the slide layer's own canvas from here on.
    await page.evaluate(() => {
      const counted = window as unknown as { hitDraws: number };
      counted.hitDraws = 0;
      const proto = window.Konva.Layer.prototype;
      const drawHit = proto.drawHit;
      proto.drawHit = function (this: Konva.Layer, ...args: Parameters<typeof drawHit>) {
        if (args[0] === undefined && this.isListening()) counted.hitDraws++;
        return drawHit.apply(this, args);
      };
    });
    for (let i = 0; i < 5; i++) await page.keyboard.press("ArrowRight");
    await poll(() => applied().filter((c) => c.type === "setTransform").length).toBe(5);
    const frame = (await lastTransform())?.shapes?.[0]?.[1];
    const right = ((frame?.x ?? 0) + (frame?.w ?? 0)) / PX;
    expect(right).toBeGreaterThan(201);
    // Let go, so that the selection's frame covers nothing of it.
    await page.keyboard.press("Escape");
    await poll(() => attr("data-selection-count")).toBe("0");
    // The slide shows the moved shape (its node sits at its centre), and nothing asked what lies under a point meanwhile.
    await poll(() =>
      page.evaluate(() =>
        window.Konva.stages
          .find((st) => st.container().closest("[data-testid=slide-view]"))
          ?.findOne("#shape-11")
          ?.x(),
      ),
    ).toBeCloseTo(((frame?.x ?? 0) + (frame?.w ?? 0) / 2) / PX);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    expect(await page.evaluate(() => (window as unknown as { hitDraws: number }).hitDraws)).toBe(0);
    // Just right of where the shape's right edge was: only the moved shape covers it.
    const hit = await page.evaluate(
      ([x, y, width]) => {
        const st = window.Konva.stages.find((s) => s.container().closest("[data-testid=slide-view]"));
        if (!st) return null;
        const scale = st.width() / width;
        const node = st.getIntersection({ x: x * scale, y: y * scale });
        return node && st.findOne("#shape-11")?.isAncestorOf(node) === true ? "shape 11" : (node?.id() ?? "nothing");
      },
      [(200 + right) / 2, 125, slideW] as const,
    );
    expect(hit).toBe("shape 11");
    expect(await page.evaluate(() => (window as unknown as { hitDraws: number }).hitDraws)).toBe(1);
    expect(opened?.problems).toEqual([]);
  });

  it("adds what a marquee with Shift takes; a marquee under 2 × 2 pixels clears and selects nothing", async () => {
    await openStage();
    await click(130, 450);
    expect(await attr("data-selection-box")).toBe(`${100 * PX},${400 * PX},${60 * PX},${100 * PX},0`);
    const a = await at(80, 80);
    const b = await at(420, 170);
    await page.keyboard.down("Shift");
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 5 });
    await page.mouse.up();
    await page.keyboard.up("Shift");
    await poll(() => attr("data-selection-count")).toBe("3");
    await drag([700, 300], [700.5, 300.5]);
    await poll(() => attr("data-selection-count")).toBe("0");
    expect(applied()).toEqual([]);
  });

  it("snaps a dragged shape's edge to another shape's, and follows the pointer exactly with Alt", async () => {
    await openStage();
    await click(130, 450);
    // Its left edge comes 3 pixels right of the middle shape's left edge.
    await drag([130, 450], [333, 450], async () => {
      expect(await attr("data-guides")).toBe("1");
    });
    expect((await lastTransform())?.shapes?.[0]?.[1].x).toBe(300 * PX);
    await poll(() => attr("data-guides")).toBe("0");

    forgetSent();
    await page.keyboard.down("Alt");
    await drag([330, 450], [533, 450], async () => {
      expect(await attr("data-guides")).toBe("0");
    });
    await page.keyboard.up("Alt");
    const { scale } = await at(0, 0);
    const moved = (await lastTransform())?.shapes?.[0]?.[1].x ?? 0;
    // Exactly the pointer's travel, to the rounding of one screen pixel.
    expect(Math.abs(moved - 503 * PX)).toBeLessThanOrEqual(PX / scale);
  });

  it("snaps to shown guides with shape snapping off, but not to shapes", async () => {
    await openStage({ snapToShapes: false, showGuides: true, guides: [{ orient: "vertical", pos: 250 * PX }] } as never);
    expect(await attr("data-drawing-guides")).toBe("1");
    await click(130, 450);
    await drag([130, 450], [282, 450], async () => {
      expect(await attr("data-guides")).toBe("1");
    });
    expect((await lastTransform())?.shapes?.[0]?.[1].x).toBe(250 * PX);
    forgetSent();
    await drag([280, 450], [333, 450], async () => {
      expect(await attr("data-guides")).toBe("0");
    });
    expect((await lastTransform())?.shapes?.[0]?.[1].x).not.toBe(300 * PX);
  });
});

describe("the slide's place", () => {
  // Centring in an area of odd width puts the canvas on half pixels, where the browser blurs it.
  it("stays on whole pixels at every window size", async () => {
    await openStage();
    const offGrid = () =>
      page.getByTestId("stage-host").evaluate((host) => {
        const at = host.getBoundingClientRect();
        return [at.left % 1, at.top % 1].map((v) => Math.round(v * 100) / 100);
      });
    for (const [width, height] of [
      [1001, 701],
      [1002, 702],
      [1003, 700],
      [1280, 799],
    ] as const) {
      await page.setViewportSize({ width, height });
      await poll(offGrid).toEqual([0, 0]);
    }
  });
});

describe("the transformer", () => {
  it("snaps the resized edge of an upright shape, but not of a rotated one", async () => {
    await openStage();
    await click(130, 450);
    const right = await anchor("middle-right");
    const target = await at(302, 450);
    await page.mouse.move(right.x, right.y);
    await page.mouse.down();
    await page.mouse.move(target.x, right.y, { steps: 6 });
    expect(await attr("data-guides")).toBe("1");
    await page.mouse.up();
    expect((await lastTransform())?.shapes?.[0]?.[1]).toMatchObject({ x: 100 * PX, w: 200 * PX });

    forgetSent();
    await click(850, 575);
    expect(await attr("data-selection-box")).toMatch(/,30$/);
    const turned = await anchor("middle-right");
    await page.mouse.move(turned.x, turned.y);
    await page.mouse.down();
    for (let i = 1; i <= 12; i++) {
      await page.mouse.move(turned.x + i * 6, turned.y + i * 3);
      expect(await attr("data-guides")).toBe("0");
    }
    await page.mouse.up();
    expect((await lastTransform())?.shapes?.[0]?.[1].rotationDeg).toBe(30);
  });

  it("rotates to 45° when let go at 43°", async () => {
    await openStage();
    await click(350, 125);
    const handle = await anchor("rotater");
    const centre = await at(350, 125);
    const radius = centre.y - handle.y;
    const a = (43 * Math.PI) / 180;
    await page.mouse.move(handle.x, handle.y);
    await page.mouse.down();
    for (const step of [10, 25, 43]) {
      const r = (step * Math.PI) / 180;
      await page.mouse.move(centre.x + radius * Math.sin(r), centre.y - radius * Math.cos(r), { steps: 2 });
    }
    await page.mouse.move(centre.x + radius * Math.sin(a), centre.y - radius * Math.cos(a));
    await page.mouse.up();
    const frame = (await lastTransform())?.shapes?.[0]?.[1];
    expect(frame).toMatchObject({ x: 300 * PX, y: 100 * PX, w: 100 * PX, h: 50 * PX, rotationDeg: 45 });
  });
});

describe("guides", () => {
  const guides = [
    { orient: "vertical", pos: 250 * PX },
    { orient: "horizontal", pos: 300 * PX },
  ];
  /** Drags the vertical guide from its place to slide x `to` (Ctrl held when asked); the label shown on the way. */
  async function dragGuide(to: number, ctrl = false, fromX = 250): Promise<string | null> {
    const from = await at(fromX, 600);
    const end = await at(to, 600);
    if (ctrl) await page.keyboard.down("Control");
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(end.x, end.y, { steps: 6 });
    const label = await page.getByTestId("guide-label").textContent();
    await page.mouse.up();
    if (ctrl) await page.keyboard.up("Control");
    return label;
  }

  it("deletes a guide dragged off the slide", async () => {
    await openStage({ showGuides: true, guides } as never);
    expect([await attr("data-drawing-guides"), await attr("data-design-guides")]).toEqual(["2", "0"]);
    const box = await stage().boundingBox();
    await dragGuide(-(40 / ((box?.width ?? slideW) / slideW)));
    await poll(() => applied().length).toBe(1);
    expect(applied()[0]).toMatchObject({ type: "setViewProps", view: { guides: [guides[1]] } });
    await poll(() => attr("data-drawing-guides")).toBe("1");
  });

  it("keeps a guide Ctrl-dragged and adds a copy where it was let go, its distance shown", async () => {
    await openStage({ showGuides: true, guides } as never);
    // About one inch right of the centre, as far as the pointer lands.
    expect(await dragGuide(640 + 96)).toMatch(/^(0\.9\d|1\.0\d) in$/);
    await poll(() => applied().length).toBe(1);
    const moved = (applied()[0]?.["view"] as { guides: { pos: number }[] }).guides[0]?.pos ?? 0;
    expect(Math.abs(moved - 736 * PX)).toBeLessThan(2 * PX);
    forgetSent();
    await dragGuide(900, true, 736);
    await poll(() => applied().length).toBe(1);
    const view = applied()[0]?.["view"] as { guides: { orient: string; pos: number }[] };
    expect(view.guides.map((g) => g.orient)).toEqual(["vertical", "horizontal", "vertical"]);
    expect(view.guides[0]?.pos).toBe(moved);
    expect(Math.abs((view.guides[2]?.pos ?? 0) - 900 * PX)).toBeLessThan(2 * PX);
  });
});

describe("guides in master view", () => {
  // The editor's root as the harness page starts it, its store in reach: the page has no control
  // for master view yet.
  const harness = harnessServer("stage");

  it("drags the master's own guides through the design guides", async () => {
    const masterGuide = { orient: "vertical", pos: 250 * PX };
    await openStage({ showGuides: true, guides: [{ orient: "horizontal", pos: 300 * PX }] } as never, {
      origin: harness.server.origin,
      commands: [{ type: "setDesignGuides", target: { kind: "master" }, guides: [masterGuide] }],
    });
    // On the slide the master's guide is inherited.
    expect([await attr("data-drawing-guides"), await attr("data-design-guides")]).toEqual(["1", "1"]);
    await page.evaluate(() =>
      (window as unknown as { __stageStore: { set(c: object): void } }).__stageStore.set({ ui: { masterView: { kind: "master" } } }),
    );
    await poll(() => attr("data-master-view")).toBe("master");
    expect([await attr("data-drawing-guides"), await attr("data-design-guides")]).toEqual(["1", "0"]);
    const from = await at(250, 600);
    const to = await at(400, 600);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps: 6 });
    await page.mouse.up();
    await poll(() => applied().length).toBe(1);
    const command = applied()[0];
    expect(command).toMatchObject({ type: "setDesignGuides", target: { kind: "master" } });
    const moved = (command?.["guides"] as { pos: number }[])[0]?.pos ?? 0;
    expect(Math.abs(moved - 400 * PX)).toBeLessThan(2 * PX);
  });
});

describe("the context menu", () => {
  it("disarms an armed tool on a right click and opens no menu", async () => {
    await openStage();
    await page.getByRole("tab", { name: "Insert" }).click();
    await page.getByRole("button", { name: "Text box" }).click();
    await poll(() => attr("data-draw-mode")).toBe("textBox");
    const p = await at(700, 300);
    await page.mouse.click(p.x, p.y, { button: "right" });
    await poll(() => attr("data-draw-mode")).toBe(null);
    expect(await page.getByRole("menu").count()).toBe(0);
    // A right click on a shape selects it.
    await click(350, 125);
    const q = await at(550, 125);
    await page.mouse.click(q.x, q.y, { button: "right" });
    await poll(() => attr("data-selection-box")).toBe(`${500 * PX},${100 * PX},${100 * PX},${50 * PX},0`);
    expect(applied()).toEqual([]);
  });
});

describe("touch", () => {
  let cdp: CDPSession;
  const touch = async (type: "touchStart" | "touchMove" | "touchEnd", points: { x: number; y: number }[]) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1 })) });
  const tap = async (x: number, y: number) => {
    const p = await at(x, y);
    await touch("touchStart", [p]);
    await touch("touchEnd", []);
    await page.waitForTimeout(150);
  };
  const anchors = () =>
    page.evaluate(() =>
      (window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"))?.find("._anchor") ?? [])
        .filter((a) => a.visible())
        .map((a) => a.name().split(" ")[0])
        .sort(),
    );
  const textsOf = (id: number) =>
    page.evaluate(
      (n) =>
        window.Konva.stages
          .find((st) => st.container().closest("[data-testid=slide-view]"))
          ?.findOne<Konva.Group>(`#shape-${n}`)
          ?.find("Text").length ?? -1,
      id,
    );

  async function openTouch(): Promise<void> {
    await openStage({}, { touch: true });
    cdp = await page.context().newCDPSession(page);
    expect(await attr("data-touch")).toBe("true");
  }

  it("offers only the corners on a small selection, and starts editing on a tap of the selected shape", async () => {
    await openTouch();
    await tap(1050, 225);
    await poll(() => attr("data-selection-count")).toBe("1");
    expect(await anchors()).toHaveLength(9);
    await tap(150, 125);
    await poll(anchors).toEqual(["bottom-left", "bottom-right", "rotater", "top-left", "top-right"]);
    expect(await textsOf(11)).toBeGreaterThan(0);
    await tap(150, 125);
    // The text is left to the editing overlay.
    await poll(() => textsOf(11)).toBe(0);
  });

  it("scales the selection with a two-finger pinch in one command", async () => {
    await openTouch();
    await tap(1050, 225);
    await poll(() => attr("data-selection-count")).toBe("1");
    const c = await at(1050, 225);
    await touch("touchStart", [
      { x: c.x - 30, y: c.y },
      { x: c.x + 30, y: c.y },
    ]);
    for (const d of [40, 50, 60]) {
      await touch("touchMove", [
        { x: c.x - d, y: c.y },
        { x: c.x + d, y: c.y },
      ]);
    }
    await touch("touchEnd", []);
    const frame = (await lastTransform())?.shapes?.[0]?.[1];
    // Twice the size about the same centre.
    expect(frame).toMatchObject({ x: 750 * PX, y: -25 * PX, w: 600 * PX, h: 500 * PX, rotationDeg: 0 });
    expect(applied()).toHaveLength(1);
  });

  it("toggles shapes with taps in multi-select mode", async () => {
    await openTouch();
    await page.setViewportSize({ width: 800, height: 700 });
    await page.getByRole("button", { name: "Multi-select" }).click();
    await tap(150, 125);
    await tap(350, 125);
    await poll(() => attr("data-selection-count")).toBe("2");
    await tap(150, 125);
    await poll(() => attr("data-selection-box")).toBe(`${300 * PX},${100 * PX},${100 * PX},${50 * PX},0`);
  });
});

describe("the slide's canvases made while the page waits for the deck", () => {
  // One red square in the middle of a slide of the given size.
  const redDeck = (width: number, height: number) => ({
    slideSize: { width: width * PX, height: height * PX },
    slides: [1, 2].map((id) => ({
      id,
      layout: "blank",
      shapes: [
        {
          ...rect(id * 10 + 1, width / 2 - 100, height / 2 - 100, 200, 200),
          fill: { kind: "solid", value: { kind: "rgb", value: "FF0000" } },
        },
      ],
    })),
  });

  it.each([
    ["a new deck's widescreen slide", 1280, 720, true],
    ["a 4:3 slide", 960, 720, false],
  ])(
    "draws %s on canvases of exactly its stage's and thumbnails' size, made ahead when their size was foreseen",
    async (_, width, height, ahead) => {
      opened = await pages({
        deck: redDeck(width, height),
        // The deck comes once the page has been laid out, as from an engine that takes its time.
        before: async (request) => {
          if (request.type === "getPresentation") await new Promise((done) => setTimeout(done, 300));
        },
        // Every canvas the page makes is marked with whether the deck's stage was there yet.
        prepare: async (p) => {
          await p.addInitScript(() => {
            const make = document.createElement.bind(document);
            document.createElement = ((name: string, options?: ElementCreationOptions) => {
              const element = make(name, options);
              if (name.toLowerCase() === "canvas")
                element.dataset["beforeDeck"] = String(document.querySelector("[data-testid=editor-stage]") === null);
              return element;
            }) as typeof document.createElement;
          });
        },
      });
      page = opened.page;
      await page.getByTestId("editor-stage").waitFor();
      const canvases = () =>
        page.evaluate(() => {
          const dpr = window.devicePixelRatio;
          return window.Konva.stages
            .filter((st) => st.container().closest("[data-testid=slide-view], [data-testid=slide-list]"))
            .map((st) => {
              const canvas = st.getLayers()[0]?.getNativeCanvasElement();
              const [r = 0, g = 255, b = 255] =
                canvas?.getContext("2d")?.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data ?? [];
              return {
                list: st.container().closest("[data-testid=slide-list]") !== null,
                fits: canvas?.width === Math.floor(st.width() * dpr) && canvas.height === Math.floor(st.height() * dpr),
                ahead: canvas?.dataset["beforeDeck"] === "true",
                red: r > 200 && g < 60 && b < 60,
                shown: canvas?.isConnected === true && canvas.style.position === "absolute",
              };
            });
        });
      await poll(async () => (await canvases()).filter((c) => c.red).length).toBe(3);
      expect(await canvases()).toEqual([false, true, true].map((list) => ({ list, fits: true, ahead, red: true, shown: true })));
      expect(opened.problems).toEqual([]);
    },
  );
});
