// Opens the built page in a fresh browser context with the fake shell bridge installed, and keeps
// what the page reports: console errors and warnings, uncaught errors, console information lines.
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import type { ConnectorRelay } from "./connector-relay";
import type { DispatchEngine } from "./engine-relay";

export interface FakeShellConfig {
  /** The window's label; "main" by default. */
  readonly label?: string;
  /** Results by command name; {err: value} makes the command fail with that value. */
  readonly answers?: Readonly<Record<string, unknown>>;
  /** The value of the page global `__VELKORA_PDF__`; left undefined when absent. */
  readonly pdf?: unknown;
}

export interface OpenedPage {
  readonly page: Page;
  /** Console errors and warnings and uncaught errors, in order. */
  readonly problems: string[];
  /** Console information lines. */
  readonly notes: string[];
  /** The names of the commands the page invoked, in order. */
  calls(): Promise<string[]>;
  /** Content-security-policy violations the page met. */
  violations(): Promise<string[]>;
  close(): Promise<void>;
}

const bridgeScript = join(import.meta.dirname, "bridge.js");

interface FakeShellGlobal {
  readonly __fakeShell: { readonly calls: { cmd: string }[]; readonly violations: string[] };
}

export async function openPage(
  browser: Browser,
  url: string,
  options: {
    readonly locale?: string;
    readonly shell?: FakeShellConfig;
    readonly engine?: DispatchEngine;
    /** Answers the shell's remote-storage commands from a real server. */
    readonly connectors?: ConnectorRelay;
    /** A context shared with other pages (one origin's storage and locks); a fresh one otherwise. */
    readonly context?: BrowserContext;
    /** Runs before the page loads (bindings, the clock). */
    readonly prepare?: (page: Page) => Promise<void>;
    /** A touch screen (touch events and touch points), for a fresh context. */
    readonly touch?: boolean;
  } = {},
): Promise<OpenedPage> {
  const shared = options.context;
  const context = shared ?? (await browser.newContext({ locale: options.locale ?? "en-US", ...(options.touch ? { hasTouch: true } : {}) }));
  const page = await context.newPage();
  const problems: string[] = [];
  const notes: string[] = [];
  page.on("console", (message) => {
    const type = message.type();
    if (type === "error" || type === "warning") problems.push(`console: ${message.text()}`);
    else if (type === "info") notes.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(`page: ${error.message}`));
  await page.addInitScript((config) => {
    (window as unknown as { __fakeShellConfig: unknown }).__fakeShellConfig = config;
  }, options.shell ?? {});
  await page.addInitScript({ path: bridgeScript });
  const engine = options.engine;
  if (engine) await page.exposeFunction("__fakeDispatch", (text: string) => engine.dispatch(text));
  const connectors = options.connectors;
  if (connectors) await page.exposeFunction("__fakeConnector", connectors.reply);
  await options.prepare?.(page);
  await page.goto(url);
  return {
    page,
    problems,
    notes,
    calls: () => page.evaluate(() => (window as unknown as FakeShellGlobal).__fakeShell.calls.map((call) => call.cmd)),
    violations: () => page.evaluate(() => [...(window as unknown as FakeShellGlobal).__fakeShell.violations]),
    close: () => (shared ? page.close() : context.close()),
  };
}
