// Any service with OpenAI-compatible chat completions: the public one, or a model server on this
// computer or the network. Local servers need no key.
import { AiError } from "./AiError";
import type { ProviderOptions } from "./AnthropicProvider";
import { checkedBaseUrl, publicEndpoints, publicOrigins, withoutTrailingSlashes } from "./baseUrl";
import { classifyFailure } from "./classify";
import { count, endedEarly, listOf, objectOf, parseEventData, parseStructuredAnswer, textOf } from "./json";
import { providerFetch } from "./providerFetch";
import { pageRejectedFields, type RejectedFields } from "./rejectedFields";
import { sendAnswerRequest } from "./sendAnswerRequest";
import { readServerSentEvents } from "./serverSentEvents";
import type { AiMessage, AiModel, AiProvider, AiRequest, AiStreamEvent, AiTool, AiUsage, ListedModel } from "./types";

export const openAiModels: readonly AiModel[] = [
  { id: "gpt-5-mini", label: "gpt-5-mini" },
  { id: "gpt-5", label: "gpt-5" },
  { id: "llama3.2", label: "llama3.2 (Ollama)" },
];

export const openAiDroppable = ["temperature", "stream_options", "reasoning_effort"] as const;

/** Models that take no temperature: the o-series and gpt-5. */
export function openAiAcceptsTemperature(model: string): boolean {
  return !/^(?:o\d|gpt-5)/.test(model);
}

function message(m: AiMessage): object {
  if (typeof m.content === "string") return { role: m.role, content: m.content };
  return {
    role: m.role,
    content: m.content.map((part) =>
      part.type === "image"
        ? { type: "image_url", image_url: { url: `data:${part.image.mediaType};base64,${part.image.data}` } }
        : { type: "text", text: part.text },
    ),
  };
}

export function openAiBody(request: AiRequest, official: boolean): Record<string, unknown> {
  const system = request.documentContext === undefined ? request.system : `${request.documentContext}\n\n${request.system}`;
  const body: Record<string, unknown> = {
    model: request.model,
    messages: [{ role: "system", content: system }, ...request.messages.map(message)],
    stream: true,
    stream_options: { include_usage: true },
    [official ? "max_completion_tokens" : "max_tokens"]: request.maxTokens,
  };
  if (request.temperature !== undefined && openAiAcceptsTemperature(request.model)) body["temperature"] = request.temperature;
  if (request.effort !== undefined) {
    body["reasoning_effort"] = request.effort !== "off" ? request.effort : official ? "minimal" : "none";
  }
  const tool = request.tools?.[0];
  if (tool) {
    body["response_format"] = {
      type: "json_schema",
      json_schema: { name: tool.name, description: tool.description, schema: tool.schema, strict: true },
    };
  }
  return body;
}

const stopReasons: Readonly<Record<string, string>> = { length: "max_tokens", tool_calls: "tool_use" };

/** The service's chunks turned into the common stream. */
export async function* openAiEvents(
  body: ReadableStream<Uint8Array>,
  tool: AiTool | undefined,
  signal?: AbortSignal,
): AsyncGenerator<AiStreamEvent, void, undefined> {
  let model: string | undefined;
  let finish: string | undefined;
  let collected = "";
  for await (const event of readServerSentEvents(body, signal)) {
    const text = event.data.trim();
    if (text === "") continue;
    if (text === "[DONE]") break;
    const data = objectOf(parseEventData(text));
    if (data["error"] !== undefined) {
      const error = data["error"];
      const detail = typeof error === "string" ? error : (textOf(objectOf(error)["message"]) ?? "unknown");
      throw new AiError("server", `Provider error: ${detail}`, { detail });
    }
    const named = textOf(data["model"]);
    if (named !== undefined && named !== model) {
      model = named;
      yield { type: "model", model };
    }
    const choices = Array.isArray(data["choices"]) ? data["choices"] : [];
    for (const choice of choices.map(objectOf)) {
      const content = textOf(objectOf(choice["delta"])["content"]);
      if (content) {
        if (tool) collected += content;
        else yield { type: "text", text: content };
      }
      const reason = textOf(choice["finish_reason"]);
      if (reason) finish = reason;
    }
    if (data["usage"] !== undefined && data["usage"] !== null) {
      const raw = objectOf(data["usage"]);
      const usage: { -readonly [K in keyof AiUsage]: AiUsage[K] } = {};
      const input = count(raw["prompt_tokens"]);
      const output = count(raw["completion_tokens"]);
      const cached = count(objectOf(raw["prompt_tokens_details"])["cached_tokens"]);
      if (input !== undefined) usage.inputTokens = input;
      if (output !== undefined) usage.outputTokens = output;
      if (cached !== undefined) usage.cacheReadTokens = cached;
      yield { type: "usage", ...usage };
    }
  }
  if (finish === undefined) throw endedEarly();
  if (tool && finish !== "length") yield { type: "toolUse", id: "json", name: tool.name, input: parseStructuredAnswer(collected) };
  yield { type: "stop", reason: stopReasons[finish] ?? finish };
}

export class OpenAiCompatibleProvider implements AiProvider {
  readonly kind = "openai";
  readonly name: string;
  readonly base: string;
  readonly origin: string;
  readonly official: boolean;
  private readonly key: string;
  private readonly rejected: RejectedFields;

  constructor(key: string, baseUrl: string, options: ProviderOptions = {}) {
    const configured = withoutTrailingSlashes(baseUrl.trim() === "" ? publicEndpoints.openai : baseUrl.trim());
    const url = checkedBaseUrl(configured, options.allowHttp === true);
    this.base = url.pathname === "/" || url.pathname === "" ? `${url.origin}/v1` : configured;
    this.origin = url.origin;
    this.official = url.origin === publicOrigins.openai;
    this.name = this.official ? "OpenAI" : url.host;
    this.key = key;
    this.rejected = options.rejected ?? pageRejectedFields;
  }

  models(): readonly AiModel[] {
    return openAiModels;
  }

  private headers(): Record<string, string> {
    return this.key === "" ? {} : { authorization: `Bearer ${this.key}` };
  }

  async test(signal?: AbortSignal): Promise<ListedModel[] | null> {
    const response = await providerFetch(`${this.base}/models`, { method: "GET", headers: this.headers(), ...(signal ? { signal } : {}) });
    if (!response.ok) throw await classifyFailure(response, this.name);
    const list = await listOf(response);
    return list?.map((entry) => ({ id: textOf(entry["id"]) ?? "", name: textOf(entry["id"]) ?? "" })) ?? null;
  }

  async *complete(request: AiRequest): AsyncGenerator<AiStreamEvent, void, undefined> {
    const response = await sendAnswerRequest({
      url: `${this.base}/chat/completions`,
      name: this.name,
      origin: this.origin,
      model: request.model,
      headers: () => ({ ...this.headers(), "content-type": "application/json", accept: "text/event-stream" }),
      body: openAiBody(request, this.official),
      droppable: openAiDroppable,
      rejected: this.rejected,
      ...(request.signal ? { signal: request.signal } : {}),
    });
    if (response.body === null) throw new AiError("badResponse", `${this.name} sent no answer`);
    yield* openAiEvents(response.body, request.tools?.[0], request.signal);
  }
}
