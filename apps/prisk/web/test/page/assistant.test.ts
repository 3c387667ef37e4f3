// The assistant in Chromium: the page on one loopback port, a stand-in provider on another. The
// provider's CORS answers decide whether the page may read it, and a page whose policy limits
// connections is told so instead of a vague failure. Then the editor's own page on the engine
// relay: the outline action from the key to the inserted slides and back with one undo, and
// saving the conversation through the shell.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { AskResult, ListResult, PictureResult } from "../assistant/harness";
import { contentSecurityPolicy, servePage, type PageServer } from "../fake-shell/server";
import { deckFixture, enginePages, type EnginePage } from "./support/enginePage";
import { openHarnessPage } from "./support/harnessPage";
import { shellCalls } from "./support/shellCalls";
import { buildHarness, builtPageSuite } from "./support/suite";

// The editor's page and the browser; the assistant's harness page is built and served here.
const suite = builtPageSuite();
let built: { remove(): void } | undefined;
let shellPage: PageServer;
let strictPage: PageServer;
let context: BrowserContext;
let providerOrigin = "";
const hits: string[] = [];
/** The bodies of the answer requests, parsed. */
const asked: Record<string, unknown>[] = [];

const outline = JSON.stringify({
  slides: [
    { title: "Sun", bullets: ["Free", "Clean"], notes: "Smile." },
    { title: "Wind", bullets: ["Steady"], notes: "" },
  ],
});

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function chunk(content: string, finish: string | null = null): string {
  return `data: ${JSON.stringify({ model: "local-model", choices: [{ index: 0, delta: { content }, finish_reason: finish }] })}\n\n`;
}

async function answer(request: IncomingMessage, response: ServerResponse, body: string): Promise<void> {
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
    const parsed = JSON.parse(body) as Record<string, unknown>;
    asked.push(parsed);
    response.writeHead(200, { ...allow, "content-type": "text/event-stream" });
    // A structured answer comes in slow pieces, so that the page shows it is working on it.
    const pieces = parsed["response_format"] ? (outline.match(/.{1,40}/gs) ?? []) : ["Hello ", "from ", "the ", "loopback"];
    for (const piece of pieces) {
      response.write(chunk(piece));
      await pause(80);
    }
    response.end(`${chunk("", "stop")}data: [DONE]\n\n`);
  } else {
    response.writeHead(404, allow).end();
  }
}

const provider = createServer((request, response) => {
  const chunks: Buffer[] = [];
  request.on("data", (data: Buffer) => chunks.push(data));
  request.on("end", () => void answer(request, response, Buffer.concat(chunks).toString("utf8")).catch(() => response.destroy()));
});

beforeAll(async () => {
  const harness = (built = await buildHarness("assistant"));
  shellPage = await servePage(harness.dist);
  strictPage = await servePage(harness.dist, `${contentSecurityPolicy}; connect-src 'self'`);
  await new Promise<void>((resolve) => provider.listen(0, "127.0.0.1", resolve));
  providerOrigin = `http://127.0.0.1:${(provider.address() as AddressInfo).port}`;
  context = await suite.browser.newContext();
});

afterAll(async () => {
  await context?.close();
  await shellPage?.close();
  await strictPage?.close();
  provider.closeAllConnections();
  await new Promise((resolve) => provider.close(resolve));
  built?.remove();
});

// Only what the harness page throws counts as its problem.
const harness = (server: PageServer) => openHarnessPage(context, `${server.origin}/`, { consoleErrors: false });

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

describe("pictures for the assistant in Chromium", () => {
  it("sends a 3000 × 2000 PNG at 1568 × 1045", async () => {
    const { page, problems } = await harness(shellPage);
    const before = asked.length;
    const result: PictureResult = await page.evaluate((base) => window.__askWithPicture(base, 3000, 2000), `${providerOrigin}/cors/v1`);
    await page.close();
    expect(problems).toEqual([]);
    expect(result).toEqual({ status: "done", prepared: { width: 1568, height: 1045, mediaType: "image/png" }, images: ["Big picture"] });
    const messages = (asked[before]?.["messages"] ?? []) as { content: unknown }[];
    const parts = (messages.at(-1)?.content ?? []) as { type: string; image_url?: { url: string } }[];
    const url = parts.find((p) => p.type === "image_url")?.image_url?.url ?? "";
    expect(url.startsWith("data:image/png;base64,")).toBe(true);
    const png = Buffer.from(url.slice("data:image/png;base64,".length), "base64");
    expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual([1568, 1045]);
  });
});

