// What a file of page tests starts once: Chromium and the page it serves, the built page or a
// harness page built from its own configuration. Each helper registers the hooks that start them
// before the file's (or the describe's) first case and end them after its last.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, BrowserContextOptions } from "playwright-core";
import { build } from "vite";
import { afterAll, beforeAll, inject } from "vitest";
import { launchChromium } from "../../fake-shell/chromium";
import { servePage, type PageServer } from "../../fake-shell/server";

const web = join(import.meta.dirname, "../../..");

/** The harness pages, by the folder of test/ whose vite.config.ts builds them. */
export type HarnessName = "assistant" | "canvas" | "chrome" | "shell" | "show" | "stage";

/** A harness page built into a temporary folder; `remove` deletes the folder. */
export async function buildHarness(name: HarnessName): Promise<{ readonly dist: string; remove(): void }> {
  const dist = mkdtempSync(join(tmpdir(), `prisk-${name}-`));
  await build({ configFile: join(web, "test", name, "vite.config.ts"), build: { outDir: dist } });
  return { dist, remove: () => rmSync(dist, { recursive: true, force: true }) };
}

/** Chromium and the server of one page, started for the file's cases. */
export interface PageSuite {
  readonly browser: Browser;
  readonly server: PageServer;
}

/** Something started in beforeAll: reading it earlier is a fault of the test file. */
function late<T>(what: string): { value: T | undefined; get(): T } {
  const slot = {
    value: undefined as T | undefined,
    get(): T {
      if (slot.value === undefined) throw new Error(`${what} is read before the file's beforeAll started it`);
      return slot.value;
    },
  };
  return slot;
}

/** The server of a harness page alone, for a describe whose file has its browser already. */
export function harnessServer(name: HarnessName): { readonly server: PageServer } {
  const server = late<PageServer>(`the ${name} harness`);
  let built: { remove(): void } | undefined;
  beforeAll(async () => {
    const harness = (built = await buildHarness(name));
    server.value = await servePage(harness.dist);
  });
  afterAll(async () => {
    await server.value?.close();
    built?.remove();
  });
  return {
    get server() {
      return server.get();
    },
  };
}

function suite(serve: () => Promise<PageServer>, after: () => void = () => undefined): PageSuite {
  const server = late<PageServer>("the page's server");
  const browser = late<Browser>("the browser");
  beforeAll(async () => {
    server.value = await serve();
    browser.value = await launchChromium();
  });
  afterAll(async () => {
    await browser.value?.close();
    await server.value?.close();
    after();
  });
  return {
    get browser() {
      return browser.get();
    },
    get server() {
      return server.get();
    },
  };
}

/** The built page the run was given (see globalSetup.ts) and Chromium. */
export function builtPageSuite(): PageSuite {
  return suite(() => servePage(inject("webDist")));
}

/** A harness page built for the file and Chromium; the build is deleted after the last case. */
export function harnessSuite(name: HarnessName): PageSuite {
  let built: { dist: string; remove(): void } | undefined;
  return suite(
    async () => servePage((built = await buildHarness(name)).dist),
    () => built?.remove(),
  );
}

/** One browser context of the suite's browser that the file's pages share, closed after its last case. */
export function sharedContext(suite: PageSuite, options: BrowserContextOptions): { readonly context: BrowserContext } {
  const context = late<BrowserContext>("the shared context");
  beforeAll(async () => {
    context.value = await suite.browser.newContext(options);
  });
  afterAll(async () => {
    await context.value?.close();
  });
  return {
    get context() {
      return context.get();
    },
  };
}
