// The test-only pages of the slide renderer: index.html (one fixture slide, for the page tests),
// bench.html (drawing timings, for bench/web/render.mjs), open.html (the root's opening timings,
// for bench/web/open.mjs), charts.html (the two chart painters side by side), gallery.html (the
// Insert Chart dialog's timings, for bench/web/chart-gallery.mjs), show.html (the slide show's
// timings, for bench/web/show.mjs), themes.html (the themes gallery's timings, for
// bench/web/themes-gallery.mjs), slides.html (the slide list's and the sorter's timings, for
// bench/web/slidelist.mjs and sorter.mjs), shapes.html (the Shapes menu's timings, for
// bench/web/shapes-menu.mjs) and print.html (the print pictures' timings, for bench/web/print.mjs).
// Never part of the shipped page.
import { join } from "node:path";
import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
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
        charts: join(here, "charts.html"),
        open: join(here, "open.html"),
        gallery: join(here, "gallery.html"),
        show: join(here, "show.html"),
        themes: join(here, "themes.html"),
        slides: join(here, "slides.html"),
        shapes: join(here, "shapes.html"),
        print: join(here, "print.html"),
      },
    },
  },
});
