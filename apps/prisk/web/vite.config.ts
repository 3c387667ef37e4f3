/// <reference types="vitest/config" />
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

// The shell serves the built page under its own scheme with `script-src 'self'`, so the build
// emits no inline script: the module-preload helper stays off and the page links only files.
export default defineConfig({
  // Absolute asset paths: the shell answers any unknown path with the page, so a reload of an
  // in-page address must still find the scripts at the root.
  base: "/",
  plugins: [react(), tailwindcss()],
  build: {
    outDir: process.env.PRISK_WEB_OUT ?? "dist",
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    target: "es2023",
    assetsInlineLimit: 0,
  },
  test: {
    environment: "happy-dom",
    include: ["src/**/*.test.{ts,tsx}", "test/fake-shell/**/*.test.ts"],
    restoreMocks: true,
    unstubGlobals: true,
  },
});
