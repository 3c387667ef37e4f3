// Timings of the Design tab's themes gallery: mounted and drawn the first time for a presentation,
// then again after an edit of a slide's shape that leaves the design as it was. Each run installs a
// fresh copy of the presentation, so that its first opening meets no memo of an earlier run.
// window.__bench(runs) gives the medians in milliseconds.
import "../../src/styles/index.css";
import Konva from "konva";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { PriskApi } from "../../src/engine/PriskApi";
import builtinThemes from "../../src/generated/themes.json";
import type { Backend } from "../../src/host/Backend";
import type { BuiltinTheme, Presentation } from "../../src/model";
import { ShapePathsContext } from "../../src/render/slide/shapePaths";
import { setLocale } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { EditorStore } from "../../src/store/EditorStore";
import { EditorProvider } from "../../src/store/useEditor";
import { ThemesGallery } from "../../src/views/design/designControls";
import masters from "../generated/text-masters.json";

const bench = window as unknown as { __bench?: (runs: number) => Promise<{ first: number; again: number; thumbnails: number }> };

const host = document.createElement("div");
document.body.append(host);
const root = createRoot(host);
// Nothing here reaches the engine: the gallery only reads the mirror.
const store = new EditorStore({ api: new PriskApi({} as Backend) });
const themes = builtinThemes as unknown as readonly BuiltinTheme[];
const design = masters["16:9"];

function freshPresentation(): Presentation {
  const copy = JSON.parse(JSON.stringify({ master: design.master, layouts: design.layouts, theme: themes[0]?.theme })) as Pick<
    Presentation,
    "master" | "layouts" | "theme"
  >;
  return {
    ...copy,
    slideSize: design.slideSize,
    media: [],
    slides: [
      {
        id: 1,
        layout: "title",
        shapes: [{ id: 2, name: "Box", kind: { kind: "auto", value: { geometry: "rect" } }, transform: { x: 0, y: 0, w: 100, h: 100 } }],
      },
    ],
  };
}

/** Mounts the gallery and draws every thumbnail's stage (or shows its kept picture); the time it took. */
function openGallery(): number {
  flushSync(() => root.render(null));
  const start = performance.now();
  flushSync(() =>
    root.render(
      <EditorProvider store={store}>
        <ShapePathsContext value={store.shapePaths}>
          <ThemesGallery variant="inline" />
        </ShapePathsContext>
      </EditorProvider>,
    ),
  );
  for (const stage of Konva.stages) stage.draw();
  const drawn = host.querySelectorAll("[data-testid=theme-thumb] :is(canvas, img)").length;
  if (drawn < themes.length) throw new Error(`${drawn} thumbnails drawn of ${themes.length}`);
  return performance.now() - start;
}

/** The slide's shape moved: a new presentation whose design fields are the same objects. */
function moveShape(): void {
  const pres = store.getState().doc.pres as Presentation;
  const slide = pres.slides[0];
  if (!slide) return;
  const shapes = slide.shapes.map((s) => ({ ...s, transform: { ...s.transform, x: s.transform.x + 12700 } }));
  store.set({ doc: { pres: { ...pres, slides: [{ ...slide, shapes }] } } });
}

const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;

async function main(): Promise<void> {
  registerCommonCatalogs();
  registerAppCatalogs();
  await Promise.all([setLocale("en", { persist: false }), document.fonts.ready]);
  bench.__bench = async (runs) => {
    const first: number[] = [];
    const again: number[] = [];
    for (let i = 0; i < runs + 3; i++) {
      store.set({ doc: { pres: freshPresentation(), themes } });
      const a = openGallery();
      // The page goes on as it would: the frames after the opening come before the edit.
      await frame();
      await frame();
      await frame();
      flushSync(() => root.render(null));
      moveShape();
      const b = openGallery();
      if (i >= 3) {
        first.push(a);
        again.push(b);
      }
    }
    flushSync(() => root.render(null));
    return { first: median(first), again: median(again), thumbnails: themes.length };
  };
  document.body.dataset["ready"] = "1";
}

main().catch((error: unknown) => {
  document.body.dataset["problem"] = String(error);
});
