// The built page over the real engine holding a deck: the engine restores the deck (and applies
// any commands) before the page opens, and every request the page sends on is kept, parsed.
// `enginePages` opens such pages for a file's cases and closes each, then its engine, after its case.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterEach, expect } from "vitest";
import type { ConnectorRelay } from "../../fake-shell/connector-relay";
import { EngineRelay } from "../../fake-shell/engine-relay";
import { openPage, type FakeShellConfig, type OpenedPage } from "../../fake-shell/openPage";
import type { PageSuite } from "./suite";

/** A request the page sent the engine. */
export type Request = { readonly type: string; readonly command?: Command; readonly [key: string]: unknown };
export type Command = { readonly type: string; readonly [key: string]: unknown };

/** A deck of test/fixtures/decks, parsed. */
export function deckFixture<T = unknown>(file: string): T {
  return JSON.parse(readFileSync(join(import.meta.dirname, "../../fixtures/decks", file), "utf8")) as T;
}

export interface EnginePageOptions extends EngineDeck {
  /** An engine made ready by the caller, in place of a fresh one (it still takes the deck and commands). */
  readonly engine?: EngineRelay;
  /** Runs before each request goes on to the engine (to hold one back). */
  readonly before?: (request: Request) => Promise<void> | void;
  /** Ready once the status bar counts this many slides ("Slide 1 of N"). */
  readonly slides?: number;
  /** The page's address; the suite's page by default. */
  readonly url?: string;
  readonly locale?: string;
  readonly shell?: FakeShellConfig;
  readonly connectors?: ConnectorRelay;
  readonly context?: BrowserContext;
  readonly prepare?: (page: Page) => Promise<void>;
  readonly touch?: boolean;
}

export interface EnginePage {
  readonly opened: OpenedPage;
  readonly page: Page;
  readonly relay: EngineRelay;
  /** What the page reported as a problem (see openPage). */
  readonly problems: string[];
  /** Every request the page sent the engine, parsed, in order; a case may empty it. */
  sent: Request[];
  /** The commands the page applied, from `sent`. */
  applied(): Command[];
  /** Closes the page, then its engine. */
  close(): Promise<void>;
}

class OnEngine implements EnginePage {
  sent: Request[] = [];
  private page_: OpenedPage | undefined;

  constructor(readonly relay: EngineRelay) {}

  set opened(opened: OpenedPage) {
    this.page_ = opened;
  }

  get opened(): OpenedPage {
    if (!this.page_) throw new Error("the page is not open yet");
    return this.page_;
  }

  get page(): Page {
    return this.opened.page;
  }

  get problems(): string[] {
    return this.opened.problems;
  }

  applied(): Command[] {
    return this.sent.flatMap((request) => (request.type === "apply" && request.command ? [request.command] : []));
  }

  async close(): Promise<void> {
    await this.page_?.close();
    await this.relay.close();
  }
}

/** Fails with the engine's reply unless it is a success. */
async function expectOk(relay: EngineRelay, request: object, what: string): Promise<void> {
  const reply = await relay.dispatch(JSON.stringify(request));
  if (!reply.startsWith('{"ok"')) throw new Error(`the engine did not take ${what}: ${reply}`);
}

/** What an engine holds before a page opens on it. */
export interface EngineDeck {
  /** The deck the engine restores; none: the engine's new presentation. */
  readonly deck?: unknown;
  /** The document's name for the restored deck. */
  readonly name?: string;
  /** Commands the engine applies, in order, after the deck. */
  readonly commands?: readonly object[];
}

/** A fresh engine holding the deck, the commands applied. */
export async function engineHolding(holds: EngineDeck = {}): Promise<EngineRelay> {
  const relay = new EngineRelay();
  try {
    await prepare(relay, holds);
  } catch (error) {
    await relay.close();
    throw error;
  }
  return relay;
}

async function prepare(relay: EngineRelay, holds: EngineDeck): Promise<void> {
  if (holds.deck !== undefined) {
    const json = JSON.stringify(holds.deck);
    await expectOk(relay, { type: "restoreRecovery", json, ...(holds.name ? { name: holds.name } : {}) }, "the deck");
  }
  for (const command of holds.commands ?? []) await expectOk(relay, { type: "apply", command }, JSON.stringify(command));
}

/** The page at `url` over an engine holding `options.deck`. */
export async function openOnEngine(browser: Browser, url: string, options: EnginePageOptions = {}): Promise<EnginePage> {
  const relay = options.engine ?? new EngineRelay();
  await prepare(relay, options);
  const before = options.before;
  const one = new OnEngine(relay);
  one.opened = await openPage(browser, url, {
    engine: {
      dispatch: async (text) => {
        const request = JSON.parse(text) as Request;
        one.sent.push(request);
        if (before) await before(request);
        return relay.dispatch(text);
      },
    },
    ...(options.locale ? { locale: options.locale } : {}),
    ...(options.shell ? { shell: options.shell } : {}),
    ...(options.connectors ? { connectors: options.connectors } : {}),
    ...(options.context ? { context: options.context } : {}),
    ...(options.prepare ? { prepare: options.prepare } : {}),
    ...(options.touch === undefined ? {} : { touch: options.touch }),
  });
  if (options.slides !== undefined) {
    await expect.poll(() => one.page.getByTestId("slide-count").textContent(), { timeout: 10_000 }).toBe(`Slide 1 of ${options.slides}`);
  }
  return one;
}

/** Opens pages over the real engine on the suite's page; each is closed after its case. */
export function enginePages(suite: PageSuite): (options?: EnginePageOptions) => Promise<EnginePage> {
  const open: EnginePage[] = [];
  afterEach(async () => {
    for (const one of open.splice(0)) await one.close();
  });
  return async (options = {}) => {
    const one = await openOnEngine(suite.browser, options.url ?? `${suite.server.origin}/`, options);
    open.push(one);
    return one;
  };
}
