// @vitest-environment node
// Providers against a real HTTP server on this computer, through the runtime's own fetch: answers
// that arrive in odd pieces, a stop that closes the connection, redirects, rate limits and retries.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { makeProvider } from "./makeProvider";
import { RejectedFields } from "./rejectedFields";
import { ask, collect, failureOf, sseText } from "./testing";
import type { AiStreamEvent } from "./types";

interface Hit {
  readonly method: string;
  readonly path: string;
  readonly body: string;
}

const hits: Hit[] = [];
let closedSlow: Promise<void> = Promise.resolve();
let origin = "";

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

const answer = sseText([
  ["message_start", { type: "message_start", message: { model: "claude-sonnet-5-5", usage: { input_tokens: 5 } } }],
  ["content_block_start", { type: "content_block_start", index: 0, content_block: { type: "text", text: "" } }],
  ["content_block_delta", { type: "content_block_delta", index: 0, delta: { type: "text_delta", text: "Grüße, " } }],
  ["content_block_delta", { type: "content_block_delta", index: 0, delta: { type: "text_delta", text: "Welt €" } }],
  ["message_delta", { type: "message_delta", delta: { stop_reason: "end_turn" }, usage: { output_tokens: 4 } }],
  ["message_stop", { type: "message_stop" }],
]).replaceAll("\n", "\r\n");

async function route(request: IncomingMessage, response: ServerResponse, body: string): Promise<void> {
  const path = request.url ?? "/";
  if (path === "/odd/v1/messages") {
    // Pieces that split lines, line ends and a multi-byte character.
    const bytes = Buffer.from(answer);
    response.writeHead(200, { "content-type": "text/event-stream" });
    for (let at = 0; at < bytes.length; at += 7) {
      response.write(bytes.subarray(at, at + 7));
      if (at % 35 === 0) await pause(3);
    }
    response.end();
  } else if (path === "/slow/v1/chat/completions") {
    response.writeHead(200, { "content-type": "text/event-stream" });
    response.write(sseText([[null, { model: "m", choices: [{ delta: { content: "so far" }, finish_reason: null }] }]]));
    closedSlow = new Promise((resolve) => response.on("close", () => resolve()));
  } else if (path === "/moved/v1/models") {
    response.writeHead(302, { location: `${origin}/target/v1/models` }).end();
  } else if (path === "/busy/v1/messages") {
    response.writeHead(429, { "retry-after": "12", "content-type": "application/json" });
    response.end(
      JSON.stringify({ type: "error", error: { type: "rate_limit_error", message: "Number of requests has exceeded your rate limit" } }),
    );
  } else if (path === "/picky/v1/chat/completions") {
    if ("temperature" in (JSON.parse(body) as object)) {
      response.writeHead(400, { "content-type": "application/json" });
      response.end(JSON.stringify({ error: { message: "Unsupported parameter: 'temperature' is not supported with this model." } }));
    } else {
      response.writeHead(200, { "content-type": "text/event-stream" });
      response.end(
        sseText([
          [null, { choices: [{ delta: { content: "fine" }, finish_reason: "stop" }] }],
          [null, "[DONE]"],
        ]),
      );
    }
  } else {
    response.writeHead(404).end();
  }
}

const server = createServer((request, response) => {
  const chunks: Buffer[] = [];
  request.on("data", (chunk: Buffer) => chunks.push(chunk));
  request.on("end", () => {
    const body = Buffer.concat(chunks).toString("utf8");
    hits.push({ method: request.method ?? "", path: request.url ?? "", body });
    route(request, response, body).catch(() => response.destroy());
  });
});

beforeAll(async () => {
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

const textOf = (events: AiStreamEvent[]) => events.map((e) => (e.type === "text" ? e.text : "")).join("");

describe("a provider on a loopback server", () => {
  it("reads an answer sent in odd pieces with pauses", async () => {
    const events = await collect(makeProvider("anthropic", "k", `${origin}/odd`).complete(ask("claude-sonnet-5-5")));
    expect(textOf(events)).toBe("Grüße, Welt €");
    expect(events.at(-1)).toEqual({ type: "stop", reason: "end_turn" });
    expect(events.filter((e) => e.type === "usage")).toEqual([
      { type: "usage", inputTokens: 5, outputTokens: 0, cacheReadTokens: 0, cacheWriteTokens: 0 },
      { type: "usage", outputTokens: 4 },
    ]);
  });

  it("closes the connection on Stop and keeps what came before", async () => {
    const stopper = new AbortController();
    const seen: string[] = [];
    const reading = (async () => {
      for await (const event of makeProvider("openai", "", `${origin}/slow/v1`).complete(ask("m", { signal: stopper.signal }))) {
        if (event.type === "text") {
          seen.push(event.text);
          stopper.abort();
        }
      }
    })();
    expect(await failureOf(reading)).toMatchObject({ kind: "aborted", message: "Stopped" });
    expect(seen).toEqual(["so far"]);
    await closedSlow;
  });

  it("does not follow a redirect: its target sees no request", async () => {
    const error = await failureOf(makeProvider("openai", "", `${origin}/moved/v1`).test());
    expect(error).toMatchObject({ kind: "cors", detail: origin });
    expect(hits.filter((h) => h.path.startsWith("/target"))).toEqual([]);
  });

  it("reports a rate limit with its waiting time", async () => {
    const error = await failureOf(collect(makeProvider("anthropic", "k", `${origin}/busy`).complete(ask("claude-haiku-5-5"))));
    expect(error).toMatchObject({
      kind: "rateLimit",
      status: 429,
      retryAfter: 12,
      detail: "Number of requests has exceeded your rate limit",
      message: "Anthropic: rate limit reached – try again in 12 s (Number of requests has exceeded your rate limit)",
    });
  });

  it("retries once without a refused field", async () => {
    const provider = makeProvider("openai", "", `${origin}/picky/v1`, { rejected: new RejectedFields() });
    const events = await collect(provider.complete(ask("gpt-4o", { temperature: 0.3 })));
    expect(textOf(events)).toBe("fine");
    const bodies = hits.filter((h) => h.path === "/picky/v1/chat/completions").map((h) => JSON.parse(h.body) as Record<string, unknown>);
    expect(bodies.map((b) => b["temperature"])).toEqual([0.3, undefined]);
    expect(bodies[1]).toMatchObject({ model: "gpt-4o", stream: true, max_tokens: 100 });
  });
});
