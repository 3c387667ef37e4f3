// One animation frame of a slide whose 60 shapes all animate at once (fade, fly-in, spin), computed
// and drawn on the canvas in Chromium, median of 120 frames, beside drawing the same layer
// unchanged in the same page. Goal: at most 2 × the unchanged layer and under 8 ms.
//
//   node bench/web/anim.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

await onBenchPage("test/show/vite.config.ts", async (page) => {
  const { frame, baseline, shapes } = await page.evaluate(
    (n) => window.__animBench(n),
    runs(120),
  );
  const ratio = frame / baseline;
  console.log(
    `one frame of ${shapes} animating shapes: ${frame.toFixed(2)} ms (median of 120)`,
  );
  console.log(`the same layer drawn unchanged: ${baseline.toFixed(2)} ms`);
  console.log(
    `ratio ${ratio.toFixed(2)} (goal at most 2) · ${frame < 8 ? "under" : "over"} 8 ms`,
  );
});
