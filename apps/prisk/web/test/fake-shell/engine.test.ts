import { describe, expect, it } from "vitest";
import { FakeEngine } from "./engine";
import cases from "./protocol-cases.json";

type Reply = { ok?: Record<string, unknown>; err?: { code: string; message: string } };
const send = (engine: FakeEngine, request: unknown): Reply => JSON.parse(engine.dispatch(JSON.stringify(request))) as Reply;
const ok = (engine: FakeEngine, request: unknown) => {
  const reply = send(engine, request);
  if (!reply.ok) throw new Error(JSON.stringify(reply.err));
  return reply.ok;
};
const envelopeOf = (engine: FakeEngine, request: unknown) =>
  ok(engine, request)["envelope"] as Record<string, unknown> & { patch: Record<string, unknown> };

const rect = (id: number, x = 0) => ({
  id,
  name: "",
  kind: { kind: "auto", value: { geometry: "rect" } },
  transform: { x, y: 0, w: 10, h: 10 },
});

describe("the dispatcher's cases", () => {
  it.each(cases.cases.map((c) => [c.name, c.steps] as const))("%s", (_name, steps) => {
    const engine = new FakeEngine();
    for (const step of steps as readonly { request: string; reply?: string; code?: string }[]) {
      const reply = engine.dispatch(step.request);
      if (step.reply !== undefined) expect(reply, step.request).toBe(step.reply);
      if (step.code !== undefined) expect((JSON.parse(reply) as Reply).err?.code, step.request).toBe(step.code);
    }
  });
});

