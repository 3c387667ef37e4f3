// The settings page's connection test: the service's model list, then one minimal answer.
import { AiError, isAiError } from "../provider/AiError";
import type { AiProvider, ListedModel } from "../provider/types";

export interface TestResult {
  /** The service's model list; null when it offers none or listing failed. */
  readonly models: readonly ListedModel[] | null;
  readonly listError?: unknown;
  /** The model was tried. */
  readonly checked: boolean;
  readonly modelError?: unknown;
  readonly model: string;
}

/** Listing failures after which a model request cannot succeed either. */
const unreachable = new Set(["auth", "csp", "cors", "network"]);

export async function testConnection(provider: AiProvider, model: string): Promise<TestResult> {
  let models: readonly ListedModel[] | null = null;
  let listError: unknown;
  try {
    models = await provider.test();
  } catch (error) {
    listError = error;
    if (isAiError(error) && unreachable.has(error.kind)) return { models: null, listError, checked: false, model };
  }
  let modelError: unknown;
  try {
    const stream = provider.complete({
      model,
      system: "Reply with OK.",
      messages: [{ role: "user", content: "Test" }],
      maxTokens: 1,
      stream: true,
    });
    for await (const event of stream) {
      if (event.type === "stop" && event.reason === "refusal") throw new AiError("refusal", "The model declined");
    }
  } catch (error) {
    modelError = error;
  }
  return {
    models,
    ...(listError === undefined ? {} : { listError }),
    checked: true,
    ...(modelError === undefined ? {} : { modelError }),
    model,
  };
}
