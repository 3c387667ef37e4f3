// The test-only pages of the editor stage: index.html is the editor's root with its store in reach
// of the page tests (for what the page offers no control of yet, such as master view); bench.html
// times pointer moves of a shape drag (for bench/web/stage.mjs); typing.html times keys typed into
// a shape (for bench/web/typing.mjs); table.html times a cell selection dragged across a table
// (for bench/web/table-edit.mjs). Never part of the shipped page.
import { join } from "node:path";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { defineConfig } from "vite";

const here = import.meta.dirname;

export default defineConfig({
  root: here,
  base: "/",
  logLevel: "warn",
  plugins: [react(), tailwindcss()],
  build: {
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    target: "es2023",
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 2000,
    rolldownOptions: {
      input: {
        index: join(here, "index.html"),
        bench: join(here, "bench.html"),
        typing: join(here, "typing.html"),
        table: join(here, "table.html"),
      },
    },
  },
});
