/// <reference types="vitest/config" />
import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

// The problem-report build settings (README): https addresses only, the issue list with the relay.
function reportSettings(): void {
  const relay = process.env["REPORT_RELAY_URL"]?.trim() ?? "";
  const issues = process.env["REPORT_ISSUES_URL"]?.trim() ?? "";
  for (const [name, value] of [
    ["REPORT_RELAY_URL", relay],
    ["REPORT_ISSUES_URL", issues],
  ]) {
    if (value && !value.startsWith("https://")) throw new Error(`${name} must be an https:// address, not ${value}`);
  }
  if (relay && !issues) throw new Error("REPORT_ISSUES_URL names the public issue list that REPORT_RELAY_URL posts to: set both");
}
reportSettings();

// The shell serves the built page under its own scheme with `script-src 'self'`, so the build
// emits no inline script: the module-preload helper stays off and the page links only files.
export default defineConfig({
  // Absolute asset paths: the shell answers any unknown path with the page, so a reload of an
  // in-page address must still find the scripts at the root.
  base: "/",
  envPrefix: ["VITE_", "REPORT_"],
  plugins: [react(), tailwindcss()],
  build: {
    outDir: process.env.PRISK_WEB_OUT ?? "dist",
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    target: "es2023",
    assetsInlineLimit: 0,
    // React's DOM renderer and the canvas scene graph make the canvas bundle about 550 kB; the main
    // bundle, which holds the English and German catalogs, is about 1,250 kB.
    chunkSizeWarningLimit: 1400,
    // The canvas bundle: React with its scheduler and the canvas scene graph with its React binding,
    // one chunk that the page preloads beside its main bundle.
    rolldownOptions: {
      output: {
        // A language module is named by its family and id ("locale-app-sv-…js"), apart from any
        // other chunk whose name happens to be two letters.
        chunkFileNames: (chunk) => {
          const locale = /[\\/]locales[\\/](common|app|warnings)[\\/]([a-z]{2})\.json$/.exec(chunk.facadeModuleId ?? "");
          return locale ? `assets/locale-${locale[1]}-${locale[2]}-[hash].js` : "assets/[name]-[hash].js";
        },
        codeSplitting: {
          groups: [
            { name: "canvas", test: /node_modules[\\/](react|react-dom|scheduler|konva|react-konva|react-reconciler|its-fine)[\\/]/ },
          ],
        },
      },
    },
  },
  test: {
    environment: "happy-dom",
    include: ["src/**/*.test.{ts,tsx}", "test/fake-shell/**/*.test.ts", "test/locales/**/*.test.ts", "test/lint/**/*.test.ts"],
    restoreMocks: true,
    unstubGlobals: true,
    // A guard against a case that hangs, not a measure of speed: the cases that render a whole tab
    // or run the real engine take several seconds on a machine that builds beside them.
    testTimeout: 20_000,
  },
});
