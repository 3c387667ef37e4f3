// Helpers of the provider tests: requests, bodies made of given chunks, and the events of a stream
// collected.
import type { AiRequest } from "./types";

/** A body that delivers the given chunks in order; texts are encoded as UTF-8. */
export function bodyOf(chunks: readonly (string | Uint8Array)[]): ReadableStream<Uint8Array> {
  const encoder = new TextEncoder();
  let next = 0;
  return new ReadableStream<Uint8Array>({
    pull(controller) {
      const chunk = chunks[next++];
      if (chunk === undefined) controller.close();
      else controller.enqueue(typeof chunk === "string" ? encoder.encode(chunk) : chunk);
    },
  });
}

/** The text of server-sent events, each a name (or none) and its data. */
export function sseText(events: readonly (readonly [string | null, unknown])[]): string {
  return events
    .map(([name, data]) => `${name === null ? "" : `event: ${name}\n`}data: ${typeof data === "string" ? data : JSON.stringify(data)}\n\n`)
    .join("");
}

export async function collect<T>(stream: AsyncIterable<T>): Promise<T[]> {
  const out: T[] = [];
  for await (const item of stream) out.push(item);
  return out;
}

/** The error a promise rejects with. */
export async function failureOf(promise: Promise<unknown>): Promise<unknown> {
  try {
    await promise;
  } catch (error) {
    return error;
  }
  throw new Error("expected a failure");
}

/** A one-question request for a model. */
export function ask(model: string, extra: Partial<AiRequest> = {}): AiRequest {
  return { model, system: "S", messages: [{ role: "user", content: "Q" }], maxTokens: 100, stream: true, ...extra };
}
