// The test-only page of show playback: index.html plays the slides of a fixture deck with a
// driven clock (for the page tests); bench.html times animation frames (for bench/web/anim.mjs).
// Never part of the shipped page.
import { join } from "node:path";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

const here = import.meta.dirname;

export default defineConfig({
  root: here,
  base: "/",
  logLevel: "warn",
  plugins: [react()],
  build: {
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    target: "es2023",
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 2000,
    rolldownOptions: { input: { index: join(here, "index.html"), bench: join(here, "bench.html") } },
  },
});
