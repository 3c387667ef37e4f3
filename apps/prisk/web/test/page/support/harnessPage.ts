// A harness page opened in Chromium: what it logs as an error and what it throws are kept, and it
// is ready once its own flag says so.
import type { Browser, BrowserContext, Page } from "playwright-core";

export interface HarnessPage {
  readonly page: Page;
  /** Console errors (unless left out) and uncaught errors, in order. */
  readonly problems: string[];
}

export interface HarnessPageOptions {
  /** For a page of its own in the browser; a context's page takes the context's. */
  readonly viewport?: { readonly width: number; readonly height: number };
  readonly hasTouch?: boolean;
  /** Whether console errors count as problems, not only uncaught errors; true by default. */
  readonly consoleErrors?: boolean;
  /** Runs before the page loads. */
  readonly prepare?: (page: Page) => Promise<unknown>;
  /** Holds in the page once it is ready; by default the harness's `data-ready="1"` on the body. */
  readonly ready?: () => boolean;
}

const harnessReady = () => document.body.dataset["ready"] === "1";

export async function openHarnessPage(
  owner: Browser | BrowserContext,
  url: string,
  options: HarnessPageOptions = {},
): Promise<HarnessPage> {
  const page =
    "newContext" in owner
      ? await owner.newPage({
          ...(options.viewport ? { viewport: options.viewport } : {}),
          ...(options.hasTouch === undefined ? {} : { hasTouch: options.hasTouch }),
        })
      : await owner.newPage();
  await options.prepare?.(page);
  const problems: string[] = [];
  if (options.consoleErrors ?? true) page.on("console", (m) => void (m.type() === "error" && problems.push(m.text())));
  page.on("pageerror", (e) => problems.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(options.ready ?? harnessReady);
  return { page, problems };
}
