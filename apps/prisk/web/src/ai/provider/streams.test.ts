// @vitest-environment node
// Both kinds of streamed answer read into the common events.
import { describe, expect, it } from "vitest";
import { anthropicEvents } from "./AnthropicProvider";
import { openAiEvents } from "./OpenAiCompatibleProvider";
import { bodyOf, collect, failureOf, sseText } from "./testing";

const tool = { name: "choose_layout", description: "The layout.", schema: { type: "object" } };

const start = {
  type: "message_start",
  message: { model: "claude-sonnet-5-5-20260101", usage: { input_tokens: 10, cache_read_input_tokens: 90 } },
};
const textBlock = [
  { type: "content_block_start", index: 0, content_block: { type: "text", text: "" } },
  { type: "content_block_delta", index: 0, delta: { type: "text_delta", text: "Hel" } },
  { type: "content_block_delta", index: 0, delta: { type: "text_delta", text: "lo" } },
  { type: "content_block_stop", index: 0 },
];

describe("the Anthropic stream", () => {
  it("gives the model, usage, reasoning, text, a structured answer and the stop", async () => {
    const events = [
      start,
      { type: "content_block_start", index: 0, content_block: { type: "thinking", thinking: "Hm" } },
      { type: "content_block_delta", index: 0, delta: { type: "thinking_delta", thinking: "" } },
      { type: "content_block_delta", index: 0, delta: { type: "thinking_delta", thinking: ", slides" } },
      { type: "content_block_stop", index: 0 },
      { type: "content_block_start", index: 1, content_block: { type: "tool_use", id: "tu_1", name: "choose_layout" } },
      { type: "content_block_delta", index: 1, delta: { type: "input_json_delta", partial_json: '{"layout":' } },
      { type: "content_block_delta", index: 1, delta: { type: "input_json_delta", partial_json: '"title"}' } },
      { type: "content_block_stop", index: 1 },
      { type: "content_block_start", index: 2, content_block: { type: "tool_use", id: "tu_2", name: "empty" } },
      { type: "content_block_stop", index: 2 },
      { type: "message_delta", delta: { stop_reason: "tool_use" }, usage: { output_tokens: 42 } },
      { type: "message_stop" },
      { type: "content_block_start", index: 3, content_block: { type: "text", text: "after the end" } },
    ];
    const body = bodyOf([": hi\n", sseText([["ping", { type: "ping" }], ...events.map((e) => [e.type, e] as const)])]);
    expect(await collect(anthropicEvents(body))).toEqual([
      { type: "model", model: "claude-sonnet-5-5-20260101" },
      { type: "usage", inputTokens: 100, outputTokens: 0, cacheReadTokens: 90, cacheWriteTokens: 0 },
      { type: "thinking", text: "Hm" },
      { type: "thinking", text: ", slides" },
      { type: "toolUse", id: "tu_1", name: "choose_layout", input: { layout: "title" } },
      { type: "toolUse", id: "tu_2", name: "empty", input: {} },
      { type: "usage", outputTokens: 42 },
      { type: "stop", reason: "tool_use" },
    ]);
  });

  it.each([
    [
      "a remembered stop reason without message_stop",
      [start, ...textBlock, { type: "message_delta", delta: { stop_reason: "end_turn" } }],
      "end_turn",
    ],
    ["message_stop without a reason", [start, ...textBlock, { type: "message_stop" }], "end_turn"],
  ])("ends normally after %s", async (_, events, reason) => {
    const out = await collect(anthropicEvents(bodyOf([sseText(events.map((e) => [null, e]))])));
    expect(
      out
        .filter((e) => e.type === "text")
        .map((e) => (e as { text: string }).text)
        .join(""),
    ).toBe("Hello");
    expect(out.at(-1)).toEqual({ type: "stop", reason });
  });

  it.each<[string, string, object]>([
    [
      "no stop reason at all",
      sseText([[null, start], ...textBlock.map((e) => [null, e] as const)]),
      { kind: "network", message: "The answer ended early (connection closed)" },
    ],
    ["data that is not JSON", "data: {oops\n\n", { kind: "badResponse", message: "The provider sent an unreadable stream" }],
    [
      "a structured answer that does not parse",
      sseText([
        [null, { type: "content_block_start", index: 0, content_block: { type: "tool_use", id: "t", name: "x" } }],
        [null, { type: "content_block_delta", index: 0, delta: { type: "input_json_delta", partial_json: '{"a":' } }],
        [null, { type: "content_block_stop", index: 0 }],
      ]),
      { kind: "badResponse", message: "The model returned an incomplete or invalid structured answer" },
    ],
    [
      "an overload",
      sseText([["error", { type: "error", error: { type: "overloaded_error", message: "Overloaded" } }]]),
      { kind: "overloaded", status: 529, message: "Anthropic is overloaded – try again shortly (Overloaded)" },
    ],
    [
      "a rate limit",
      sseText([[null, { type: "error", error: { type: "rate_limit_error", message: "slow" } }]]),
      { kind: "rateLimit", status: 429, message: "Anthropic: rate limit reached (slow)" },
    ],
    [
      "a rejected key",
      sseText([[null, { type: "error", error: { type: "authentication_error", message: "bad" } }]]),
      { kind: "auth", status: 401, message: "Anthropic rejected the API key (bad)" },
    ],
    ["another stream error", sseText([["error", { error: {} }]]), { kind: "server", message: "Anthropic: stream error" }],
  ])("fails on %s", async (_, text, error) => {
    expect(await failureOf(collect(anthropicEvents(bodyOf([text]))))).toMatchObject(error);
  });
});

