// Timings of the slide views over the real engine holding a long deck, each beside the same
// thumbnails drawn plainly in the same page:
// - window.__slideListBench(runs): the editor's root opened in the normal view, from the
//   "getPresentation" reply reaching the page until the slide list's thumbnails in view and the
//   current slide are drawn; beside those thumbnails in a plain column.
// - window.__sorterBench(runs): the sorter opened on the open deck and scrolled to its end until
//   every thumbnail is drawn; beside as many thumbnails of the same size in a plain grid.
// Medians in milliseconds; the body is marked "data-ready".
import "../../src/styles/index.css";
import Konva from "konva";
import { createRoot, type Root } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import { PriskApi } from "../../src/engine/PriskApi";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { Presentation } from "../../src/model";
import { deckViewOf } from "../../src/render/slide/deck";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { SlideThumbnail } from "../../src/render/slide/SlideThumbnail";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { layoutTextFit } from "../../src/render/text/textFit";
import { LocaleGate } from "../../src/services/i18n/LocaleGate";
import { setView } from "../../src/store/actions/view";
import { EditorStore } from "../../src/store/EditorStore";
import { AppRoot } from "../../src/views/AppRoot";
import { sorterThumbWidth } from "../../src/views/slides/SlideSorter";
import { backend, frame, lastDraw, median, pause, presentation } from "./benchShell";

interface Timings {
  readonly view: number;
  readonly plain: number;
  /** The plain side with the current slide drawn beside, at the size the editor gave it. */
  readonly withSlide?: number;
  readonly thumbnails: number;
}

declare global {
  interface Window {
    __slideListBench?: (runs: number) => Promise<Timings>;
    __sorterBench?: (runs: number) => Promise<Timings>;
  }
}

const host = document.getElementById("root") as HTMLElement;

/** The containers of the stages drawn inside `element`. */
const stagesIn = (element: Element | null) =>
  element ? Konva.stages.map((stage) => stage.container()).filter((c) => element.contains(c)) : [];

/** Waits until `ready` gives the stages to wait for and none has drawn for a while; gives the last drawing's time. */
async function settled(ready: () => HTMLElement[] | null): Promise<number> {
  const started = performance.now();
  for (;;) {
    await frame();
    const containers = ready();
    const times = containers?.map((c) => lastDraw.get(c));
    if (times && times.length > 0 && times.every((t) => t !== undefined)) {
      const last = Math.max(...(times as number[]));
      if (performance.now() - last > 300) return last;
    }
    if (performance.now() - started > 30000) throw new Error("the thumbnails were never drawn");
  }
}

const newStore = () => new EditorStore({ api: new PriskApi(backend), textFit: layoutTextFit });

function mountRoot(store: EditorStore): Root {
  const root = createRoot(host);
  root.render(
    <LocaleGate>
      <AppRoot backend={backend} store={store} />
    </LocaleGate>,
  );
  return root;
}

/**
 * The thumbnails of `pres`, `width` wide, drawn plainly in a `grid` or a column, and with `current`
 * the first slide on a stage of that size as well; the time until all are drawn.
 */
async function plainOnce(
  pres: Presentation,
  width: number,
  count: number,
  grid: boolean,
  current?: { width: number; height: number },
): Promise<number> {
  lastDraw.clear();
  const box = document.createElement("div");
  box.style.cssText = `position: absolute; inset: 0; overflow: auto; display: flex; gap: 20px; flex-direction: ${grid ? "row" : "column"}; flex-wrap: wrap`;
  document.body.append(box);
  const root = createRoot(box);
  const start = performance.now();
  const deck = deckViewOf(pres);
  const paths = new ShapePathCache();
  const api = new PriskApi(backend);
  paths.setFetcher((queries) => api.shapePaths(queries));
  const first = pres.slides[0];
  const scale = current ? current.width / (deck.slideSize.width / 9525) : 1;
  root.render(
    <ShapePathsContext value={paths}>
      {current && first ? (
        <Stage width={current.width} height={current.height}>
          <Layer scaleX={scale} scaleY={scale}>
            <SlideRenderer deck={deck} slide={first} media={new Map()} mediaVersion={0} prompts />
          </Layer>
        </Stage>
      ) : null}
      {pres.slides.slice(0, count).map((slide) => (
        <div key={slide.id}>
          <SlideThumbnail deck={deck} slide={slide} media={new Map()} mediaVersion={0} width={width} />
        </div>
      ))}
    </ShapePathsContext>,
  );
  const drawn = await settled(() => {
    const stages = stagesIn(box);
    return stages.length === count + (current ? 1 : 0) ? stages : null;
  });
  root.unmount();
  box.remove();
  return drawn - start;
}

