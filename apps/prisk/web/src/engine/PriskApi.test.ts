import { describe, expect, it } from "vitest";
import type { Backend } from "../host/Backend";
import { checkReply, PriskApi } from "./PriskApi";
import { PriskApiError } from "./PriskApiError";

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

  it.each([
    ["shapePaths", () => ({ ok: { type: "shapePaths", shapes: [] } }), "shapePaths reply has the wrong number of entries"],
    ["getThemes", () => ({ ok: { type: "themes", themes: {} } }), "themes reply lacks themes"],
  ])("checks the list of %s", async (operation, answer, message) => {
    const { api } = apiAnswering(answer);
    const run = operation === "shapePaths" ? api.shapePaths([{ kind: { kind: "preset", value: "rect" }, w: 1, h: 1 }]) : api.getThemes();
    await expect(run).rejects.toMatchObject({ code: "bad_response", message });
  });
});
