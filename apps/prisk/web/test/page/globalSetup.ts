// Page tests run against the built page: the one named by PRISK_WEB_DIST (the CMake target's
// output), or a build made here into a temporary folder.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { build } from "vite";
import type { TestProject } from "vitest/node";

declare module "vitest" {
  export interface ProvidedContext {
    webDist: string;
  }
}

export default async function setup(project: TestProject): Promise<() => Promise<void>> {
  const given = process.env["PRISK_WEB_DIST"];
  const dist = given ?? (await mkdtemp(join(tmpdir(), "prisk-web-")));
  if (given === undefined) {
    await build({ root: join(import.meta.dirname, "../.."), logLevel: "warn", build: { outDir: dist, emptyOutDir: true } });
  }
  project.provide("webDist", dist);
  return async () => {
    if (given === undefined) await rm(dist, { recursive: true, force: true });
  };
}
