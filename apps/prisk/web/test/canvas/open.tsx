// Opening timings of the editor's root: the whole page (ribbon, canvas, notes, status bar) mounted
// over the real engine holding a long deck, timed from the "getPresentation" reply reaching the
// page to the last drawing of the current slide, beside that slide alone drawn with SlideRenderer
// from the same reply text in the same page. Both sides fetch their outlines from the engine and
// draw on the canvas library's frame, so they differ only in what the root adds to an open.
// window.__openBench(runs) gives the medians in milliseconds; the body is marked "data-ready".
import "../../src/styles/index.css";
import Konva from "konva";
import { createRoot, type Root } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import { PriskApi } from "../../src/engine/PriskApi";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { Presentation } from "../../src/model";
import { deckViewOf } from "../../src/render/slide/deck";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { LocaleGate } from "../../src/services/i18n/LocaleGate";
import { AppRoot } from "../../src/views/AppRoot";
import { backend, frame, lastDraw, median, pause, presentation } from "./benchShell";

interface Timings {
  readonly open: number;
  readonly alone: number;
  readonly slides: number;
  readonly shapes: number;
}

declare global {
  interface Window {
    __openBench?: (runs: number) => Promise<Timings>;
  }
}

const host = document.getElementById("root") as HTMLElement;

/** Waits until `ready` holds and nothing has drawn for a while; gives the last drawing's time. */
async function settled(ready: () => HTMLElement | null): Promise<number> {
  const started = performance.now();
  for (;;) {
    await frame();
    const container = ready();
    const drawn = container ? lastDraw.get(container) : undefined;
    if (drawn !== undefined && performance.now() - drawn > 300) return drawn;
    if (performance.now() - started > 20000) throw new Error("the slide was never drawn");
  }
}

/** The container of the stage drawn inside `element`, as the canvas library knows it. */
const stageIn = (element: Element | null): HTMLElement | null =>
  element ? (Konva.stages.find((stage) => element.contains(stage.container()))?.container() ?? null) : null;

async function openOnce(): Promise<{ time: number; width: number; height: number }> {
  presentation.reply = undefined;
  lastDraw.clear();
  const root: Root = createRoot(host);
  root.render(
    <LocaleGate>
      <AppRoot backend={backend} />
    </LocaleGate>,
  );
  const drawn = await settled(() =>
    document.querySelector('[data-testid="ribbon"]') && presentation.reply
      ? stageIn(document.querySelector('[data-testid="slide-view"]'))
      : null,
  );
  const reply = presentation.reply as { text: string; at: number } | undefined;
  if (!reply) throw new Error("the page never asked for the presentation");
  const stage = document.querySelector<HTMLElement>('[data-testid="stage-host"]');
  const size = { width: stage?.offsetWidth ?? 0, height: stage?.offsetHeight ?? 0 };
  root.unmount();
  return { time: drawn - reply.at, ...size };
}

/** The same slide from the same reply, alone on a stage of the size the root gave it. */
async function aloneOnce(replyText: string, width: number, height: number): Promise<number> {
  lastDraw.clear();
  const alone = document.createElement("div");
  document.body.append(alone);
  const root = createRoot(alone);
  const start = performance.now();
  const pres = (JSON.parse(replyText) as { ok: { presentation: Presentation } }).ok.presentation;
  const deck = deckViewOf(pres);
  const slide = pres.slides[0];
  if (!slide) throw new Error("the deck has no slides");
  const paths = new ShapePathCache();
  const api = new PriskApi(backend);
  paths.setFetcher((queries) => api.shapePaths(queries));
  const scale = width / (deck.slideSize.width / 9525);
  root.render(
    <ShapePathsContext value={paths}>
      <Stage width={width} height={height}>
        <Layer scaleX={scale} scaleY={scale}>
          <SlideRenderer deck={deck} slide={slide} media={new Map()} mediaVersion={0} prompts />
        </Layer>
      </Stage>
    </ShapePathsContext>,
  );
  const drawn = await settled(() => stageIn(alone));
  root.unmount();
  alone.remove();
  return drawn - start;
}

window.__openBench = async (runs) => {
  const opens: number[] = [];
  const alones: number[] = [];
  let slides = 0;
  let shapes = 0;
  for (let i = 0; i < runs + 2; i++) {
    const open = await openOnce();
    await pause(50);
    const reply = presentation.reply as { text: string } | undefined;
    if (!reply) throw new Error("no presentation reply");
    const pres = (JSON.parse(reply.text) as { ok: { presentation: Presentation } }).ok.presentation;
    slides = pres.slides.length;
    shapes = pres.slides[0]?.shapes.length ?? 0;
    const alone = await aloneOnce(reply.text, open.width, open.height);
    // The first rounds compile the code on both sides.
    if (i >= 2) {
      opens.push(open.time);
      alones.push(alone);
    }
  }
  return { open: median(opens), alone: median(alones), slides, shapes };
};
await document.fonts.ready;
document.body.dataset["ready"] = "1";
