// The normal view of a generated deck of 200 slides in the editor's root in Chromium, on the real
// engine: from the reply that installs the presentation until the slide list's thumbnails in view
// and the current slide are drawn, median of 10, beside those same thumbnails drawn in a plain
// column in the same page. Goal: at most 1.3 ×, so that a long deck opens at the cost of what is seen.
//
//   node bench/web/slidelist.mjs   (scripts/bench runs it; PRISK_CHROMIUM names the browser,
//                                   PRISK_DISPATCH_STDIO the engine relay)
import { onBenchPage, runs } from "./benchPage.mjs";
import { bridge, generateDeck, startEngine } from "./benchEngine.mjs";

const engine = startEngine();
try {
  await generateDeck(engine, 200);
  await onBenchPage(
    "test/canvas/vite.config.ts",
    async (page) => {
      const { view, plain, withSlide, thumbnails } = await page.evaluate(
        (n) => window.__slideListBench(n),
        runs(10),
      );
      console.log(
        `the normal view of 200 slides until its ${thumbnails} thumbnails in view and the current slide are drawn: ${view.toFixed(1)} ms (median of 10)`,
      );
      console.log(
        `those ${thumbnails} thumbnails in a plain column: ${plain.toFixed(1)} ms`,
      );
      console.log(
        `the same with the current slide drawn beside at the editor's size: ${withSlide.toFixed(1)} ms`,
      );
      console.log(
        `ratio ${(view / plain).toFixed(2)} (goal at most 1.3) · ${(view / withSlide).toFixed(2)} beside the thumbnails and the current slide`,
      );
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
