import { defineConfig } from "vitest/config";

// Page tests drive Debian's Chromium over the built page; they build it once before the run.
export default defineConfig({
  test: {
    environment: "node",
    include: ["test/page/**/*.test.ts"],
    globalSetup: ["test/page/globalSetup.ts"],
    testTimeout: 30_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
