import { afterEach, describe, expect, it, vi } from "vitest";
import type { Backend } from "../host/Backend";
import { readDeckReply } from "../host/deckReply";
import type { Presentation } from "../model";
import { checkReply, PriskApi } from "./PriskApi";
import { PriskApiError } from "./PriskApiError";
import { maxShapeQueries } from "./shapeQuery";

const envelope = { revision: 1, patch: {}, canUndo: false, canRedo: false, dirty: false };

function failure(run: () => unknown): { code: string; message: string } {
  try {
    run();
  } catch (error) {
    if (error instanceof PriskApiError) return { code: error.code, message: error.message };
    throw error;
  }
  throw new Error("no failure");
}

describe("checkReply", () => {
  it.each([
    ["an array", [1], "patch", "bad_response", "reply is not an object: [1]"],
    ["null", null, "patch", "bad_response", "reply is not an object: null"],
    ["an engine error", { err: { code: "unknown_slide", message: "unknown slide 9" } }, "patch", "unknown_slide", "unknown slide 9"],
    [
      "an error without a text code",
      { err: { code: 5, message: "x" } },
      "patch",
      "bad_response",
      'malformed error reply: {"err":{"code":5,"message":"x"}}',
    ],
    ["ok beside err", { ok: {}, err: {} }, "patch", "bad_response", 'reply is neither ok nor err: {"ok":{},"err":{}}'],
    ["ok that is a list", { ok: [] }, "patch", "bad_response", 'reply is neither ok nor err: {"ok":[]}'],
    ["another type", { ok: { type: "media" } }, "patch", "bad_response", 'expected a "patch" reply, got "media"'],
    ["no type", { ok: {} }, "saved", "bad_response", 'expected a "saved" reply, got "undefined"'],
    ["a missing member", { ok: { type: "media", contentType: "image/png" } }, "media", "bad_response", '"media" reply lacks "bytesBase64"'],
    [
      "a member of the wrong kind",
      { ok: { type: "documentState", dirty: "no", revision: 1 } },
      "documentState",
      "bad_response",
      '"documentState" reply lacks "dirty"',
    ],
    ["a list for an object", { ok: { type: "peeked", presentation: [] } }, "peeked", "bad_response", '"peeked" reply lacks "presentation"'],
    [
      "an envelope without patch",
      { ok: { type: "patch", envelope: { revision: 3 } } },
      "patch",
      "bad_response",
      "patch envelope lacks revision/patch",
    ],
    [
      "an envelope without revision",
      { ok: { type: "presentation", presentation: {}, envelope: { patch: {} } } },
      "presentation",
      "bad_response",
      "patch envelope lacks revision/patch",
    ],
  ])("refuses %s", (_name, reply, expected, code, message) => {
    expect(failure(() => checkReply(reply, expected))).toEqual({ code, message });
  });

  it("cuts a long unreadable reply to 200 characters", () => {
    const reply = { ok: 1, text: "x".repeat(500) };
    const { message } = failure(() => checkReply(reply, "patch"));
    expect(message).toBe(`reply is neither ok nor err: ${JSON.stringify(reply).slice(0, 200)}`);
  });

  it("passes the ok object of a well-formed reply", () => {
    expect(checkReply({ ok: { type: "patch", envelope } }, "patch")).toEqual({ type: "patch", envelope });
    expect(checkReply({ ok: { type: "shapePaths" } }, "shapePaths")).toEqual({ type: "shapePaths" });
  });
});

function apiAnswering(answer: (request: Record<string, unknown>) => unknown) {
  const sent: Record<string, unknown>[] = [];
  const backend = {
    dispatch: (request: Record<string, unknown>) => {
      sent.push(request);
      return Promise.resolve(answer(request));
    },
  } as unknown as Backend;
  return { api: new PriskApi(backend), sent };
}

