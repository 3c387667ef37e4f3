// @vitest-environment node
import { describe, expect, it } from "vitest";
import { AiError } from "./AiError";
import { maxLineLength, readServerSentEvents } from "./serverSentEvents";
import { bodyOf, collect, failureOf } from "./testing";

const euro = new TextEncoder().encode("data: 5 €\n\n");

describe("readServerSentEvents", () => {
  it.each<[string, (string | Uint8Array)[], { event: string; data: string }[]]>([
    [
      "LF line ends",
      ["data: a\n\n", "event: x\ndata: b\n\n"],
      [
        { event: "message", data: "a" },
        { event: "x", data: "b" },
      ],
    ],
    [
      "CR line ends",
      ["data: a\r\revent: x\rdata: b\r\r"],
      [
        { event: "message", data: "a" },
        { event: "x", data: "b" },
      ],
    ],
    [
      "CR LF split between chunks",
      ["data: a\r", "\n\r", "\ndata: b\r\n\r\n"],
      [
        { event: "message", data: "a" },
        { event: "message", data: "b" },
      ],
    ],
    ["one CR LF, not two line ends, across chunks", ["data: a\r", "\ndata: b\r\n\r\n"], [{ event: "message", data: "a\nb" }]],
    ["comments and other fields", [": keep-alive\nid: 3\nretry: 10\ndata: a\n\n"], [{ event: "message", data: "a" }]],
    ["multi-line data", ["data: one\ndata:two\ndata:  three\n\n"], [{ event: "message", data: "one\ntwo\n three" }]],
    ["a field without a colon", ["data\n\n"], [{ event: "message", data: "" }]],
    ["an empty event", ["\n\n\ndata: a\n\n"], [{ event: "message", data: "a" }]],
    ["a name without data", ["event: ping\n\n"], [{ event: "ping", data: "" }]],
    [
      "no final blank line",
      ["data: a\n\ndata: b\nevent: end"],
      [
        { event: "message", data: "a" },
        { event: "end", data: "b" },
      ],
    ],
    ["a last line without a colon dropped", ["data: b\nstray"], [{ event: "message", data: "b" }]],
    ["a character split across chunks", [euro.slice(0, 8), euro.slice(8)], [{ event: "message", data: "5 €" }]],
    ["a line split across many chunks", ["da", "ta: lo", "ng", "\n", "\n"], [{ event: "message", data: "long" }]],
  ])("reads %s", async (_, chunks, events) => {
    expect(await collect(readServerSentEvents(bodyOf(chunks)))).toEqual(events);
  });

  it("stops before a read when the signal is aborted, and while a read waits", async () => {
    const stopper = new AbortController();
    stopper.abort();
    const before = await failureOf(collect(readServerSentEvents(bodyOf(["data: a\n\n"]), stopper.signal)));
    expect(before).toMatchObject({ kind: "aborted", message: "Stopped" });

    const waiting = new AbortController();
    const never = new ReadableStream<Uint8Array>({ start: (c) => c.enqueue(new TextEncoder().encode("data: a\n\n")) });
    const seen: string[] = [];
    const reading = (async () => {
      for await (const event of readServerSentEvents(never, waiting.signal)) {
        seen.push(event.data);
        setTimeout(() => waiting.abort(), 5);
      }
    })();
    expect(await failureOf(reading)).toMatchObject({ kind: "aborted" });
    expect(seen).toEqual(["a"]);
  });

  it("reports a failing read as an interrupted connection", async () => {
    const broken = new ReadableStream<Uint8Array>({
      pull(controller) {
        controller.error(new TypeError("socket hang up"));
      },
    });
    expect(await failureOf(collect(readServerSentEvents(broken)))).toMatchObject({
      kind: "network",
      message: "The connection was interrupted",
    });
  });

  it("refuses a line longer than the cap, and takes one just within it", async () => {
    const chunk = "x".repeat(1024 * 1024);
    const tooLong = ["data: ", ...Array.from({ length: 8 }, () => chunk), "\n\n"];
    const error = await failureOf(collect(readServerSentEvents(bodyOf(tooLong))));
    expect(error).toBeInstanceOf(AiError);
    expect(error).toMatchObject({ kind: "badResponse", message: "The provider sent an unreadable stream" });
    const within = ["data: ", "x".repeat(maxLineLength - "data: ".length), "\n\n"];
    const [event] = await collect(readServerSentEvents(bodyOf(within)));
    expect(event?.data.length).toBe(maxLineLength - "data: ".length);
  });

  it("releases the body when the reader stops early", async () => {
    const body = bodyOf(["data: a\n\n", "data: b\n\n"]);
    for await (const event of readServerSentEvents(body)) {
      expect(event.data).toBe("a");
      break;
    }
    expect(body.locked).toBe(false);
  });
});
