// Pointer moves of a shape dragged across a slide of 200 shapes and 10 shown guides with shape
// snapping on, in Chromium, median of 3 × 120 moves, beside the same drag with Alt held (no
// snapping) in the same page. A move is timed from its event to the page done with it (the node
// placed, the snap lines and the stage's attributes updated); the same with the layer drawn is
// shown beside. Goal: at most 1.5 × the drag without snapping and under 4 ms.
//
//   node bench/web/stage.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage("test/stage/vite.config.ts", async (page) => {
  const r = await page.evaluate((n) => window.__stageBench(n), runs(120));
  const ratio = r.snapping / r.baseline;
  console.log(
    `one move of a drag over ${r.shapes} shapes and ${r.guides} guides, snapping: ${r.snapping.toFixed(2)} ms (median of 360; snap lines shown on ${r.snapped} of the 720 timed moves with snapping)`,
  );
  console.log(
    `the same drag with Alt held, no snapping: ${r.baseline.toFixed(2)} ms`,
  );
  console.log(
    `with the layer drawn: ${r.snappingDrawn.toFixed(2)} ms snapping, ${r.baselineDrawn.toFixed(2)} ms without`,
  );
  console.log(
    `ratio ${ratio.toFixed(2)} (goal at most 1.5) · ${r.snapping < 4 ? "under" : "over"} 4 ms`,
  );
});
