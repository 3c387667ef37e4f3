// The assistant's transport in Chromium: the page on one loopback port, a stand-in provider on
// another. The provider's CORS answers decide whether the page may read it, and a page whose
// policy limits connections is told so instead of a vague failure.
import { mkdtempSync, rmSync } from "node:fs";
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { build } from "vite";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { AskResult, ListResult } from "../assistant/harness";
import { launchChromium } from "../fake-shell/chromium";
import { contentSecurityPolicy, servePage, type PageServer } from "../fake-shell/server";

const web = join(import.meta.dirname, "../..");

let dist: string;
let shellPage: PageServer;
let strictPage: PageServer;
let browser: Browser;
let context: BrowserContext;
let providerOrigin = "";
const hits: string[] = [];

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function chunk(content: string, finish: string | null = null): string {
  return `data: ${JSON.stringify({ model: "local-model", choices: [{ index: 0, delta: { content }, finish_reason: finish }] })}\n\n`;
}

async function answer(request: IncomingMessage, response: ServerResponse): Promise<void> {
  const path = request.url ?? "/";
  hits.push(`${request.method} ${path}`);
  const cors = path.startsWith("/cors/");
  const allow = cors ? { "access-control-allow-origin": request.headers.origin ?? "*" } : {};
  if (request.method === "OPTIONS") {
    response.writeHead(
      204,
      cors
        ? { ...allow, "access-control-allow-methods": "GET, POST", "access-control-allow-headers": "content-type, accept, authorization" }
        : {},
    );
    response.end();
  } else if (path.endsWith("/v1/models")) {
    response.writeHead(200, { ...allow, "content-type": "application/json" }).end(JSON.stringify({ data: [{ id: "local-model" }] }));
  } else if (path.endsWith("/v1/chat/completions")) {
    response.writeHead(200, { ...allow, "content-type": "text/event-stream" });
    for (const piece of ["Hello ", "from ", "the ", "loopback"]) {
      response.write(chunk(piece));
      await pause(80);
    }
    response.end(`${chunk("", "stop")}data: [DONE]\n\n`);
  } else {
    response.writeHead(404, allow).end();
  }
}

const provider = createServer((request, response) => {
  request.resume();
  request.on("end", () => void answer(request, response).catch(() => response.destroy()));
});

beforeAll(async () => {
  dist = mkdtempSync(join(tmpdir(), "prisk-assistant-"));
  await build({ configFile: join(web, "test/assistant/vite.config.ts"), build: { outDir: dist } });
  shellPage = await servePage(dist);
  strictPage = await servePage(dist, `${contentSecurityPolicy}; connect-src 'self'`);
  await new Promise<void>((resolve) => provider.listen(0, "127.0.0.1", resolve));
  providerOrigin = `http://127.0.0.1:${(provider.address() as AddressInfo).port}`;
  browser = await launchChromium();
  context = await browser.newContext();
});

afterAll(async () => {
  await context?.close();
  await browser?.close();
  await shellPage?.close();
  await strictPage?.close();
  provider.closeAllConnections();
  await new Promise((resolve) => provider.close(resolve));
  if (dist) rmSync(dist, { recursive: true, force: true });
});

async function harness(server: PageServer): Promise<{ page: Page; problems: string[] }> {
  const page = await context.newPage();
  const problems: string[] = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(`${server.origin}/`);
  await page.waitForFunction(() => document.body.dataset["ready"] === "1");
  return { page, problems };
}

describe("the assistant in Chromium", () => {
  it("streams an answer into a turn from a provider that allows the page", async () => {
    const { page, problems } = await harness(shellPage);
    const result: AskResult = await page.evaluate((base) => window.__ask(base), `${providerOrigin}/cors/v1`);
    await page.close();
    expect(problems).toEqual([]);
    expect(result).toMatchObject({ status: "done", text: "Hello from the loopback", error: undefined });
    // The pieces arrived apart, so the turn showed the text growing before it was done.
    expect(result.shown.length).toBeGreaterThan(1);
    expect(result.shown.at(-1)).toBe("Hello from the loopback");
    expect(hits).toContain("OPTIONS /cors/v1/chat/completions");
  });

  it("names the provider's origin when it does not allow the page (CORS)", async () => {
    const { page } = await harness(shellPage);
    const listed: ListResult = await page.evaluate((base) => window.__list(base), `${providerOrigin}/plain/v1`);
    const asked: AskResult = await page.evaluate((base) => window.__ask(base), `${providerOrigin}/plain/v1`);
    await page.close();
    expect(listed).toEqual({
      kind: "cors",
      detail: providerOrigin,
      message: `${providerOrigin} could not be reached from ${shellPage.origin}: the server is down, the address is wrong, or it does not allow requests from this page (CORS).`,
    });
    expect(asked).toMatchObject({ status: "error", errorDetail: providerOrigin, error: expect.stringContaining("(CORS)") as unknown });
  });

  it("says the page's policy blocks the provider when it allows only its own origin", async () => {
    const before = hits.length;
    const { page } = await harness(strictPage);
    const listed: ListResult = await page.evaluate((base) => window.__list(base), `${providerOrigin}/cors/v1`);
    await page.close();
    expect(listed).toEqual({
      kind: "csp",
      detail: providerOrigin,
      message: `This site's security policy does not allow connections to ${providerOrigin}`,
    });
    expect(hits.slice(before)).toEqual([]);
  });
});
