import { beforeEach, describe, expect, it } from "vitest";
import { FakeEngine } from "../../../test/fake-shell/engine";
import { engineBackend } from "../../../test/fake-shell/engineBackend";
import { backend, deck, fakeFile, rect, sentTypes, started, store } from "../../../test/fake-shell/storeFixture";
import { PriskApi } from "../../engine/PriskApi";
import { ShapePathCache } from "../../engine/ShapePathCache";
import type { Shape } from "../../model";
import { copy, copySlides, duplicateSelection, paste } from "./clipboard";
import { EditorStore } from "../EditorStore";
import { run } from "./editing";
import { init, openBytes } from "./files";
import { select, selectSlide } from "./selection";
import { shortcut } from "./shortcuts";

const slide = (id: number) => store.getState().doc.pres?.slides.find((s) => s.id === id);

beforeEach(() => localStorage.clear());

describe("editing", () => {
  it("sends one action as one request and selects the real id of a copy", async () => {
    await started();
    select(store, [11, 12]);
    await duplicateSelection(store);
    expect(sentTypes()).toEqual(["apply:compound"]);
    expect(store.getState().ui.selection).toEqual([13, 14]);
    expect(slide(1)?.shapes.map((s) => [s.id, s.transform.x, s.transform.y])).toEqual([
      [11, 1000, 2000],
      [12, 0, 0],
      [13, 191500, 192500],
      [14, 190500, 190500],
    ]);
  });

  it("offsets repeated pastes onto the same slide and keeps positions on another", async () => {
    await started();
    select(store, [11]);
    expect(copy(store)).toBe(true);
    for (let i = 0; i < 3; i++) await paste(store);
    selectSlide(store, 2);
    await paste(store);
    const xs = (id: number) => slide(id)?.shapes.map((s) => s.transform.x);
    expect(xs(1)).toEqual([1000, 0, 1000 + 190500, 1000 + 381000, 1000 + 571500]);
    expect(xs(2)).toEqual([1000]);
    expect(slide(2)?.shapes[0]?.name).not.toBe("R11");
  });

  it("pastes copied slides after the current slide", async () => {
    await started();
    copySlides(store, [1]);
    selectSlide(store, 3);
    await paste(store);
    const order = store.getState().doc.pres?.slides.map((s) => s.id);
    expect(order).toEqual([1, 2, 3, 13, 4]);
    expect(store.getState().ui).toMatchObject({ current: 13, slideSel: [13] });
    expect(sentTypes()).toEqual(["apply:duplicateSlide", "apply:moveSlide"]);
  });

  it("turns a failed command into one toast and leaves the mirror as it was", async () => {
    await started();
    const before = store.getState();
    expect(await run(store, { type: "setName", shape: 11, name: "x" })).toBeUndefined();
    const after = store.getState();
    expect(after.ui.toasts).toEqual([{ id: 1, message: "invalid command: setName is not supported by this engine (invalid_command)" }]);
    expect(after.doc.pres).toBe(before.doc.pres);
    expect(after.doc.revision).toBe(before.doc.revision);
  });

  it("undoes and redoes through the engine", async () => {
    await started();
    select(store, [12]);
    await shortcut(store, { kind: "delete" });
    expect(slide(1)?.shapes.map((s) => s.id)).toEqual([11]);
    expect(store.getState().ui.selection).toEqual([]);
    await shortcut(store, { kind: "undo" });
    expect(slide(1)?.shapes.map((s) => s.id)).toEqual([11, 12]);
    expect(store.getState().doc).toMatchObject({ canUndo: false, canRedo: true });
    await shortcut(store, { kind: "redo" });
    expect(slide(1)?.shapes.map((s) => s.id)).toEqual([11]);
  });

  it.each(["editText", "find"])("answers false to the %s shortcut with two shapes selected", async (kind) => {
    await started();
    select(store, [11, 12]);
    expect(await shortcut(store, { kind, dx: 1, dy: 0, op: "bringToFront" })).toBe(false);
    expect(backend.sent).toEqual([]);
    expect(store.getState().ui.editing).toBeUndefined();
  });

  it("fetches each new picture's media once", async () => {
    await started({ ...deck, media: [{ id: 1, contentType: "image/png", data: "AAAA" }] });
    backend.engine.dispatch(
      JSON.stringify({
        type: "load",
        presentation: {
          ...deck,
          media: [
            { id: 1, contentType: "image/png", data: "AAAA" },
            { id: 2, contentType: "image/png", data: "BBBB" },
          ],
        },
      }),
    );
    store.set({ doc: { revision: -1 } });
    const picture = (id: number, media: number): Shape => ({ ...rect(id), kind: { kind: "picture", value: { media } } });
    await run(store, { type: "addShape", slide: 2, shape: picture(-1, 2) });
    await run(store, { type: "addShape", slide: 2, shape: picture(-2, 2) });
    await run(store, { type: "addShape", slide: 2, shape: picture(-3, 1) });
    expect(sentTypes().filter((t) => t === "getMedia")).toHaveLength(1);
    expect(store.media.get(2)).toBe("data:image/png;base64,BBBB");
    expect(store.getState().doc.mediaVersion).toBe(2);
  });

  it("loads media from the host's addresses where it serves them, and keeps no bytes", async () => {
    const pres = { ...deck, media: [{ id: 1, contentType: "image/png", data: "AAAA" }] };
    const host = engineBackend(new FakeEngine(pres));
    const served = new EditorStore({
      api: new PriskApi({ ...host, mediaAddress: (id) => `/media/main/${id}` }),
      shapePaths: new ShapePathCache(),
      windowWidth: () => 1000,
    });
    await init(served);
    expect(host.sent.find((r) => r.type === "getPresentation")?.["mediaBytes"]).toBe(false);
    expect(served.getState().doc.pres?.media).toEqual([{ id: 1, contentType: "image/png", data: "" }]);
    const first = served.media.get(1) ?? "";
    expect(first).toMatch(/^\/media\/main\/1\?d=/);

    host.engine.dispatch(
      JSON.stringify({
        type: "load",
        presentation: { ...pres, media: [...pres.media, { id: 2, contentType: "image/png", data: "BBBB" }] },
      }),
    );
    served.set({ doc: { revision: -1 } });
    const picture: Shape = { ...rect(-1), kind: { kind: "picture", value: { media: 2 } } };
    await run(served, { type: "addShape", slide: 2, shape: picture });
    expect(host.sent.filter((r) => r.type === "getMedia")).toEqual([]);
    expect(served.media.get(2)).toBe(first.replace("/1?", "/2?"));

    // Another deck in the window: its ids start again, its addresses differ.
    await openBytes(served, { name: "b.pptx", bytesBase64: fakeFile(pres) });
    expect(host.sent.find((r) => r.type === "openPptx")?.["mediaBytes"]).toBe(false);
    expect(served.media.get(1)).toMatch(/^\/media\/main\/1\?d=/);
    expect(served.media.get(1)).not.toBe(first);
  });
});
