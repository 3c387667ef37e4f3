// Keys typed into a shape of 50 paragraphs on the editor stage, in Chromium, median of 3 × 100
// keys, beside the same keys typed into a plain editable element holding the same text in the same
// page. A key is timed from its key-down to its text in the page and laid out again. Goal: at most
// 3 × the plain element and under 8 ms.
//
//   node bench/web/typing.mjs        (scripts/bench runs it; PRISK_CHROMIUM names the browser)
import { onBenchPage, runs } from "./benchPage.mjs";

const keys = "the quick brown fox jumps over the lazy dog "
  .repeat(3)
  .slice(0, runs(100));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? 0;
};

await onBenchPage(
  "test/stage/vite.config.ts",
  async (page) => {
    const typed = async (which) => {
      await page.evaluate((w) => window.__typingTarget(w), which);
      await page.evaluate(() => window.__typingTimes());
      for (const key of keys)
        await page.keyboard.press(key === " " ? "Space" : key);
      return page.evaluate(() => window.__typingTimes());
    };
    // A warm-up round of each, then three timed rounds taken in turn.
    await typed("shape");
    await typed("plain");
    const shape = [];
    const plain = [];
    for (let round = 0; round < runs(3); round++) {
      shape.push(...(await typed("shape")));
      plain.push(...(await typed("plain")));
    }
    const overlay = median(shape);
    const baseline = median(plain);
    console.log(
      `one key typed into a shape of 50 paragraphs: ${overlay.toFixed(2)} ms (median of ${shape.length})`,
    );
    console.log(
      `the same keys into a plain editable element of the same text: ${baseline.toFixed(2)} ms`,
    );
    console.log(
      `ratio ${(overlay / baseline).toFixed(2)} (goal at most 3) · ${overlay < 8 ? "under" : "over"} 8 ms`,
    );
  },
  { page: "typing.html" },
);
