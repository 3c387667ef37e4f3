// What the session hands a provider and what comes back: one request shape and one event stream
// for both kinds of service.

export type ProviderKind = "anthropic" | "openai";
export const providerKinds: readonly ProviderKind[] = ["anthropic", "openai"];

export type Effort = "off" | "low" | "medium" | "high";
export const efforts: readonly Effort[] = ["off", "low", "medium", "high"];

export interface AiImage {
  readonly mediaType: string;
  /** Base64, without the data-URL prefix. */
  readonly data: string;
}

export type AiPart = { readonly type: "image"; readonly image: AiImage } | { readonly type: "text"; readonly text: string };

export interface AiMessage {
  readonly role: "user" | "assistant";
  readonly content: string | readonly AiPart[];
}

export interface AiTool {
  readonly name: string;
  readonly description: string;
  /** A JSON schema of the structured answer. */
  readonly schema: object;
}

export interface AiRequest {
  readonly model: string;
  readonly effort?: Effort;
  readonly system: string;
  /** Large, stable document text, sent apart so that the provider can cache it. */
  readonly documentContext?: string;
  readonly messages: readonly AiMessage[];
  readonly maxTokens: number;
  readonly temperature?: number;
  /** The first tool is the structured answer expected. */
  readonly tools?: readonly AiTool[];
  readonly stream: true;
  readonly signal?: AbortSignal;
}

export interface AiUsage {
  readonly inputTokens?: number;
  readonly outputTokens?: number;
  readonly cacheReadTokens?: number;
  readonly cacheWriteTokens?: number;
}

export type AiStreamEvent =
  | { readonly type: "text"; readonly text: string }
  | { readonly type: "thinking"; readonly text: string }
  | { readonly type: "toolUse"; readonly id: string; readonly name: string; readonly input: unknown }
  | ({ readonly type: "usage" } & AiUsage)
  | { readonly type: "model"; readonly model: string }
  | { readonly type: "stop"; readonly reason: string };

export interface AiModel {
  readonly id: string;
  readonly label: string;
}

export interface ListedModel {
  readonly id: string;
  readonly name: string;
}

export interface AiProvider {
  readonly kind: ProviderKind;
  /** The name used in messages. */
  readonly name: string;
  /** The normalised base URL. */
  readonly base: string;
  readonly origin: string;
  /** True when the base URL's origin is that of the kind's public endpoint. */
  readonly official: boolean;
  /** The built-in models offered in the settings; the first is the default. */
  models(): readonly AiModel[];
  /** The service's own model list, or null when its answer holds none. */
  test(signal?: AbortSignal): Promise<ListedModel[] | null>;
  complete(request: AiRequest): AsyncGenerator<AiStreamEvent, void, undefined>;
}
