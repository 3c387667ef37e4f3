// The assistant's one error value. The message is a short English technical text; what the user
// reads is chosen by kind, with the provider's own words (or the blocked origin) as detail.

export type AiErrorKind =
  // Transport and provider failures.
  | "aborted"
  | "csp"
  | "network"
  | "cors"
  | "auth"
  | "rateLimit"
  | "overloaded"
  | "notFound"
  | "server"
  | "invalid"
  | "badResponse"
  // Raised by the session.
  | "noKey"
  | "off"
  | "busy"
  | "noVision"
  | "refusal"
  | "truncated"
  | "noResult"
  // Raised while preparing pictures.
  | "imageUnsupported"
  | "imageTooLarge";

export interface AiErrorFields {
  readonly status?: number;
  /** Whole seconds, from a rate-limit answer. */
  readonly retryAfter?: number;
  readonly detail?: string;
}

export class AiError extends Error {
  readonly kind: AiErrorKind;
  readonly status: number | undefined;
  readonly retryAfter: number | undefined;
  readonly detail: string | undefined;

  constructor(kind: AiErrorKind, message: string, fields: AiErrorFields = {}) {
    super(message);
    this.name = "AiError";
    this.kind = kind;
    this.status = fields.status;
    this.retryAfter = fields.retryAfter;
    this.detail = fields.detail;
  }
}

export function isAiError(value: unknown): value is AiError {
  return value instanceof AiError;
}

/** The cancellation every stopped request surfaces as. */
export function stopped(): AiError {
  return new AiError("aborted", "Stopped");
}
