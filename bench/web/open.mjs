// Opening a generated deck of 200 slides in the editor's root in Chromium, on the real engine: from
// the reply that installs the presentation to the ribbon shown and the current slide drawn, median
// of 10, beside that slide drawn alone with the slide renderer from the same reply in the same
// page. Goal: at most 1.5 ×, so that the root does no work per slide when a deck opens.
//
//   node bench/web/open.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser,
//                                   PRISK_DISPATCH_STDIO the engine relay)
import { onBenchPage, runs } from "./benchPage.mjs";
import { bridge, generateDeck, startEngine } from "./benchEngine.mjs";

const engine = startEngine();
try {
  await generateDeck(engine, 200);
  await onBenchPage(
    "test/canvas/vite.config.ts",
    async (page) => {
      const { open, alone, slides, shapes } = await page.evaluate(
        (n) => window.__openBench(n),
        runs(10),
      );
      console.log(
        `opening a deck of ${slides} slides in the root, to its first slide (${shapes} shapes) drawn: ${open.toFixed(1)} ms (median of 10)`,
      );
      console.log(
        `that slide alone from the same reply: ${alone.toFixed(1)} ms`,
      );
      console.log(`ratio ${(open / alone).toFixed(2)} (goal at most 1.5)`);
    },
    {
      page: "open.html",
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
