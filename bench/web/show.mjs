// The slide show in the editor's root in Chromium: from a "next" key to the next slide of 60
// shapes drawn, median of 30, beside that slide drawn once with the slide renderer on a stage of
// the show's size in the same page. Goal: at most 1.5 ×, so that the show and the editor under it
// add little to drawing the slide.
//
//   node bench/web/show.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { onBenchPage, runs } from "./benchPage.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const bridge = join(here, "../../apps/prisk/web/test/fake-shell/bridge.js");

await onBenchPage(
  "test/canvas/vite.config.ts",
  async (page) => {
    const { next, alone, shapes, width, height } = await page.evaluate(
      (n) => window.__showBench(n),
      runs(30),
    );
    console.log(
      `"next" in the show to the next slide (${shapes} shapes, ${width} × ${height}) drawn: ${next.toFixed(1)} ms (median of 30)`,
    );
    console.log(`that slide drawn once alone: ${alone.toFixed(1)} ms`);
    console.log(`ratio ${(next / alone).toFixed(2)} (goal at most 1.5)`);
  },
  {
    page: "show.html",
    prepare: (page) => page.addInitScript({ path: bridge }),
  },
);
