// What the user reads of a failure: a text by kind from the catalogs, and the technical detail
// (the provider's own words, or the technical message) apart from it.
import type { Translator } from "../../services/i18n/catalogs";
import { isAiError } from "../provider/AiError";

export interface ErrorText {
  readonly text: string;
  readonly detail?: string;
}

/** The more specific text of an unusable answer, from its technical message. */
function badResponseText(message: string, t: Translator): string | undefined {
  if (message === "The provider sent an unreadable stream") return t("ai.err.bad.stream");
  if (message.endsWith(" sent no answer")) return t("ai.err.bad.noAnswer", { provider: message.slice(0, -" sent no answer".length) });
  if (message === "The model returned an incomplete or invalid structured answer") return t("ai.err.bad.incomplete");
  if (message.startsWith("The model's answer is not a valid ")) return t("ai.err.bad.invalid");
  const slides = /^The answer has (\d+) slides; at most (\d+) are added$/.exec(message);
  if (slides) return t("ai.err.bad.slides", { count: Number(slides[1]), max: Number(slides[2]) });
  return undefined;
}

export function aiErrorText(error: unknown, t: Translator): ErrorText {
  if (!isAiError(error)) return { text: error instanceof Error ? error.message : String(error) };
  const general = t(`ai.err.${error.kind}`);
  if (error.kind === "badResponse") {
    const specific = badResponseText(error.message, t);
    return { text: specific === undefined ? general : `${general} ${specific}`, detail: error.message };
  }
  const text =
    error.kind === "rateLimit" && error.retryAfter !== undefined
      ? `${general} ${t("ai.err.retryIn", { seconds: error.retryAfter })}`
      : general;
  return error.detail === undefined ? { text } : { text, detail: error.detail };
}

/** The one-line form: the text, then the detail in round brackets. */
export function oneLineError(error: unknown, t: Translator): string {
  const { text, detail } = aiErrorText(error, t);
  return detail === undefined ? text : `${text} (${detail})`;
}
