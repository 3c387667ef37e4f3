// Drawing one slide of 60 shapes (text shapes, a table, pictures, a group, connectors) from
// scratch in Chromium, median of 30, beside 60 plain Konva rectangles with a text node each in
// the same page. Goal: at most 3 × the plain nodes and under 16 ms.
//
//   node bench/web/render.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage("test/canvas/vite.config.ts", async (page) => {
  const { slide, warm, baseline, shapes } = await page.evaluate(
    (n) => window.__bench(n),
    runs(30),
  );
  const ratio = slide / baseline;
  console.log(
    `slide of ${shapes} shapes from scratch: ${slide.toFixed(2)} ms (median of 30)`,
  );
  console.log(
    `the same with its text and table layouts reused: ${warm.toFixed(2)} ms`,
  );
  console.log(
    `${shapes} plain rectangles with a text node each: ${baseline.toFixed(2)} ms`,
  );
  console.log(
    `ratio ${ratio.toFixed(2)} (goal at most 3) · ${slide < 16 ? "under" : "over"} 16 ms`,
  );
});
