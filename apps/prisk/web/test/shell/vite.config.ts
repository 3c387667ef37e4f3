// The test-only page of the ribbon shell (ribbon, compact shell, backstage, long press), built with the
// page's own stylesheet so that positions and sizes are the real ones. Never part of the shipped page.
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
    rolldownOptions: { input: { index: join(here, "index.html") } },
  },
});
