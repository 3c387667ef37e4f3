// A provider's answer stream read for one action: the pieces collected as they come, the
// structured answer taken from the action's tool, and the stop reason turned into the result.
import { AiError } from "../provider/AiError";
import type { AiStreamEvent } from "../provider/types";
import type { AssistantTool, TokenCounts } from "./types";

/** What has arrived so far; the caller may show it while the answer streams. */
export interface AnswerSoFar {
  text: string;
  thinking: string;
  model: string;
  usage: TokenCounts;
}

/**
 * Reads the stream into `soFar`, calling `onShown` after every piece of text, reasoning or model
 * name, and gives the answer's value: the text, or the tool's parsed structured answer.
 */
export async function readAnswer(
  stream: AsyncIterable<AiStreamEvent>,
  tool: AssistantTool | undefined,
  soFar: AnswerSoFar,
  onShown: () => void,
): Promise<unknown> {
  let answer: { readonly input: unknown } | undefined;
  let reason: string | undefined;
  for await (const event of stream) {
    switch (event.type) {
      case "text":
        soFar.text += event.text;
        onShown();
        break;
      case "thinking":
        soFar.thinking += event.text;
        onShown();
        break;
      case "model":
        soFar.model = event.model;
        onShown();
        break;
      case "toolUse":
        if (answer === undefined && event.name === tool?.name) answer = { input: event.input };
        break;
      case "usage": {
        const { usage } = soFar;
        soFar.usage = {
          input: event.inputTokens ?? usage.input,
          output: event.outputTokens ?? usage.output,
          cacheRead: event.cacheReadTokens ?? usage.cacheRead,
          cacheWrite: event.cacheWriteTokens ?? usage.cacheWrite,
        };
        break;
      }
      case "stop":
        reason = event.reason;
        break;
    }
  }
  if (reason === "refusal") throw new AiError("refusal", "The model declined this request");
  if (!tool) return soFar.text;
  if (reason === "max_tokens") throw new AiError("truncated", "The answer was cut off – raise Max tokens in Settings › AI");
  if (answer === undefined) throw new AiError("noResult", "The model did not return a structured result – try again or rephrase");
  return tool.parse ? tool.parse(answer.input) : answer.input;
}
