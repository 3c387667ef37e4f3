// Drawing timings of the slide renderer: one slide of 60 shapes (text shapes, a table, pictures, a
// group, connectors) drawn from scratch, new shape values each time so that no layout is reused,
// beside 60 plain rectangles with a text node each in the same page. window.__bench(runs) gives
// the medians in milliseconds; the body is marked "data-ready" once outlines and images are in.
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { Layer, Rect, Stage, Text } from "react-konva";
import type Konva from "konva";
import type { Presentation, Shape, Slide } from "../../src/model";
import { deckViewOf } from "../../src/render/slide/deck";
import { SlideRenderer } from "../../src/render/slide/SlideRenderer";
import { preloadImages } from "../../src/render/slide/useImage";
import { ShapePathCache } from "../../src/engine/ShapePathCache";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { deckQueries, fixtureDeck, fixturePaths, mediaUrls } from "./fixtureDecks";

declare global {
  interface Window {
    __bench?: (runs: number) => { slide: number; warm: number; baseline: number; shapes: number };
  }
}

const shapesDeck = fixtureDeck("shapes") as Presentation;
const picturesDeck = fixtureDeck("pictures") as Presentation;

const emu = 9525;
const moved = (shape: Shape, dx: number, dy: number, id: number): Shape => ({
  ...shape,
  id,
  transform: { ...shape.transform, x: shape.transform.x + dx * emu, y: shape.transform.y + dy * emu },
});
const visible = (slide: Slide | undefined) => (slide?.shapes ?? []).filter((s) => !s.hidden);
const texts = visible(shapesDeck.slides[1]).filter((s) => s.kind.kind === "auto" && s.kind.value.text);
const others = [
  ...visible(shapesDeck.slides[1]).filter((s) => s.kind.kind !== "auto"),
  ...visible(shapesDeck.slides[2]),
  ...visible(shapesDeck.slides[3]),
  ...visible(shapesDeck.slides[4]),
  ...visible(picturesDeck.slides[0]).slice(0, 3),
];
const shapes: Shape[] = others.map((s, i) => moved(s, 0, 0, 1000 + i));
for (let i = 0; shapes.length < 60; i++)
  shapes.push(moved(texts[i % texts.length] as Shape, (i % 5) * 20, Math.floor(i / 5) * 12, 2000 + i));
const slide: Slide = { id: 1, layout: "blank", shapes };
const deck = deckViewOf({ ...shapesDeck, slides: [slide] });
const media = mediaUrls(picturesDeck);
const width = deck.slideSize.width / emu;
const height = deck.slideSize.height / emu;

// One stage for every run: a run mounts its nodes into the emptied layer and draws it, so that
// both sides time their nodes and the drawing, not the making of a stage and its canvas.
const host = document.createElement("div");
document.body.append(host);
const root = createRoot(host);
let stage: Konva.Stage | null = null;
const shapePathCache = new ShapePathCache();

function timed(content: React.ReactNode): number {
  const show = (nodes: React.ReactNode) =>
    flushSync(() =>
      root.render(
        <ShapePathsContext value={shapePathCache}>
          <Stage width={width} height={height} ref={(s) => void (stage = s)}>
            <Layer>{nodes}</Layer>
          </Stage>
        </ShapePathsContext>,
      ),
    );
  show(null);
  (stage as Konva.Stage | null)?.draw();
  const start = performance.now();
  show(content);
  (stage as Konva.Stage | null)?.draw();
  return performance.now() - start;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;

function drawSlide(warm = false): number {
  const fresh = warm ? slide : structuredClone(slide);
  return timed(<SlideRenderer deck={deck} slide={fresh} media={media} mediaVersion={0} />);
}

function drawBaseline(): number {
  return timed(
    <>
      {shapes.map((_, i) => (
        <Rect key={`r${i}`} x={(i % 10) * 120} y={Math.floor(i / 10) * 110} width={100} height={80} fill="#4472C4" stroke="#2F528F" />
      ))}
      {shapes.map((s, i) => (
        <Text key={`t${i}`} x={(i % 10) * 120 + 8} y={Math.floor(i / 10) * 110 + 30} text={s.name} fontSize={18} fill="#FFFFFF" />
      ))}
    </>,
  );
}

async function main(): Promise<void> {
  shapePathCache.setFetcher(async (queries) => fixturePaths(queries));
  await Promise.all([
    shapePathCache.ensure(deckQueries({ ...shapesDeck, slides: [slide] })),
    preloadImages([...media.values()]),
    document.fonts.ready,
  ]);
  window.__bench = (runs) => {
    for (let i = 0; i < 5; i++) {
      drawSlide();
      drawBaseline();
    }
    const slideTimes: number[] = [];
    const warmTimes: number[] = [];
    const baseTimes: number[] = [];
    for (let i = 0; i < runs; i++) {
      slideTimes.push(drawSlide());
      warmTimes.push(drawSlide(true));
      baseTimes.push(drawBaseline());
    }
    return { slide: median(slideTimes), warm: median(warmTimes), baseline: median(baseTimes), shapes: shapes.length };
  };
  document.body.dataset["ready"] = "1";
}

void main().catch((error: unknown) => {
  console.error(error);
  document.body.dataset["problem"] = String(error);
});
