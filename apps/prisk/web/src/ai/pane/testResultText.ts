// The line the settings page shows after a connection test, and the error classes it names.
import type { Translator } from "../../services/i18n/catalogs";
import { isAiError } from "../provider/AiError";
import { oneLineError } from "../session/aiErrorText";
import type { TestResult } from "../session/AssistantSession";

export interface ResultLine {
  readonly ok: boolean;
  readonly text: string;
}

const classes: Readonly<Record<string, string>> = {
  auth: "key",
  noKey: "key",
  rateLimit: "limit",
  overloaded: "limit",
  notFound: "model",
  invalid: "model",
  refusal: "model",
  noVision: "model",
  network: "connection",
  cors: "connection",
  csp: "connection",
  server: "server",
  badResponse: "server",
};

/** What kind of failure it was, in the user's words ("general" for the rest: a key ending in ".other" would read as a plural form). */
export function errorClass(error: unknown, t: Translator): string {
  const kind = isAiError(error) ? error.kind : "";
  return t(`ai.errClass.${classes[kind] ?? "general"}`);
}

/**
 * A failure's one-line text. Failures of the secret store come from the shell as records with a
 * message; that message is what the user reads.
 */
export function failureText(error: unknown, t: Translator): string {
  if (!isAiError(error) && typeof error === "object" && error !== null && !(error instanceof Error)) {
    const message = (error as { message?: unknown }).message;
    if (typeof message === "string") return message;
  }
  return oneLineError(error, t);
}

export function testResultLine(result: TestResult, t: Translator): ResultLine {
  const { listError, modelError, models, model } = result;
  if (!result.checked) {
    return { ok: false, text: `${t("ai.settings.testFailed", { kind: errorClass(listError, t) })} ${oneLineError(listError, t)}` };
  }
  if (modelError !== undefined) {
    const head =
      listError !== undefined
        ? t("ai.settings.testFailed", { kind: errorClass(modelError, t) })
        : t("ai.settings.testModelFailed", { model, kind: errorClass(modelError, t) });
    return { ok: false, text: `${head} ${oneLineError(modelError, t)}` };
  }
  const head = models !== null && listError === undefined ? t("ai.settings.testOk", { count: models.length }) : t("ai.settings.testNoList");
  return { ok: true, text: `${head} ${t("ai.settings.testModelOk", { model })}` };
}
