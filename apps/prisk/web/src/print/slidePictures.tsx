// Pictures of slides for printing: each slide drawn off-screen on a stage of its own at 96 pixels
// per inch and exported as PNG at twice that. A picture is kept for as long as its slide value
// lives and is drawn again only when the deck it was drawn with is no longer the current one.
import type Konva from "konva";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import type { ShapePathCache } from "../engine/ShapePathCache";
import { slideQueries } from "../engine/shapeQuery";
import type { Presentation, Slide } from "../model";
import { patternTileUrl } from "../color/patterns";
import { deckViewOf, designShapesSlide, slideBackground, withDesign, type DeckView } from "../render/slide/deck";
import type { MediaMap } from "../render/slide/RenderContext";
import { ShapePathsContext } from "../render/slide/shapePaths";
import { SlideRenderer } from "../render/slide/SlideRenderer";
import { preloadImages } from "../render/slide/useImage";
import { EMU_PER_PX } from "../render/text/types";

export interface SlidePictureSource {
  readonly pres: Presentation;
  readonly media: MediaMap;
  readonly paths: ShapePathCache;
}

/** Draws a batch of slides of one deck, one stage each; a data URL per slide, empty where it failed. */
export type DrawSlides = (deck: DeckView, slides: readonly Slide[], source: SlidePictureSource) => Promise<string[]>;

/** At most this many stages exist at once (each a 2× canvas of the slide). */
export const stagesAtOnce = 8;

const pictures = new WeakMap<Slide, { readonly deck: DeckView; readonly url: string }>();

function frame(): Promise<void> {
  return new Promise((done) => (typeof requestAnimationFrame === "function" ? requestAnimationFrame(() => done()) : setTimeout(done, 0)));
}

/** Every picture the slides may draw from: the document's media and the pattern tiles of their backgrounds. */
function pictureUrls(deck: DeckView, slides: readonly Slide[], media: MediaMap): string[] {
  const urls = new Set(media.values());
  for (const slide of slides) {
    const fill = slideBackground(withDesign(deck, slide), slide);
    if (fill.kind === "pattern") urls.add(patternTileUrl(fill.preset, fill.fg, fill.bg, 1));
  }
  return [...urls];
}

/** The drawing of the page: stages in an off-screen container, removed whatever happens. */
export const drawStages: DrawSlides = async (deck, slides, source) => {
  const container = document.createElement("div");
  container.setAttribute("aria-hidden", "true");
  container.dataset["testid"] = "print-stages";
  Object.assign(container.style, { position: "fixed", left: "-100000px", top: "0", pointerEvents: "none" });
  document.body.append(container);
  const root = createRoot(container);
  const stages: (Konva.Stage | null)[] = [];
  const width = deck.slideSize.width / EMU_PER_PX;
  const height = deck.slideSize.height / EMU_PER_PX;
  try {
    flushSync(() =>
      root.render(
        <ShapePathsContext value={source.paths}>
          {slides.map((slide, i) => (
            <Stage key={i} width={width} height={height} listening={false} ref={(stage) => void (stages[i] = stage)}>
              <Layer listening={false}>
                <SlideRenderer deck={deck} slide={slide} media={source.media} mediaVersion={0} />
              </Layer>
            </Stage>
          ))}
        </ShapePathsContext>,
      ),
    );
    await frame();
    await frame();
    return slides.map((_, i) => {
      try {
        const stage = stages[i];
        if (!stage) return "";
        stage.draw();
        return stage.toDataURL({ pixelRatio: 2 });
      } catch {
        return "";
      }
    });
  } finally {
    root.unmount();
    container.remove();
  }
};

/**
 * The pictures of the slides, in their order: only those missing or drawn with another deck are
 * drawn, after the media are loaded, every outline they need has arrived and the fonts are ready.
 */
export async function renderSlidePictures(
  source: SlidePictureSource,
  slides: readonly Slide[],
  draw: DrawSlides = drawStages,
): Promise<string[]> {
  const deck = deckViewOf(source.pres);
  const stale = [...new Set(slides.filter((slide) => pictures.get(slide)?.deck !== deck))];
  if (stale.length > 0) {
    const outlines = source.paths.ensure(slideQueries(designShapesSlide(source.pres, stale))).catch(() => undefined);
    await Promise.all([preloadImages(pictureUrls(deck, stale, source.media)), outlines]);
    await globalThis.document?.fonts?.ready;
    for (let first = 0; first < stale.length; first += stagesAtOnce) {
      const batch = stale.slice(first, first + stagesAtOnce);
      const urls = await draw(deck, batch, source);
      batch.forEach((slide, i) => pictures.set(slide, { deck, url: urls[i] ?? "" }));
    }
  }
  return slides.map((slide) => pictures.get(slide)?.url ?? "");
}
