// Pointer moves of a cell selection dragged across a 30 × 10 table with text in every cell on the
// editor stage, in Chromium, median of 3 × 120 moves, beside the same drag over an empty slide (a
// marquee) in the same page. A move is timed from its event to the page done with it (the new
// selection rendered and laid out). Goal: at most 2 × the empty slide and under 8 ms.
//
//   node bench/web/table-edit.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage(
  "test/stage/vite.config.ts",
  async (page) => {
    const r = await page.evaluate((n) => window.__tableBench(n), runs(120));
    const ratio = r.table / r.empty;
    console.log(
      `one move of a cell selection dragged across a ${r.rows} × ${r.cols} table: ${r.table.toFixed(2)} ms (median of 360; ${r.selections} selections made)`,
    );
    console.log(`the same drag over an empty slide: ${r.empty.toFixed(2)} ms`);
    console.log(
      `ratio ${ratio.toFixed(2)} (goal at most 2) · ${r.table < 8 ? "under" : "over"} 8 ms`,
    );
  },
  { page: "table.html" },
);
