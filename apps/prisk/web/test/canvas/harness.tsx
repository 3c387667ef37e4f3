// A test page that draws one slide of a fixture deck through SlideRenderer at a given width:
// ?deck=<name>&slide=<1-based number>&width=<pixels>; &thumbnail=1 draws it as a SlideThumbnail
// of that width; &picture=1 draws it as the print pictures do, into the image #picture. It waits for
// outlines and images, then marks
// the body "data-ready"; "data-problem" holds what went wrong. The stage is window.__stage.
import Konva from "konva";
import { createRoot } from "react-dom/client";
import { Layer, Stage } from "react-konva";
import { patternTileUrl } from "../../src/color/patterns";
import { deckViewOf, slideBackground, withDesign } from "../../src/render/slide/deck";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { SlideThumbnail } from "../../src/render/slide/SlideThumbnail";
import { preloadImages } from "../../src/render/slide/useImage";
import { EMU_PER_PX } from "../../src/render/text/types";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { renderSlidePictures } from "../../src/print/slidePictures";
import { startLocale } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { deckQueries, fixtureDeck, fixturePaths, mediaUrls } from "./fixtureDecks";

declare global {
  interface Window {
    __stage?: Konva.Stage;
  }
}

function fail(problem: string): void {
  console.error(problem);
  document.body.dataset["problem"] = problem;
}

async function main(): Promise<void> {
  const params = new URLSearchParams(location.search);
  const pres = fixtureDeck(params.get("deck") ?? "");
  const slide = pres?.slides[Number(params.get("slide") ?? "1") - 1];
  if (!pres || !slide) return fail(`no such deck or slide: ${location.search}`);
  const width = Number(params.get("width") ?? "960");
  const shapePathCache = new ShapePathCache();
  shapePathCache.setFetcher(async (queries) => {
    try {
      return fixturePaths(queries);
    } catch (error) {
      fail(String(error));
      throw error;
    }
  });
  // Texts the slides draw themselves (chart labels) come in English.
  registerCommonCatalogs();
  registerAppCatalogs();
  await startLocale("en");
  const deck = deckViewOf(pres);
  const media = mediaUrls(pres);
  const background = slideBackground(withDesign(deck, slide), slide);
  const urls = [...media.values()];
  if (background.kind === "pattern") urls.push(patternTileUrl(background.preset, background.fg, background.bg, 1));
  await Promise.all([shapePathCache.ensure(deckQueries(pres, [slide])), preloadImages(urls), document.fonts.ready]);
  const scale = width / (deck.slideSize.width / EMU_PER_PX);
  const height = Math.round((deck.slideSize.height / EMU_PER_PX) * scale);
  const root = document.getElementById("stage");
  if (!root) return fail("no stage element");
  if (params.get("picture") === "1") {
    const [url = ""] = await renderSlidePictures({ pres, media, paths: shapePathCache }, [slide]);
    const img = document.createElement("img");
    img.id = "picture";
    img.src = url;
    await img.decode();
    root.append(img);
    document.body.dataset["ready"] = "1";
    return;
  }
  const thumbnail = params.get("thumbnail") === "1";
  createRoot(root).render(
    <ShapePathsContext value={shapePathCache}>
      {thumbnail ? (
        <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={0} width={width} />
      ) : (
        <Stage width={width} height={height} ref={(stage) => void (stage && (window.__stage = stage))}>
          <Layer scaleX={scale} scaleY={scale}>
            <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={0} prompts={params.get("prompts") === "1"} interactive />
          </Layer>
        </Stage>
      )}
    </ShapePathsContext>,
  );
  // Two frames: React commits, then Konva draws its batched layer.
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  if (thumbnail) window.__stage = Konva.stages[0];
  window.__stage?.draw();
  document.body.dataset["ready"] = "1";
}

void main().catch((error: unknown) => fail(String(error)));
