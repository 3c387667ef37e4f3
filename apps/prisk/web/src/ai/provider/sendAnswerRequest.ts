// One request for an answer: sent, and sent once more without a field the service refused.
// Nothing else is retried: rate limits and overload go to the user with their waiting time.
import { classifyFailure } from "./classify";
import { providerFetch } from "./providerFetch";
import { refusedField, type RejectedFields } from "./rejectedFields";

export interface AnswerRequest {
  readonly url: string;
  readonly name: string;
  readonly origin: string;
  readonly model: string;
  /** The headers for a body; called again when the body changes. */
  readonly headers: (body: Readonly<Record<string, unknown>>) => Record<string, string>;
  readonly body: Record<string, unknown>;
  readonly droppable: readonly string[];
  readonly rejected: RejectedFields;
  readonly signal?: AbortSignal;
}

export async function sendAnswerRequest(request: AnswerRequest): Promise<Response> {
  const { origin, model, rejected } = request;
  const send = (body: Record<string, unknown>) =>
    providerFetch(request.url, {
      method: "POST",
      headers: request.headers(body),
      body: JSON.stringify(body),
      ...(request.signal ? { signal: request.signal } : {}),
    });
  const first = rejected.strip(origin, model, request.body);
  const response = await send(first);
  if (response.ok) return response;
  const failure = await classifyFailure(response, request.name);
  const field = response.status === 400 ? refusedField(failure.detail, first, request.droppable) : undefined;
  if (field === undefined) throw failure;
  rejected.remember(origin, model, field);
  const again = await send(rejected.strip(origin, model, request.body));
  if (again.ok) return again;
  throw await classifyFailure(again, request.name);
}
