// The print pictures in Chromium: renderSlidePictures of a 30-slide deck, then again after one
// slide changed, beside mounting, drawing and exporting the 30 stages directly in the same page.
// Goals: the first run at most 1.3 × the direct cost, the run after one change at most 1/10 of
// the first.
//
//   node bench/web/print.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage } from "./benchPage.mjs";

await onBenchPage(
  "test/canvas/vite.config.ts",
  async (page) => {
    const { direct, first, changed, slides } = await page.evaluate(() =>
      window.__printBench(),
    );
    console.log(
      `${slides} stages mounted, drawn and exported at ratio 2 directly: ${direct.toFixed(0)} ms`,
    );
    console.log(
      `renderSlidePictures of the ${slides} slides: ${first.toFixed(0)} ms, ratio ${(first / direct).toFixed(2)} (goal at most 1.3)`,
    );
    console.log(
      `again after one slide changed: ${changed.toFixed(0)} ms, ${(changed / first).toFixed(3)} of the first (goal at most 0.1)`,
    );
  },
  { page: "print.html" },
);
