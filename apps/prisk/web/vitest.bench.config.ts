import { defineConfig } from "vitest/config";

// Benchmarks of the page's code live in the project's bench/web folder; scripts/bench runs them.
export default defineConfig({
  root: "../../..",
  test: {
    include: [],
    benchmark: { include: ["bench/web/**/*.bench.ts"] },
  },
});
