// Slide show timings: the editor's root over a deck of slides of 60 shapes each (text shapes, a
// table, pictures, a group, connectors), a show started with F5, then from a "next" key to the
// next slide drawn, beside that slide drawn once with SlideRenderer on a stage of the show's size
// in the same page. The engine is the fake one in the page, its outlines the fixtures' answers, so
// both sides draw from the same outlines. window.__showBench(runs) gives the medians in
// milliseconds; the body is marked "data-ready".
import "../../src/styles/index.css";
import Konva from "konva";
import { createRoot } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { ShapeQuery } from "../../src/engine/shapeQuery";
import { connectShell } from "../../src/host/bridge";
import { createDesktopBackend } from "../../src/host/DesktopBackend";
import type { Presentation, Shape, Slide } from "../../src/model";
import { deckViewOf } from "../../src/render/slide/deck";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { preloadImages } from "../../src/render/slide/useImage";
import { LocaleGate } from "../../src/services/i18n/LocaleGate";
import { currentLocale, startLocale, translate } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { AppRoot } from "../../src/views/AppRoot";
import { FakeEngine } from "../fake-shell/engine";
import { deckQueries, fixtureDeck, fixturePaths, mediaUrls } from "./fixtureDecks";

interface Timings {
  readonly next: number;
  readonly alone: number;
  readonly shapes: number;
  readonly width: number;
  readonly height: number;
}

declare global {
  interface Window {
    __showBench?: (runs: number) => Promise<Timings>;
    __fakeDispatch?: (request: string) => Promise<string>;
  }
}

const shapesDeck = fixtureDeck("shapes") as Presentation;
const picturesDeck = fixtureDeck("pictures") as Presentation;
const emu = 9525;
const visible = (slide: Slide | undefined) => (slide?.shapes ?? []).filter((s) => !s.hidden);
const texts = visible(shapesDeck.slides[1]).filter((s) => s.kind.kind === "auto" && s.kind.value.text);
const others = [
  ...visible(shapesDeck.slides[1]).filter((s) => s.kind.kind !== "auto"),
  ...visible(shapesDeck.slides[2]),
  ...visible(shapesDeck.slides[3]),
  ...visible(shapesDeck.slides[4]),
  ...visible(picturesDeck.slides[0]).slice(0, 3),
];

/** Slide `n`: the same 60 shapes with ids and texts of its own, so that no slide reuses another's layouts. */
function showSlide(n: number): Slide {
  const renamed = (shape: Shape, dx: number, dy: number, id: number): Shape => {
    const copy = structuredClone(shape);
    const kind = copy.kind;
    if (kind.kind === "auto" && kind.value.text)
      for (const paragraph of kind.value.text.paragraphs)
        for (const run of paragraph.runs as { text?: unknown }[]) if (typeof run.text === "string") run.text = `${run.text} ${n}`;
    return { ...copy, id, transform: { ...copy.transform, x: copy.transform.x + dx * emu, y: copy.transform.y + dy * emu } };
  };
  const shapes = others.map((s, i) => renamed(s, 0, 0, n * 1000 + i));
  for (let i = 0; shapes.length < 60; i++)
    shapes.push(renamed(texts[i % texts.length] as Shape, (i % 5) * 20, Math.floor(i / 5) * 12, n * 1000 + 500 + i));
  return { id: 100 + n, layout: "blank", shapes };
}

const slideCount = 34;
const pres: Presentation = {
  ...shapesDeck,
  media: [...shapesDeck.media, ...picturesDeck.media],
  slides: Array.from({ length: slideCount }, (_, n) => showSlide(n)),
};

// The engine of this page: the fake one, with the fixtures' outline answers.
const engine = new FakeEngine(pres);
window.__fakeDispatch = async (text) => {
  const request = JSON.parse(text) as { type?: string; queries?: ShapeQuery[] };
  if (request.type === "shapePaths") return JSON.stringify({ ok: { type: "shapePaths", shapes: fixturePaths(request.queries ?? []) } });
  return engine.dispatch(text);
};

