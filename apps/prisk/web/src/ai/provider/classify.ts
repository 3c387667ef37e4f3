// A failed answer turned into an error the user can act on: the kind from the status, the
// provider's own words as detail, and the waiting time of a rate limit.
import { AiError, type AiErrorKind } from "./AiError";

/** The provider's message in a JSON error body: `error` as text, `error.message` or `message`. */
export function errorDetail(body: string): string | undefined {
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    return undefined;
  }
  if (parsed === null || typeof parsed !== "object") return undefined;
  const { error, message } = parsed as { error?: unknown; message?: unknown };
  if (typeof error === "string") return error;
  if (error !== null && typeof error === "object") {
    const inner = (error as { message?: unknown }).message;
    if (typeof inner === "string") return inner;
  }
  return typeof message === "string" ? message : undefined;
}

/** Whole seconds to wait from a "retry-after" value: seconds or an HTTP date; none otherwise. */
export function retryAfterSeconds(value: string | null, now: number = Date.now()): number | undefined {
  if (value === null) return undefined;
  const text = value.trim();
  if (text === "") return undefined;
  if (/^[+-]?(\d+\.?\d*|\.\d+)$/.test(text)) return Math.max(0, Math.ceil(Number(text)));
  const date = Date.parse(text);
  if (!Number.isFinite(date) || !/[A-Za-z]/.test(text)) return undefined;
  return Math.max(0, Math.ceil((date - now) / 1000));
}

interface Classified {
  readonly kind: AiErrorKind;
  readonly message: string;
}

function classifyStatus(status: number, name: string, retryAfter: number | undefined): Classified {
  if (status === 401 || status === 403) return { kind: "auth", message: `${name} rejected the API key` };
  if (status === 429) {
    const wait = retryAfter === undefined ? "" : ` – try again in ${retryAfter} s`;
    return { kind: "rateLimit", message: `${name}: rate limit reached${wait}` };
  }
  if (status === 529 || status === 503) return { kind: "overloaded", message: `${name} is overloaded – try again shortly` };
  if (status === 404) return { kind: "notFound", message: `${name}: not found – check the model and the base URL` };
  if (status >= 500) return { kind: "server", message: `${name}: server error ${status}` };
  return { kind: "invalid", message: `${name} refused the request (${status})` };
}

/** The error of a failed response; its body is read here. */
export async function classifyFailure(response: Response, name: string, now: number = Date.now()): Promise<AiError> {
  let body = "";
  try {
    body = await response.text();
  } catch {
    // An unreadable body only loses the provider's detail.
  }
  const detail = errorDetail(body);
  const retryAfter = response.status === 429 ? retryAfterSeconds(response.headers.get("retry-after"), now) : undefined;
  const { kind, message } = classifyStatus(response.status, name, retryAfter);
  return new AiError(kind, detail === undefined ? message : `${message} (${detail})`, {
    status: response.status,
    ...(retryAfter === undefined ? {} : { retryAfter }),
    ...(detail === undefined ? {} : { detail }),
  });
}
