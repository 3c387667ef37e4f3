// The slide sorter opened on a generated deck of 300 slides in the editor's root in Chromium, on
// the real engine, and scrolled a screen a frame to its end until every thumbnail is drawn, median
// of 5, beside 300 thumbnails of the same size drawn in a plain grid in the same page. Goal: at
// most 1.3 ×.
//
//   node bench/web/sorter.mjs      (scripts/bench runs it; PRISK_CHROMIUM names the browser,
//                                   PRISK_DISPATCH_STDIO the engine relay)
import { onBenchPage, runs } from "./benchPage.mjs";
import { bridge, generateDeck, startEngine } from "./benchEngine.mjs";

const engine = startEngine();
try {
  await generateDeck(engine, 300);
  await onBenchPage(
    "test/canvas/vite.config.ts",
    async (page) => {
      const { view, plain, thumbnails } = await page.evaluate(
        (n) => window.__sorterBench(n),
        runs(5),
      );
      console.log(
        `the sorter on 300 slides scrolled to its end, all ${thumbnails} thumbnails drawn: ${view.toFixed(1)} ms (median of 5)`,
      );
      console.log(
        `300 thumbnails of the same size in a plain grid: ${plain.toFixed(1)} ms`,
      );
      console.log(`ratio ${(view / plain).toFixed(2)} (goal at most 1.3)`);
    },
    {
      page: "slides.html",
      prepare: async (page) => {
        await page.addInitScript({ path: bridge });
        await page.exposeFunction("__fakeDispatch", (text) =>
          engine.dispatch(text),
        );
      },
    },
  );
} finally {
  engine.close();
}