const replyPresentation = (text: string) => (JSON.parse(text) as { ok: { presentation: Presentation } }).ok.presentation;

window.__slideListBench = async (runs) => {
  const views: number[] = [];
  const plains: number[] = [];
  const plainsWithSlide: number[] = [];
  let thumbnails = 0;
  for (let i = 0; i < runs + 2; i++) {
    presentation.reply = undefined;
    lastDraw.clear();
    const store = newStore();
    const root = mountRoot(store);
    let inView: HTMLElement[] = [];
    const drawn = await settled(() => {
      const list = document.querySelector('[data-testid="slide-list"]');
      const slideView = stagesIn(document.querySelector('[data-testid="slide-view"]'));
      if (!list || !presentation.reply || slideView.length === 0) return null;
      // The thumbnails within the list's scrolled view, once every one of them has a stage.
      const bounds = list.getBoundingClientRect();
      const boxes = [...list.querySelectorAll<HTMLElement>('[data-testid="thumbnail"]')].filter((t) => {
        const r = t.getBoundingClientRect();
        return r.bottom > bounds.top && r.top < bounds.bottom;
      });
      const stages = boxes.flatMap((b) => stagesIn(b));
      if (boxes.length === 0 || stages.length < boxes.length) return null;
      inView = stages;
      return [...stages, ...slideView];
    });
    const reply = presentation.reply as { text: string; at: number } | undefined;
    if (!reply) throw new Error("the page never asked for the presentation");
    const width = Math.max(60, store.getState().ui.sidebarWidth - 40);
    const count = inView.length;
    const stage = document.querySelector<HTMLElement>('[data-testid="stage-host"]');
    const size = { width: stage?.offsetWidth ?? 0, height: stage?.offsetHeight ?? 0 };
    root.unmount();
    await pause(50);
    const pres = replyPresentation(reply.text);
    const plain = await plainOnce(pres, width, count, false);
    await pause(50);
    const withSlide = await plainOnce(pres, width, count, false, size);
    thumbnails = count;
    // The first rounds compile the code on both sides.
    if (i >= 2) {
      views.push(drawn - reply.at);
      plains.push(plain);
      plainsWithSlide.push(withSlide);
    }
  }
  return { view: median(views), plain: median(plains), withSlide: median(plainsWithSlide), thumbnails };
};

window.__sorterBench = async (runs) => {
  const views: number[] = [];
  const plains: number[] = [];
  let thumbnails = 0;
  for (let i = 0; i < runs + 2; i++) {
    presentation.reply = undefined;
    const store = newStore();
    const root = mountRoot(store);
    await settled(() => (presentation.reply ? stagesIn(document.querySelector('[data-testid="slide-view"]')) : null));
    const pres = store.getState().doc.pres as Presentation;
    lastDraw.clear();
    const start = performance.now();
    setView(store, "sorter");
    let count = 0;
    const drawn = await settled(() => {
      const list = document.querySelector<HTMLElement>('[data-testid="slide-sorter"] [role="listbox"]');
      if (!list) return null;
      // Scrolled a screen a frame down to the end, then every thumbnail drawn.
      if (list.scrollTop + list.clientHeight < list.scrollHeight - 1) {
        list.scrollTop += list.clientHeight;
        return null;
      }
      const stages = stagesIn(list);
      count = stages.length;
      return count === pres.slides.length ? stages : null;
    });
    root.unmount();
    await pause(50);
    const plain = await plainOnce(pres, sorterThumbWidth(store.getState().ui.sorterZoom), pres.slides.length, true);
    thumbnails = count;
    if (i >= 2) {
      views.push(drawn - start);
      plains.push(plain);
    }
  }
  return { view: median(views), plain: median(plains), thumbnails };
};

await document.fonts.ready;
document.body.dataset["ready"] = "1";
