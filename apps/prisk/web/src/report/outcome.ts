// What the report relay's answer means, and the text the dialog shows for it.
import type { Translator } from "../services/i18n/catalogs";
import { cutCodePoints } from "./limits";

export type ReportOutcome =
  | { readonly kind: "ok"; readonly number: number; readonly url: string; readonly warnings: readonly string[] }
  | { readonly kind: "failed"; readonly status: number }
  | { readonly kind: "invalid"; readonly message: string }
  | { readonly kind: "tooLarge" }
  | { readonly kind: "rateLimited"; readonly retryAfterSeconds: number }
  | { readonly kind: "github" }
  | { readonly kind: "offline" }
  | { readonly kind: "network" };

const defaultWaitSeconds = 3600;

function seconds(value: unknown): number | undefined {
  const n = typeof value === "string" && value.trim() !== "" ? Number(value) : value;
  return typeof n === "number" && Number.isFinite(n) && n >= 0 ? Math.ceil(n) : undefined;
}

/** The outcome of an answer with `status`, its "retry-after" header and its body read as JSON. */
export function outcomeOf(status: number, retryAfter: string | null, body: unknown): ReportOutcome {
  const answer = typeof body === "object" && body !== null ? (body as Record<string, unknown>) : {};
  if (status === 200 || status === 201) {
    const { number, url } = answer;
    if (typeof number === "number" && Number.isFinite(number) && typeof url === "string" && url.startsWith("https://")) {
      const warnings = Array.isArray(answer["warnings"]) ? answer["warnings"].filter((w): w is string => typeof w === "string") : [];
      return { kind: "ok", number, url, warnings };
    }
    return { kind: "failed", status };
  }
  switch (status) {
    case 400:
      return { kind: "invalid", message: typeof answer["error"] === "string" ? cutCodePoints(answer["error"], 300) : "" };
    case 413:
      return { kind: "tooLarge" };
    case 429:
      return { kind: "rateLimited", retryAfterSeconds: seconds(answer["retryAfterSeconds"]) ?? seconds(retryAfter) ?? defaultWaitSeconds };
    case 502:
      return { kind: "github" };
    default:
      return { kind: "failed", status };
  }
}

/** Whole minutes of a wait of `ms`: 0 when none is left, else at least 1. */
export function waitMinutes(ms: number): number {
  return ms <= 0 ? 0 : Math.max(1, Math.ceil(ms / 60_000));
}

/** The error line for an outcome; none for success. */
export function outcomeText(outcome: ReportOutcome, t: Translator): string | null {
  switch (outcome.kind) {
    case "ok":
      return null;
    case "failed":
      return t("report.err.failed", { status: outcome.status });
    case "invalid":
      return t("report.err.invalid", { message: outcome.message });
    case "tooLarge":
      return t("report.err.tooLarge");
    case "rateLimited":
      return t("report.err.rate", { minutes: waitMinutes(Math.max(1000, outcome.retryAfterSeconds * 1000)) });
    case "github":
      return t("report.err.github");
    case "offline":
      return t("report.err.offline");
    case "network":
      return t("report.err.network");
  }
}