describe("the fake engine", () => {
  it.each([
    [["apply", { type: "compound", commands: [] }], "patch"],
    [["undo"], "patch"],
    [["redo"], "patch"],
    [["load", { slides: [] }], "presentation"],
    [["getPresentation"], "presentation"],
    [["newPresentation"], "presentation"],
    [["openPptx", Buffer.from('{"slides":[]}').toString("base64"), "a.pptx"], "opened"],
    [["saveTheme"], "saved"],
    [["savePptx", "outline", { zoom: 5 }, {}], "saved"],
    [["recoverySnapshot"], "recoverySnapshot"],
    [["restoreRecovery", '{"slides":[]}'], "presentation"],
    [["documentState"], "documentState"],
    [["markSaved", "a.pptx"], "documentState"],
    [["shapePaths", [{ kind: { kind: "preset", value: "star5" }, w: 1, h: 2 }]], "shapePaths"],
    [["getThemes"], "themes"],
    [["peekPresentation", Buffer.from('{"slides":[]}').toString("base64")], "peeked"],
  ])("answers %j with a %s reply", (request, type) => {
    expect(ok(new FakeEngine(), request)["type"]).toBe(type);
  });

  it("writes replies, envelopes and presentations in the engine's key orders", () => {
    const engine = new FakeEngine();
    const reply = ok(engine, { type: "getPresentation" });
    expect(Object.keys(reply)).toEqual(["type", "presentation", "envelope"]);
    expect(Object.keys(reply["presentation"] as object)).toEqual(["slideSize", "slides", "master", "layouts", "theme", "media"]);
    const env = envelopeOf(engine, { type: "apply", command: { type: "addShape", slide: 1, shape: rect(-1) } });
    expect(Object.keys(env)).toEqual(["revision", "patch", "canUndo", "canRedo", "dirty"]);
    expect(Object.keys(env.patch)).toEqual(["slidesOrder", "slides", "deletedSlides", "idMap", "slideSize", "info"]);
    expect(Object.keys(ok(engine, { type: "recoverySnapshot" }))).toEqual(["type", "json", "revision", "dirty", "name"]);
  });

  it("runs commands with their temporary ids, undoes and redoes them", () => {
    const engine = new FakeEngine({ slides: [{ id: 5, layout: "blank", shapes: [] }] });
    const added = envelopeOf(engine, {
      type: "apply",
      command: {
        type: "compound",
        commands: [
          { type: "addShape", slide: 5, shape: rect(-1) },
          { type: "setTransform", shapes: [[-1, { x: 7, y: 8, w: 9, h: 10 }]] },
          { type: "addSlide", after: 5, layout: "title" },
        ],
      },
    });
    expect(added).toMatchObject({ revision: 1, canUndo: true, canRedo: false, dirty: true });
    expect(added.patch["idMap"]).toEqual([[-1, 6]]);
    expect(added.patch["slidesOrder"]).toEqual([5, 7]);
    expect(added.patch["slides"]).toEqual([
      { id: 5, layout: "blank", shapes: [{ ...rect(6), name: "Shape 6", transform: { x: 7, y: 8, w: 9, h: 10 } }] },
      { id: 7, layout: "title", shapes: [] },
    ]);
    const undone = envelopeOf(engine, { type: "undo" });
    expect(undone).toMatchObject({
      revision: 2,
      canUndo: false,
      canRedo: true,
      dirty: false,
      patch: { slidesOrder: [5], deletedSlides: [7], idMap: [] },
    });
    const redone = envelopeOf(engine, { type: "redo" });
    expect(redone).toMatchObject({ revision: 3, canUndo: true, dirty: true, patch: { slidesOrder: [5, 7] } });
  });

  it("keeps the document when a command fails and refuses commands it does not run", () => {
    const engine = new FakeEngine({ slides: [{ id: 5, layout: "blank", shapes: [rect(6)] }] });
    const before = engine.presentation();
    expect(
      send(engine, {
        type: "apply",
        command: {
          type: "compound",
          commands: [
            { type: "deleteShapes", ids: [6] },
            { type: "moveSlide", id: 5, toIndex: 1 },
          ],
        },
      }).err?.code,
    ).toBe("invalid_command");
    expect(
      send(engine, { type: "apply", command: { type: "setTransform", shapes: [[-4, { x: 0, y: 0, w: 1, h: 1 }]] } }).err?.message,
    ).toBe("invalid command: unknown temporary id -4");
    expect(send(engine, { type: "apply", command: { type: "deleteShapes", ids: [99] } }).err).toEqual({
      code: "unknown_shape",
      message: "unknown shape 99",
    });
    expect(send(engine, { type: "apply", command: { type: "setName", shape: 6, name: "x" } }).err?.code).toBe("invalid_command");
    expect(engine.presentation()).toEqual(before);
    expect(ok(engine, { type: "documentState" })).toMatchObject({ revision: 0, dirty: false });
  });

  it("tracks the saved depth: undoing past a save is dirty, a new edit there loses the saved state", () => {
    const engine = new FakeEngine({ slides: [{ id: 5, layout: "blank", shapes: [] }] });
    const add = { type: "apply", command: { type: "addSlide", layout: "blank" } };
    ok(engine, add);
    ok(engine, { type: "markSaved" });
    expect(envelopeOf(engine, { type: "undo" }).dirty).toBe(true);
    expect(envelopeOf(engine, { type: "redo" }).dirty).toBe(false);
    ok(engine, { type: "undo" });
    expect(envelopeOf(engine, add).dirty).toBe(true);
    expect(envelopeOf(engine, { type: "undo" }).dirty).toBe(true);
  });

  it("stores the view state of a save, clamped", () => {
    const engine = new FakeEngine();
    ok(engine, {
      type: "savePptx",
      lastView: "slideSorter",
      viewState: { zoom: 1000, sorterZoom: 5, restoredLeft: 250000, restoredTop: 94660 },
    });
    expect(engine.presentation()["view"]).toMatchObject({
      lastView: "slideSorter",
      zoom: 400,
      sorterZoom: 10,
      restoredLeft: 100000,
      restoredTop: 94660,
    });
    ok(engine, { type: "savePptx", viewState: { zoom: null } });
    expect(engine.presentation()["view"]).not.toHaveProperty("zoom");
  });

  it("fails a whole path request on one unreadable query", () => {
    const engine = new FakeEngine();
    const query = (value: string) => ({ kind: { kind: "preset", value }, w: 1, h: 1 });
    expect(send(engine, { type: "shapePaths", queries: [query("rect"), query("noSuchPreset")] }).err?.code).toBe("bad_request");
    expect((ok(engine, { type: "shapePaths", queries: [query("rect")] })["shapes"] as unknown[]).length).toBe(1);
  });
});
