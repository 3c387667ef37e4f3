// The test-only page of the assistant's transport (index.html): the provider client and the
// session as the page runs them, for the page tests. Never part of the shipped page.
import { defineConfig } from "vite";

export default defineConfig({
  root: import.meta.dirname,
  base: "/",
  logLevel: "warn",
  build: { emptyOutDir: true, modulePreload: { polyfill: false }, target: "es2023", assetsInlineLimit: 0 },
});
