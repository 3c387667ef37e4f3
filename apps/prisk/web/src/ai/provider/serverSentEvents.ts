// Server-sent events read from a streamed body. Lines end with CR LF, CR or LF; an empty line
// dispatches the event gathered so far. A line may not grow past a cap: a stream that never ends
// a line would otherwise hold the whole answer in memory.
import { AiError, stopped } from "./AiError";

export interface ServerSentEvent {
  readonly event: string;
  readonly data: string;
}

/** The longest line accepted, in UTF-16 code units (8 MiB of plain text). */
export const maxLineLength = 8 * 1024 * 1024;

const unreadable = () => new AiError("badResponse", "The provider sent an unreadable stream");

class EventBuilder {
  private name = "";
  private data: string[] = [];

  /** Takes one line; returns the event an empty line completes. */
  line(line: string, fieldsOnly = false): ServerSentEvent | undefined {
    if (line === "") return this.dispatch();
    if (line.startsWith(":")) return undefined;
    const colon = line.indexOf(":");
    const field = colon < 0 ? line : line.slice(0, colon);
    let value = colon < 0 ? "" : line.slice(colon + 1);
    if (value.startsWith(" ")) value = value.slice(1);
    if (fieldsOnly && colon < 0) return undefined;
    if (field === "event") this.name = value;
    else if (field === "data") this.data.push(value);
    return undefined;
  }

  dispatch(): ServerSentEvent | undefined {
    if (this.name === "" && this.data.length === 0) return undefined;
    const event = { event: this.name === "" ? "message" : this.name, data: this.data.join("\n") };
    this.name = "";
    this.data = [];
    return event;
  }
}

export async function* readServerSentEvents(
  body: ReadableStream<Uint8Array>,
  signal?: AbortSignal,
): AsyncGenerator<ServerSentEvent, void, undefined> {
  const reader = body.getReader();
  const decoder = new TextDecoder("utf-8");
  const builder = new EventBuilder();
  let buffer = "";
  // Where the search for the next line end resumes: the text before it holds none.
  let searched = 0;
  let finished = false;
  // A stop while a read waits cancels the read, so that it settles at once.
  const onAbort = () => void reader.cancel().catch(() => undefined);
  signal?.addEventListener("abort", onAbort);
  try {
    for (;;) {
      if (signal?.aborted) throw stopped();
      let chunk: ReadableStreamReadResult<Uint8Array>;
      try {
        chunk = await reader.read();
      } catch (error) {
        if (signal?.aborted || (error instanceof Error && error.name === "AbortError")) throw stopped();
        throw new AiError("network", "The connection was interrupted");
      }
      if (signal?.aborted) throw stopped();
      if (chunk.done) break;
      buffer += decoder.decode(chunk.value, { stream: true });
      let start = 0;
      for (;;) {
        const from = Math.max(start, searched);
        const cr = buffer.indexOf("\r", from);
        const lf = buffer.indexOf("\n", from);
        const end = cr < 0 ? lf : lf < 0 ? cr : Math.min(cr, lf);
        // A CR at the end of the buffer may be the first half of a CR LF still on its way.
        if (end < 0 || (end === cr && cr === buffer.length - 1)) {
          searched = end < 0 ? buffer.length : cr;
          break;
        }
        const event = builder.line(buffer.slice(start, end));
        start = end === cr && buffer[cr + 1] === "\n" ? end + 2 : end + 1;
        if (event) yield event;
      }
      buffer = buffer.slice(start);
      searched -= start;
      if (buffer.length > maxLineLength) throw unreadable();
    }
    finished = true;
    buffer += decoder.decode();
    for (const line of buffer.split(/\r\n|\r|\n/)) {
      if (line !== "") builder.line(line, true);
    }
    const last = builder.dispatch();
    if (last) yield last;
  } finally {
    signal?.removeEventListener("abort", onAbort);
    if (!finished) void reader.cancel().catch(() => undefined);
    try {
      reader.releaseLock();
    } catch {
      // A read still pending keeps the lock in older engines; the cancel above ends it.
    }
  }
}
