// The suite's page opened with the fake shell's bridge (see openPage), on the fake engine or none,
// for a file's cases; each page is closed after its case.
import { afterEach } from "vitest";
import { openPage, type OpenedPage } from "../../fake-shell/openPage";
import type { PageSuite } from "./suite";

export type ShellPageOptions = NonNullable<Parameters<typeof openPage>[2]> & {
  /** What follows the origin in the page's address: a path and query. */
  readonly path?: string;
};

export function shellPages(suite: PageSuite): (options?: ShellPageOptions) => Promise<OpenedPage> {
  const open: OpenedPage[] = [];
  afterEach(async () => {
    for (const one of open.splice(0)) await one.close();
  });
  return async ({ path = "", ...options } = {}) => {
    const one = await openPage(suite.browser, `${suite.server.origin}/${path}`, options);
    open.push(one);
    return one;
  };
}