describe("the assistant in the editor's page", () => {
  const pages = enginePages(suite);
  let opened: EnginePage | undefined;
  const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

  /** The editor on the real engine, its assistant on and pointed at the loopback provider. */
  async function editor(answers: Record<string, unknown> = {}, deck?: string): Promise<Page> {
    const settings = {
      enabled: true,
      provider: "openai",
      baseUrls: { openai: `${providerOrigin}/cors/v1` },
      models: { openai: "local-model" },
      visionModels: ["local-model"],
    };
    opened = await pages({
      ...(deck ? { deck: deckFixture(deck), name: "Deck.pptx" } : {}),
      shell: { answers },
      prepare: async (page) => {
        await page.addInitScript((text) => localStorage.setItem("velkora.ai.settings", text), JSON.stringify(settings));
      },
    });
    const { page } = opened;
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
    return page;
  }

  const focused = (page: Page) => page.evaluate(() => (document.activeElement as HTMLElement | null)?.dataset["testid"] ?? null);

  async function askFreely(page: Page): Promise<void> {
    await page.keyboard.press("Control+Shift+A");
    await poll(() => focused(page)).toBe("ai-prompt");
    await page.getByTestId("ai-prompt").fill("Say hello");
    await page.keyboard.press("Enter");
    await poll(() => page.getByTestId("ai-turn").getAttribute("data-status")).toBe("done");
  }

  it("turns an outline into slides after the current one, and one undo takes them away", async () => {
    const page = await editor();
    await page.keyboard.press("Control+Shift+A");
    await poll(() => focused(page)).toBe("ai-prompt");
    await page.getByRole("button", { name: "Outline to slides" }).click();
    expect(await page.getByTestId("ai-pending").textContent()).toContain("Outline to slides");
    await page.getByTestId("ai-prompt").fill("Renewable energy");
    await page.keyboard.press("Enter");
    await poll(() => page.getByTestId("ai-answer").textContent()).toBe("Working…");
    await poll(() => page.getByTestId("ai-slides").textContent()).toBe("Sun · 2 bulletsWind · 1 bullet");
    await page.getByRole("button", { name: "Insert slides" }).click();
    await poll(() => page.getByTestId("ai-applied").textContent()).toBe("Inserted 2 slides.");
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 2 of 3");
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    await page.keyboard.press("Control+z");
    await poll(() => page.getByTestId("slide-count").textContent()).toMatch(/^Slide 1 of 1$/);
    expect(opened?.problems).toEqual([]);
  });

  it("explains a chart from its picture and its data, and adds the answer to the slide's notes", async () => {
    const page = await editor({}, "corpus-cht-charts.json");
    // The deck was saved in the slide sorter; the chart is selected in the normal view.
    await page.getByRole("tab", { name: "View" }).click();
    await page.getByRole("button", { name: "Normal", exact: true }).click();
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await page.keyboard.press("Control+a");
    await page.keyboard.press("Control+Shift+A");
    const before = asked.length;
    await page.getByRole("button", { name: "Explain this chart" }).click();
    await poll(() => page.getByTestId("ai-turn").getAttribute("data-status")).toBe("done");
    const messages = (asked[before]?.["messages"] ?? []) as { content: unknown }[];
    const parts = (messages.at(-1)?.content ?? []) as { type: string; text?: string; image_url?: { url: string } }[];
    expect(parts.map((p) => p.type)).toEqual(["image_url", "text"]);
    expect(parts[0]?.image_url?.url.startsWith("data:image/png;base64,")).toBe(true);
    expect(parts[1]?.text).toMatch(/^<chart_data>\n[^]*\t[^]*\n<\/chart_data>\n\n/);
    expect(await page.getByTestId("ai-turn-images").textContent()).toBe("Pictures sent: Chart 1");
    await page.getByRole("button", { name: "Add to speaker notes" }).click();
    await poll(() => page.getByTestId("ai-applied").textContent()).toBe("Added to the speaker notes.");
    const notes = page.getByRole("textbox", { name: "Speaker notes" });
    if ((await notes.count()) === 0) await page.getByTestId("status-bar").getByRole("button", { name: "Notes" }).click();
    await poll(() => notes.inputValue()).toBe("Hello from the loopback");
    expect(opened?.problems).toEqual([]);
  });

  it("saves the conversation through the shell as Markdown", async () => {
    const page = await editor({ export_file: "ai-conversation.md" });
    await askFreely(page);
    await page.getByTestId("ai-export-save").click();
    await poll(() => page.getByTestId("ai-export-note").textContent()).toBe("Conversation saved.");
    const call = (await shellCalls(page)).find((c) => c.cmd === "export_file");
    expect(call?.args).toMatchObject({ filterName: "Markdown", extension: "md" });
    expect(String(call?.args?.["suggestedName"])).toMatch(/^ai-conversation-\d{4}-\d{2}-\d{2}\.md$/);
    const markdown = Buffer.from(String(call?.args?.["bytesBase64"]), "base64").toString("utf8");
    expect(markdown).toMatch(/^# AI conversation – Velkora Prisk\n/);
    expect(markdown).toContain("> Say hello\n\n**Assistant**\n\nHello from the loopback\n");
  });

  it("shows a failed save and does not call the conversation saved", async () => {
    const page = await editor({ export_file: { err: "The disk is full" } });
    await askFreely(page);
    await page.getByTestId("ai-export-save").click();
    await poll(() => page.getByTestId("toasts").textContent()).toContain("The disk is full");
    expect(await page.getByTestId("ai-export-note").count()).toBe(0);
  });
});
