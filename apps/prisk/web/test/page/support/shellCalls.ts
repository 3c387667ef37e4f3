// What the fake shell's bridge (test/fake-shell/bridge.js) keeps in the page: the commands the page
// invoked, with their arguments, and the events it can deliver to the page.
import type { Page } from "playwright-core";

export interface ShellCall {
  readonly cmd: string;
  readonly args: Record<string, unknown> | null;
}

interface FakeShellGlobal {
  readonly __fakeShell: { readonly calls: ShellCall[]; deliver(event: string, payload: unknown): void };
}

/** Every command the page invoked, in order. */
export const shellCalls = (page: Page): Promise<ShellCall[]> =>
  page.evaluate(() => (window as unknown as FakeShellGlobal).__fakeShell.calls);

/** The arguments of each call of `cmd`, in order. */
export const shellArgs = async (page: Page, cmd: string): Promise<(Record<string, unknown> | null)[]> =>
  (await shellCalls(page)).filter((call) => call.cmd === cmd).map((call) => call.args);

/** The window's titles, as the page set them. */
export const windowTitles = async (page: Page): Promise<unknown[]> =>
  (await shellArgs(page, "plugin:window|set_title")).map((args) => args?.["title"]);

/** An event from the shell, as the real one emits it to this window. */
export const deliverEvent = (page: Page, event: string, payload: unknown = {}): Promise<void> =>
  page.evaluate(([name, value]) => (window as unknown as FakeShellGlobal).__fakeShell.deliver(name, value), [event, payload] as const);