describe("PriskApi", () => {
  it("sends optional members only when given", async () => {
    const { api, sent } = apiAnswering((request) => {
      if (request["type"] === "saved" || request["type"] === "savePptx")
        return { ok: { type: "saved", bytesBase64: "", suggestedName: "a.pptx" } };
      if (request["type"] === "markSaved") return { ok: { type: "documentState", dirty: false, revision: 1 } };
      return { ok: { type: "presentation", presentation: {}, envelope } };
    });
    await api.restoreRecovery("{}");
    await api.restoreRecovery("{}", "a.pptx");
    await api.markSaved();
    await api.markSaved("b.pptx");
    await api.savePptx();
    await api.savePptx("slideSorter", { sorterZoom: 90, restoredLeft: 15620, restoredTop: 100000 });
    expect(sent).toEqual([
      { type: "restoreRecovery", json: "{}" },
      { type: "restoreRecovery", json: "{}", name: "a.pptx" },
      { type: "markSaved" },
      { type: "markSaved", name: "b.pptx" },
      { type: "savePptx" },
      { type: "savePptx", lastView: "slideSorter", viewState: { sorterZoom: 90, restoredLeft: 15620, restoredTop: 100000 } },
    ]);
  });

  it("turns a failed dispatch into a transport error", async () => {
    const backend = { dispatch: () => Promise.reject(new Error("the shell is gone")) } as unknown as Backend;
    await expect(new PriskApi(backend).undo()).rejects.toMatchObject({
      name: "PriskApiError",
      code: "transport",
      message: "the shell is gone",
    });
  });

  it("asks for more outlines than one request carries in requests of the engine's limit, answers in order", async () => {
    const { api, sent } = apiAnswering((request) => ({
      ok: { type: "shapePaths", shapes: (request["queries"] as { w: number }[]).map(({ w }) => ({ paths: [], w })) },
    }));
    const queries = Array.from({ length: 2 * maxShapeQueries + 1 }, (_, w) => ({
      kind: { kind: "preset", value: "rect" } as const,
      w,
      h: 1,
    }));
    const answers = await api.shapePaths(queries);
    expect(sent.map((request) => (request["queries"] as unknown[]).length)).toEqual([maxShapeQueries, maxShapeQueries, 1]);
    expect(answers.map((answer) => (answer as unknown as { w: number }).w)).toEqual(queries.map(({ w }) => w));
  });

  it.each([
    ["shapePaths", () => ({ ok: { type: "shapePaths", shapes: [] } }), "shapePaths reply has the wrong number of entries"],
    ["getThemes", () => ({ ok: { type: "themes", themes: {} } }), "themes reply lacks themes"],
  ])("checks the list of %s", async (operation, answer, message) => {
    const { api } = apiAnswering(answer);
    const run = operation === "shapePaths" ? api.shapePaths([{ kind: { kind: "preset", value: "rect" }, w: 1, h: 1 }]) : api.getThemes();
    await expect(run).rejects.toMatchObject({ code: "bad_response", message });
  });
});

describe("a deck's reply read in parts", () => {
  const deck = {
    slides: [
      { id: 1, layout: "title", shapes: [] },
      { id: 2, layout: "title", shapes: [] },
    ],
    master: { shapes: [] },
    layouts: [],
  };
  const deckText = JSON.stringify({ ok: { type: "presentation", presentation: deck, envelope } });
  const slidesText = JSON.stringify(deck.slides);
  afterEach(() => vi.restoreAllMocks());

  /** An API over a host that reads a deck's reply in parts; `log` tells what was sent and what read, in order. */
  function textApi(answer: (type: string) => string, log: string[]) {
    const text = (request: Record<string, unknown>) => {
      log.push(`sent ${String(request["type"])}`);
      return Promise.resolve(answer(String(request["type"])));
    };
    const backend = {
      dispatch: (request: Record<string, unknown>) => text(request).then(JSON.parse),
      dispatchDeck: (request: Record<string, unknown>, early: (deck: Presentation) => void) =>
        text(request).then((reply) => readDeckReply(reply, early)),
    };
    const parse = JSON.parse.bind(JSON);
    vi.spyOn(JSON, "parse").mockImplementation((source: string, reviver) => {
      if (source === slidesText) log.push("slides read");
      return parse(source, reviver) as unknown;
    });
    return new PriskApi(backend as unknown as Backend);
  }
  const shapes = JSON.stringify({ ok: { type: "shapePaths", shapes: [] } });

  it("hands the design and first slide on first, and what is asked for then is sent before the other slides are read", async () => {
    const log: string[] = [];
    const api = textApi((type) => (type === "shapePaths" ? shapes : deckText), log);
    const reply = await api.getPresentation((early) => {
      log.push(`early ${early.slides.map((s) => s.id).join()} of ${Object.keys(early).join()}`);
      // As the outline cache does: the request goes in a microtask of its own.
      queueMicrotask(() => void api.shapePaths([]));
    });
    expect(log).toEqual(["sent getPresentation", "early 1 of master,layouts,slides", "sent shapePaths", "slides read"]);
    expect(reply).toEqual({ type: "presentation", presentation: deck, envelope });
  });

  it.each([
    ["an engine error", JSON.stringify({ err: { code: "no_document", message: "none" } }), { code: "no_document", message: "none" }],
    ["a reply of another type", JSON.stringify({ ok: { type: "patch", envelope } }), { code: "bad_response" }],
    ["a reply that is not JSON", "<html>", { code: "transport" }],
  ])("reads and checks whole %s, with nothing handed on", async (_, text, failure) => {
    const log: string[] = [];
    await expect(textApi(() => text, log).getPresentation(() => log.push("early"))).rejects.toMatchObject(failure);
    expect(log).toEqual(["sent getPresentation"]);
  });

  it("gives the deck when what it was handed to fails", async () => {
    const api = textApi(() => deckText, []);
    await expect(
      api.getPresentation(() => {
        throw new Error("not drawn");
      }),
    ).resolves.toMatchObject({ presentation: deck });
  });
});
