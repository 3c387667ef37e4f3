// Timings of the Shapes menu with every icon's outline already in the cache: the library mounted
// and laid out with every icon drawn, beside the same outlines drawn as plain paths on one canvas
// in a grid of 20-pixel cells. window.__bench(runs) gives the medians in milliseconds.
import "../../src/styles/index.css";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { PriskApi } from "../../src/engine/PriskApi";
import { shapeKey } from "../../src/engine/shapeQuery";
import { pathData } from "../../src/geometry/outline";
import type { Backend } from "../../src/host/Backend";
import { setLocale } from "../../src/services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../../src/services/i18n/pageCatalogs";
import { EditorStore } from "../../src/store/EditorStore";
import { EditorProvider } from "../../src/store/useEditor";
import { iconQuery, librarySections, sectionQueries } from "../../src/views/tabs/shapes/library";
import { ShapesMenu } from "../../src/views/tabs/shapes/ShapeLibrary";
import { sketches } from "../../src/views/tabs/shapes/ShapeToolIcon";
import { fixturePaths } from "./fixtureDecks";

const bench = window as unknown as { __bench?: (runs: number) => { menu: number; canvas: number; icons: number } };

const host = document.createElement("div");
document.body.append(host);
const root = createRoot(host);
// Nothing here reaches the engine: every outline is in the cache before the menu opens.
const store = new EditorStore({ api: new PriskApi({} as Backend) });
const tools = librarySections([], false).flatMap((s) => s.tools);
const queries = sectionQueries(librarySections([], false));
store.shapePaths.load(fixturePaths(queries).map((answer, i) => [shapeKey(queries[i] as (typeof queries)[number]), answer]));

/** Mounts the menu, lays it out and checks that every icon is drawn; the time it took. */
function openMenu(): number {
  flushSync(() => root.render(null));
  const start = performance.now();
  flushSync(() =>
    root.render(
      <EditorProvider store={store}>
        <ShapesMenu close={() => {}} />
      </EditorProvider>,
    ),
  );
  const mid = performance.now();
  void host.offsetHeight;
  const elapsed = performance.now() - start;
  (window as unknown as { __split: number[] }).__split = [...((window as unknown as { __split?: number[] }).__split ?? []), mid - start];
  const icons = host.querySelectorAll("[data-shape-icon]").length;
  if (icons !== tools.length || host.querySelector("[data-waiting]")) throw new Error(`${icons} icons of ${tools.length} drawn`);
  return elapsed;
}

const canvas = document.createElement("canvas");
canvas.width = 200;
canvas.height = 400;
document.body.append(canvas);

/** The same outlines and sketches as paths on one canvas, ten to a row. */
function drawCanvas(): number {
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error("no 2-D canvas");
  const start = performance.now();
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.lineWidth = 1.2;
  ctx.lineJoin = "round";
  tools.forEach((tool, i) => {
    ctx.save();
    ctx.translate((i % 10) * 20, Math.floor(i / 10) * 20);
    const query = iconQuery(tool);
    const entry = query ? store.shapePaths.peek(query) : undefined;
    if (entry && typeof entry === "object") {
      ctx.translate(1, 1);
      for (const sub of entry.paths) {
        const path = new Path2D(pathData(sub.commands));
        if (sub.fill) {
          ctx.globalAlpha = 0.12;
          ctx.fill(path);
          ctx.globalAlpha = 1;
        }
        if (sub.stroke) ctx.stroke(path);
      }
    } else ctx.stroke(new Path2D(sketches[tool] ?? ""));
    ctx.restore();
  });
  void ctx.getImageData(0, 0, 1, 1);
  return performance.now() - start;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? 0;

async function main(): Promise<void> {
  registerCommonCatalogs();
  registerAppCatalogs();
  await Promise.all([setLocale("en", { persist: false }), document.fonts.ready]);
  bench.__bench = (runs) => {
    const menu: number[] = [];
    const plain: number[] = [];
    for (let i = 0; i < runs + 3; i++) {
      const a = openMenu();
      const b = drawCanvas();
      if (i >= 3) {
        menu.push(a);
        plain.push(b);
      }
    }
    flushSync(() => root.render(null));
    console.log("render", median((window as unknown as { __split: number[] }).__split));
    return { menu: median(menu), canvas: median(plain), icons: tools.length };
  };
  document.body.dataset["ready"] = "1";
}

main().catch((error: unknown) => {
  document.body.dataset["problem"] = String(error);
});