// When each stage's layers last finished drawing, by the stage's container.
const lastDraw = new Map<HTMLElement, number>();
const drawScene = Konva.Layer.prototype.drawScene;
Konva.Layer.prototype.drawScene = function (this: Konva.Layer, ...args: Parameters<typeof drawScene>) {
  const result = drawScene.apply(this, args);
  const container = this.getStage()?.container();
  if (container) lastDraw.set(container, performance.now());
  return result;
};

registerCommonCatalogs();
void startLocale(["en-US"]);
registerAppCatalogs();
const shell = connectShell();
if (!shell) throw new Error("the page has no shell bridge");
const presentationType = "application/vnd.openxmlformats-officedocument.presentationml.presentation";
const backend = createDesktopBackend({
  shell,
  accept: `.pptx,${presentationType}`,
  mimeType: presentationType,
  fileTypeLabel: () => "PowerPoint Presentation",
  translate: (key, params) => translate(key, params),
  language: currentLocale,
});
const frame = () => new Promise<void>((done) => requestAnimationFrame(() => done()));

/** Waits until `ready` gives a stage that has drawn and nothing has drawn on it for a while; gives the last drawing's time. */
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

const stageIn = (element: Element | null): HTMLElement | null =>
  element ? (Konva.stages.find((stage) => element.contains(stage.container()))?.container() ?? null) : null;
const showStage = () => stageIn(document.querySelector('[data-testid="show-slide"]'));
const counter = () => document.querySelector('[data-testid="presenter-counter"]')?.textContent ?? "";
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;
const key = (name: string) => window.dispatchEvent(new KeyboardEvent("keydown", { key: name, bubbles: true, cancelable: true }));

/** One "next": from the key to the last drawing of the next slide's new stage. */
async function nextOnce(index: number): Promise<number> {
  const before = showStage();
  const start = performance.now();
  key("ArrowRight");
  const drawn = await settled(() => {
    const stage = showStage();
    return stage !== before && counter().startsWith(`${index + 1} /`) ? stage : null;
  });
  return drawn - start;
}

/** Slide `index` drawn once with the slide renderer on a stage of the show's size, from cached outlines. */
async function aloneOnce(index: number, width: number, height: number, paths: ShapePathCache): Promise<number> {
  const slide = pres.slides[index] as Slide;
  const deck = deckViewOf(pres);
  await paths.ensure(deckQueries(pres, [slide]));
  const alone = document.createElement("div");
  document.body.append(alone);
  const root = createRoot(alone);
  const scale = width / (deck.slideSize.width / emu);
  const start = performance.now();
  root.render(
    <ShapePathsContext value={paths}>
      <Stage width={width} height={height}>
        <Layer scaleX={scale} scaleY={scale}>
          <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={0} />
        </Layer>
      </Stage>
    </ShapePathsContext>,
  );
  const drawn = await settled(() => stageIn(alone));
  root.unmount();
  alone.remove();
  return drawn - start;
}

const media = mediaUrls(pres);

window.__showBench = async (runs) => {
  if (runs + 2 >= slideCount) throw new Error("the deck is too short for that many runs");
  const host = document.getElementById("root") as HTMLElement;
  createRoot(host).render(
    <LocaleGate>
      <AppRoot backend={backend} />
    </LocaleGate>,
  );
  await settled(() =>
    document.querySelector('[data-testid="ribbon"]') ? stageIn(document.querySelector('[data-testid="slide-view"]')) : null,
  );
  key("F5");
  await settled(showStage);
  const box = document.querySelector<HTMLElement>('[data-testid="show-slide"]');
  const width = box?.offsetWidth ?? 0;
  const height = box?.offsetHeight ?? 0;
  const paths = new ShapePathCache();
  paths.setFetcher(async (queries) => fixturePaths(queries));
  const nexts: number[] = [];
  const alones: number[] = [];
  for (let i = 1; i <= runs + 2; i++) {
    const next = await nextOnce(i);
    const alone = await aloneOnce(i, width, height, paths);
    // The first rounds compile the code on both sides.
    if (i > 2) {
      nexts.push(next);
      alones.push(alone);
    }
  }
  return { next: median(nexts), alone: median(alones), shapes: pres.slides[1]?.shapes.length ?? 0, width, height };
};

await Promise.all([preloadImages([...media.values()]), document.fonts.ready]);
document.body.dataset["ready"] = "1";
