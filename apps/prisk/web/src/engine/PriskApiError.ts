/**
 * A failed engine request: the engine's error code and message, or the page's own "transport"
 * (the IPC call itself failed) and "bad_response" (the reply has the wrong form).
 */
export class PriskApiError extends Error {
  override readonly name = "PriskApiError";
  readonly code: string;

  constructor(code: string, message: string) {
    super(message);
    this.code = code;
  }
}
