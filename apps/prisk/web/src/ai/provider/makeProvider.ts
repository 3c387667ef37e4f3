// Providers made from the settings: the factory, and the name and origin the settings show.
import { AnthropicProvider, type ProviderOptions } from "./AnthropicProvider";
import { OpenAiCompatibleProvider } from "./OpenAiCompatibleProvider";
import type { AiProvider, ProviderKind } from "./types";

/** A provider of a kind; an invalid base URL raises an "invalid" `AiError` here. */
export function makeProvider(kind: ProviderKind, key: string, baseUrl: string, options: ProviderOptions = {}): AiProvider {
  return kind === "openai" ? new OpenAiCompatibleProvider(key, baseUrl, options) : new AnthropicProvider(key, baseUrl, options);
}

const fallbackNames: Readonly<Record<ProviderKind, string>> = { anthropic: "Anthropic", openai: "OpenAI-compatible" };

/** The name of the provider at a base URL, or the kind's general name when the URL is invalid. */
export function providerDisplayName(kind: ProviderKind, baseUrl: string, allowHttp = false): string {
  try {
    return makeProvider(kind, "", baseUrl, { allowHttp }).name;
  } catch {
    return fallbackNames[kind];
  }
}

/** The origin the assistant contacts for a base URL, or the raw text when the URL is invalid. */
export function providerOrigin(kind: ProviderKind, baseUrl: string, allowHttp = false): string {
  try {
    return makeProvider(kind, "", baseUrl, { allowHttp }).origin;
  } catch {
    return baseUrl;
  }
}
