// Opening the Shapes menu in Chromium with every icon's outline already cached, until every icon
// is drawn and laid out, beside drawing the same outlines as plain paths on one canvas in the same
// page, median of 30 openings. Goal: the menu at most 2 × the plain paths.
//
//   node bench/web/shapes-menu.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage(
  "test/canvas/vite.config.ts",
  async (page) => {
    const { menu, canvas, icons } = await page.evaluate(
      (n) => window.__bench(n),
      runs(30),
    );
    console.log(
      `shapes menu, ${icons} icons, opened and drawn: ${menu.toFixed(2)} ms (median of 30)`,
    );
    console.log(
      `the same outlines as paths on one canvas: ${canvas.toFixed(2)} ms`,
    );
    console.log(`ratio ${(menu / canvas).toFixed(2)} (goal at most 2)`);
  },
  { page: "shapes.html" },
);
