// Print picture timings: renderSlidePictures of a 30-slide deck (the shapes deck's slides over and
// over, each its own slide value), then again after one slide changed, beside the 30 stages
// mounted, drawn and exported at pixel ratio 2 directly in the same page. window.__printBench()
// gives the times in milliseconds; the body is marked "data-ready" once outlines and images are in.
import type Konva from "konva";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import type { Presentation, Slide } from "../../src/model";
import { renderSlidePictures } from "../../src/print/slidePictures";
import { deckViewOf } from "../../src/render/slide/deck";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { preloadImages } from "../../src/render/slide/useImage";
import { EMU_PER_PX } from "../../src/render/text/types";
import { deckQueries, fixtureDeck, fixturePaths, mediaUrls } from "./fixtureDecks";

declare global {
  interface Window {
    __printBench?: () => Promise<{ direct: number; first: number; changed: number; slides: number }>;
  }
}

const base = fixtureDeck("shapes") as Presentation;
const slides: Slide[] = Array.from({ length: 30 }, (_, i) => {
  const slide = base.slides[i % base.slides.length] as Slide;
  return { ...slide, id: 1000 + i };
});
let pres: Presentation = { ...base, slides };
const media = mediaUrls(pres);
const paths = new ShapePathCache();
paths.setFetcher((queries) => Promise.resolve(fixturePaths(queries)));

const frame = () => new Promise<void>((done) => requestAnimationFrame(() => done()));

/** The 30 stages at once, drawn and exported, the way a page would without the print pictures. */
async function direct(of: readonly Slide[]): Promise<number> {
  const started = performance.now();
  const deck = deckViewOf(pres);
  const box = document.createElement("div");
  box.style.cssText = "position:fixed;left:-100000px;top:0";
  document.body.append(box);
  const root = createRoot(box);
  const stages: (Konva.Stage | null)[] = [];
  const width = deck.slideSize.width / EMU_PER_PX;
  const height = deck.slideSize.height / EMU_PER_PX;
  flushSync(() =>
    root.render(
      <ShapePathsContext value={paths}>
        {of.map((slide, i) => (
          <Stage key={i} width={width} height={height} listening={false} ref={(s) => void (stages[i] = s)}>
            <Layer listening={false}>
              <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={0} />
            </Layer>
          </Stage>
        ))}
      </ShapePathsContext>,
    ),
  );
  await frame();
  await frame();
  for (const stage of stages) {
    stage?.draw();
    stage?.toDataURL({ pixelRatio: 2 });
  }
  root.unmount();
  box.remove();
  return performance.now() - started;
}

async function main(): Promise<void> {
  await Promise.all([paths.ensure(deckQueries(pres)), preloadImages([...media.values()]), document.fonts.ready]);
  window.__printBench = async () => {
    // Once each way first, so that both start from laid-out text.
    await direct(pres.slides);
    pres = { ...pres, slides: pres.slides.map((s) => ({ ...s })) };
    const directMs = await direct(pres.slides);
    pres = { ...pres, slides: pres.slides.map((s) => ({ ...s })) };
    let started = performance.now();
    await renderSlidePictures({ pres, media, paths }, pres.slides);
    const first = performance.now() - started;
    pres = { ...pres, slides: pres.slides.map((s, i) => (i === 7 ? { ...s, notes: "changed" } : s)) };
    started = performance.now();
    await renderSlidePictures({ pres, media, paths }, pres.slides);
    const changed = performance.now() - started;
    return { direct: directMs, first, changed, slides: pres.slides.length };
  };
  document.body.dataset["ready"] = "1";
}

void main();
