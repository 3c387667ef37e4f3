// Pointer moves of a shape drag on the editor stage: one shape dragged across a slide of 200 shapes
// and 10 shown guides with shape snapping on, beside the same drag with Alt held (no snapping) in
// the same page. Each move is timed from its event to the drawn canvas, the stage's redraw for the
// new snap lines included. window.__stageBench(moves) gives the medians in milliseconds; the body
// is marked "data-ready" once the shapes can be hit.
import type Konva from "konva";
import type { Guide, Presentation, Shape } from "../../src/model";
import { defaultViewProps } from "../../src/store/EditorState";
import { fixtureDeck } from "../canvas/fixtureDecks";
import { mountStage } from "./benchStage";

declare global {
  interface Window {
    Konva: typeof Konva;
    __stageBench?: (moves: number) => Promise<{
      snapping: number;
      baseline: number;
      snappingDrawn: number;
      baselineDrawn: number;
      shapes: number;
      guides: number;
      snapped: number;
    }>;
  }
}

const PX = 9525;
const width = 1280;
const height = 720;

// The same slide every run: 199 small rectangles placed by a fixed sequence, and the dragged one.
let seed = 7;
const next = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
const rect = (id: number, x: number, y: number, w: number, h: number): Shape => ({
  id,
  name: `Shape ${id}`,
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x: Math.round(x * PX), y: Math.round(y * PX), w: w * PX, h: h * PX },
});
const shapes = [rect(1, 20, 340, 60, 40)];
for (let id = 2; shapes.length < 200; id++) shapes.push(rect(id, next() * (width - 40), next() * (height - 30), 40, 30));
const guides: Guide[] = [
  ...[150, 400, 640, 880, 1130].map((x) => ({ orient: "vertical" as const, pos: x * PX })),
  ...[90, 250, 360, 470, 630].map((y) => ({ orient: "horizontal" as const, pos: y * PX })),
];
const base = fixtureDeck("shapes") as Presentation;
const pres: Presentation = {
  ...base,
  slideSize: { width: width * PX, height: height * PX },
  slides: [{ id: 1, layout: "blank", shapes }],
  media: [],
  view: { ...defaultViewProps, snapToShapes: true, showGuides: true, guides },
};

mountStage(pres, { current: 1, selection: [1] }, width, height);

const stage = () => window.Konva.stages[0];
const tick = () =>
  new Promise<void>((done) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done();
    channel.port2.postMessage(0);
  });
const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? 0;
};

/** Moves that showed snap lines, over every timed drag. */
let snapped = 0;

/**
 * One drag of the first shape across the slide; the time of each move, from its event to the page
 * done with it (the node placed, the snap lines and the attributes updated), and with `draw` the
 * layer drawn too.
 */
async function drag(moves: number, altKey: boolean, draw: boolean): Promise<number[]> {
  const s = stage();
  const canvas = s?.content.querySelector("canvas");
  if (!s || !canvas) throw new Error("no stage");
  const box = s.container().getBoundingClientRect();
  const fire = (type: string, x: number, y: number) =>
    canvas.dispatchEvent(
      new MouseEvent(type, { clientX: box.left + x, clientY: box.top + y, altKey, bubbles: true, cancelable: true, button: 0 }),
    );
  const times: number[] = [];
  fire("mousedown", 50, 348);
  let x = 50;
  let y = 348;
  for (let i = 1; i <= moves; i++) {
    x = 50 + (i * (width - 140)) / moves;
    y = 348 + 40 * Math.sin(i / 7);
    const t0 = performance.now();
    fire("mousemove", x, y);
    await tick();
    if (draw) s.draw();
    times.push(performance.now() - t0);
    if (document.querySelector("[data-testid=editor-stage]")?.getAttribute("data-guides") !== "0") snapped++;
  }
  fire("mouseup", x, y);
  for (let i = 0; i < 5; i++) await tick();
  return times;
}

window.__stageBench = async (moves: number) => {
  await drag(moves, false, true);
  await drag(moves, true, true);
  const times = { snapping: [] as number[], baseline: [] as number[], snappingDrawn: [] as number[], baselineDrawn: [] as number[] };
  snapped = 0;
  for (let run = 0; run < 3; run++) {
    times.snapping.push(...(await drag(moves, false, false)));
    times.baseline.push(...(await drag(moves, true, false)));
    times.snappingDrawn.push(...(await drag(moves, false, true)));
    times.baselineDrawn.push(...(await drag(moves, true, true)));
  }
  return {
    snapping: median(times.snapping),
    baseline: median(times.baseline),
    snappingDrawn: median(times.snappingDrawn),
    baselineDrawn: median(times.baselineDrawn),
    shapes: shapes.length,
    guides: guides.length,
    snapped,
  };
};

// Ready once the dragged shape can be hit where it lies.
const ready = () => {
  const hit = stage()?.getIntersection({ x: 50, y: 348 });
  if (hit && stage()?.findOne("#shape-1")?.isAncestorOf(hit)) document.body.dataset["ready"] = "1";
  else requestAnimationFrame(ready);
};
requestAnimationFrame(ready);
