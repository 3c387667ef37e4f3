// Frame timings of show playback: one slide of 60 text shapes, all animating at once (a third
// fading in, a third flying in, a third spinning), one frame computed and drawn at a time, beside
// drawing the same layer unchanged in the same page. window.__animBench(frames) gives the medians in
// milliseconds; the body is marked "data-ready" once the slide is drawn.
import type Konva from "konva";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { Animation, Presentation, Shape, Slide } from "../../src/model";
import { deckViewOf } from "../../src/render/slide/deck";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { playGroups, type Clock } from "../../src/show/anim/playGroups";
import { buildClickGroups } from "../../src/show/anim/timeline";
import { deckQueries, fixtureDeck, fixturePaths } from "../canvas/fixtureDecks";

declare global {
  interface Window {
    __animBench?: (frames: number) => { frame: number; baseline: number; shapes: number };
  }
}

const anim = fixtureDeck("anim") as Presentation;
const emu = 9525;
const template = anim.slides[0]?.shapes.find((s) => s.id === 14) as Shape;
const rectangle = { kind: "auto", value: { ...(template.kind.value as object), geometry: "rect" } } as Shape["kind"];
const shapes: Shape[] = Array.from({ length: 60 }, (_, i) => ({
  ...template,
  kind: rectangle,
  id: 1000 + i,
  name: `Shape ${i}`,
  // The size of a fixture outline, overlapping in ten columns.
  transform: { x: (i % 10) * 120 * emu, y: Math.floor(i / 10) * 115 * emu, w: 1905000, h: 952500 },
}));
const kinds: readonly Pick<Animation, "kind" | "effect" | "direction">[] = [
  { kind: "entrance", effect: "fade" },
  { kind: "entrance", effect: "flyIn", direction: "left" },
  { kind: "emphasis", effect: "spin" },
];
const animations: Animation[] = shapes.map((s, i) => ({
  id: 5000 + i,
  shape: s.id,
  ...(kinds[i % 3] as (typeof kinds)[number]),
  trigger: "withPrevious",
  durationMs: 1_000_000,
}));
const slide: Slide = { id: 1, layout: "blank", shapes, animations };
const deck = deckViewOf({ ...anim, slides: [slide] });
const width = deck.slideSize.width / emu;
const height = deck.slideSize.height / emu;
const paths = new ShapePathCache();

let t = 0;
let waiting: (() => void)[] = [];
const clock: Clock = {
  frame: (callback) => {
    waiting.push(callback);
    return () => void (waiting = waiting.filter((c) => c !== callback));
  },
  now: () => t,
};

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;

async function main(): Promise<void> {
  paths.setFetcher(async (queries) => fixturePaths(queries));
  await Promise.all([paths.ensure(deckQueries({ ...anim, slides: [slide] })), document.fonts.ready]);
  const host = document.createElement("div");
  document.body.append(host);
  let layer: Konva.Layer | null = null;
  flushSync(() =>
    createRoot(host).render(
      <ShapePathsContext value={paths}>
        <Stage width={width} height={height}>
          <Layer ref={(l) => void (layer = l)} listening={false}>
            <SlideRenderer deck={deck} slide={slide} media={new Map()} mediaVersion={0} />
          </Layer>
        </Stage>
      </ShapePathsContext>,
    ),
  );
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  const drawn = layer as Konva.Layer | null;
  if (!drawn) throw new Error("no layer");
  const group = buildClickGroups(slide)[0];
  if (!group || group.items.length !== 60) throw new Error("the bench slide should play 60 items on entry");
  playGroups(drawn, [group], 0, { width, height }, () => undefined, clock);
  const frame = () => {
    t += 16;
    const due = waiting;
    waiting = [];
    for (const callback of due) callback();
  };
  window.__animBench = (frames) => {
    for (let i = 0; i < 10; i++) {
      frame();
      drawn.draw();
    }
    const frameTimes: number[] = [];
    const baseTimes: number[] = [];
    for (let i = 0; i < frames; i++) {
      let start = performance.now();
      frame();
      frameTimes.push(performance.now() - start);
      start = performance.now();
      drawn.draw();
      baseTimes.push(performance.now() - start);
    }
    return { frame: median(frameTimes), baseline: median(baseTimes), shapes: shapes.length };
  };
  document.body.dataset["ready"] = "1";
}

void main().catch((error: unknown) => {
  console.error(error);
  document.body.dataset["problem"] = String(error);
});
