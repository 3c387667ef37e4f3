// Opening the Design tab's themes gallery in Chromium a second time after an edit of a shape on
// the slide (the design unchanged), beside its first opening for the same presentation in the same
// page, median of 20 fresh presentations. Goal: the second opening at most 1/5 of the first: the
// thumbnails' decks and slides are kept per design, so that nothing of them is built again.
//
//   node bench/web/themes-gallery.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage(
  "test/canvas/vite.config.ts",
  async (page) => {
    const { first, again, thumbnails } = await page.evaluate(
      (n) => window.__bench(n),
      runs(20),
    );
    console.log(
      `themes gallery, ${thumbnails} thumbnails, opened the first time: ${first.toFixed(2)} ms (median of 20)`,
    );
    console.log(`opened again after a shape edit: ${again.toFixed(2)} ms`);
    console.log(`ratio ${(again / first).toFixed(2)} (goal at most 0.2)`);
  },
  { page: "themes.html" },
);
