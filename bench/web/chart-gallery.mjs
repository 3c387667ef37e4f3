// Opening the Insert Chart dialog in Chromium, as the Insert tab's button does, until its preset
// thumbnails and its preview are in the page and laid out, median of 30, beside the SVG texts of
// the same charts written with chartSceneSvg in the same page. Goal: at most 1.5 ×. The dialog
// writes its pictures once and reuses them, and stays in the page, hidden, between its openings.
//
//   node bench/web/chart-gallery.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage(
  "test/canvas/vite.config.ts",
  async (page) => {
    const { dialog, baseline, thumbnails } = await page.evaluate(
      (n) => window.__bench(n),
      runs(30),
    );
    console.log(
      `Insert Chart dialog opened, ${thumbnails} thumbnails and the preview drawn: ${dialog.toFixed(2)} ms (median of 30)`,
    );
    console.log(
      `the same ${thumbnails + 1} charts as SVG texts: ${baseline.toFixed(2)} ms`,
    );
    console.log(`ratio ${(dialog / baseline).toFixed(2)} (goal at most 1.5)`);
  },
  { page: "gallery.html" },
);