const chunk = (delta: object, finish: string | null = null, extra: object = {}) => ({
  model: "gpt-5-mini",
  choices: [{ index: 0, delta, finish_reason: finish }],
  ...extra,
});

describe("the OpenAI-compatible stream", () => {
  it("gives text, a model change, usage and the mapped stop", async () => {
    const text = sseText([
      [null, chunk({ role: "assistant", content: "" })],
      [null, chunk({ content: "Hel" })],
      [null, { ...chunk({ content: "lo" }), model: "gpt-5-mini-2026" }],
      [null, chunk({}, "length")],
      [null, { choices: [], usage: { prompt_tokens: 12, completion_tokens: 3, prompt_tokens_details: { cached_tokens: 8 } } }],
      [null, "[DONE]"],
      [null, chunk({ content: "ignored" })],
    ]);
    expect(await collect(openAiEvents(bodyOf([text]), undefined))).toEqual([
      { type: "model", model: "gpt-5-mini" },
      { type: "text", text: "Hel" },
      { type: "model", model: "gpt-5-mini-2026" },
      { type: "text", text: "lo" },
      { type: "model", model: "gpt-5-mini" },
      { type: "usage", inputTokens: 12, outputTokens: 3, cacheReadTokens: 8 },
      { type: "stop", reason: "max_tokens" },
    ]);
  });

  it("collects a structured answer into one toolUse and gives none when it was cut off", async () => {
    const parts = [chunk({ content: '{"layout"' }), chunk({ content: ':"title"}' }), chunk({}, "stop")];
    const whole = await collect(openAiEvents(bodyOf([sseText(parts.map((p) => [null, p]))]), tool));
    expect(whole.filter((e) => e.type !== "model")).toEqual([
      { type: "toolUse", id: "json", name: "choose_layout", input: { layout: "title" } },
      { type: "stop", reason: "stop" },
    ]);
    const cut = await collect(openAiEvents(bodyOf([sseText([[null, chunk({ content: '{"lay' }, "length")]])]), tool));
    expect(cut.filter((e) => e.type !== "model")).toEqual([{ type: "stop", reason: "max_tokens" }]);
    const calls = await collect(openAiEvents(bodyOf([sseText([[null, chunk({ content: "{}" }, "tool_calls")]])]), tool));
    expect(calls.at(-1)).toEqual({ type: "stop", reason: "tool_use" });
  });

  it.each<[string, string, object, boolean?]>([
    [
      "no finish reason",
      sseText([
        [null, chunk({ content: "Hi" })],
        [null, "[DONE]"],
      ]),
      { kind: "network", message: "The answer ended early (connection closed)" },
    ],
    ["data that is not JSON", "data: nope\n\n", { kind: "badResponse", message: "The provider sent an unreadable stream" }],
    ["an error text", sseText([[null, { error: "model not loaded" }]]), { kind: "server", message: "Provider error: model not loaded" }],
    ["an error object", sseText([[null, { error: { message: "boom" } }]]), { kind: "server", message: "Provider error: boom" }],
    ["an error without words", sseText([[null, { error: { code: 1 } }]]), { kind: "server", message: "Provider error: unknown" }],
    [
      "a structured answer that does not parse",
      sseText([[null, chunk({ content: "{" }, "stop")]]),
      { kind: "badResponse", message: "The model returned an incomplete or invalid structured answer" },
      true,
    ],
  ])("fails on %s", async (_, text, error, structured) => {
    expect(await failureOf(collect(openAiEvents(bodyOf([text]), structured ? tool : undefined)))).toMatchObject(error);
  });
});
