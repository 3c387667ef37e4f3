import { beforeEach, describe, expect, it, vi } from "vitest";
import { FakeEngine } from "../../test/fake-shell/engine";
import { engineBackend, type EngineBackend } from "../../test/fake-shell/engineBackend";
import type { Shape } from "../model";
import { dateFieldTexts } from "../services/i18n/dateFields";
import { EditorStore } from "./EditorStore";
import { PriskApi } from "../engine/PriskApi";
import { ShapePathCache } from "../engine/ShapePathCache";

const rect = (id: number, x = 0, y = 0): Shape => ({ id, name: `R${id}`, kind: { kind: "auto", value: { geometry: "rect" } }, transform: { x, y, w: 100, h: 100 } });
const deck = {
  slides: [
    { id: 1, layout: "title", shapes: [rect(11, 1000, 2000), rect(12)] },
    { id: 2, layout: "blank", shapes: [] },
    { id: 3, layout: "blank", shapes: [] },
    { id: 4, layout: "blank", shapes: [] },
  ],
};
const fakeFile = (pres: object) => Buffer.from(JSON.stringify(pres)).toString("base64");

let backend: EngineBackend;
let store: EditorStore;

async function started(pres: object = deck, windowWidth = 1000): Promise<EditorStore> {
  backend = engineBackend(new FakeEngine(pres));
  store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache(), windowWidth: () => windowWidth });
  await store.init();
  backend.sent.length = 0;
  return store;
}

const sentTypes = () => backend.sent.map((r) => (r.type === "apply" ? `apply:${(r["command"] as { type: string }).type}` : r.type));
const slide = (id: number) => store.getState().pres?.slides.find((s) => s.id === id);

beforeEach(() => localStorage.clear());

describe("starting and files", () => {
  it("init installs the engine's presentation with its name", async () => {
    backend = engineBackend(new FakeEngine(deck));
    backend.engine.dispatch(JSON.stringify({ type: "markSaved", name: "Plan.pptx" }));
    store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache() });
    await store.init();
    expect(sentTypes()).toEqual(["getPresentation", "documentState"]);
    expect(store.getState()).toMatchObject({ name: "Plan.pptx", current: 1, slideSel: [1], revision: 0, dirty: false });
  });

  it("opens a file the host gives and keeps its name and warnings", async () => {
    await started();
    backend.nextOpen = { name: "Other.pptx", bytesBase64: fakeFile({ slides: [{ id: 40, layout: "blank", shapes: [] }] }) };
    await store.open();
    expect(sentTypes()).toEqual(["openPptx", "getPresentation"]);
    expect(store.getState()).toMatchObject({ name: "Other.pptx", current: 40, warnings: [], revision: 1 });
  });

  it("fails an unreadable file with one toast and keeps the mirror", async () => {
    await started();
    const before = store.getState().pres;
    expect(await store.openBytes({ name: "x.pptx", bytesBase64: "abcde" })).toBe(false);
    expect(store.getState().toasts).toEqual([{ id: 1, message: "invalid base64: base64 length 5 is not a multiple of 4 (bad_request)" }]);
    expect(store.getState().pres).toBe(before);
  });

  it.each([
    ["a named document saved without a name", "Plan.pptx", undefined, { name: "Plan.pptx", path: "/p/Plan.pptx" }, { type: "markSaved", name: "Plan.pptx" }, "Plan.pptx", false],
    ["an unnamed document saved remotely", undefined, undefined, true, { type: "markSaved", name: "Untitled.pptx" }, "Untitled.pptx", false],
    ["a named document saved remotely", "Plan.pptx", undefined, true, { type: "markSaved" }, "Plan.pptx", false],
    ["a document saved under a new name", "Plan.pptx", "Copy.pptx", { name: "Copy (2).pptx" }, { type: "markSaved", name: "Copy (2).pptx" }, "Plan.pptx", true],
  ] as const)("marks %s", async (_case, docName, saveName, answer, markSaved, suggested, saveAs) => {
    await started();
    if (docName) {
      backend.engine.dispatch(JSON.stringify({ type: "markSaved", name: docName }));
      store.set({ name: docName });
    }
    await store.run({ type: "addSlide", layout: "blank" });
    backend.saveAnswer = answer;
    backend.sent.length = 0;
    await store.save(saveName);
    expect(backend.sent.map((r) => r.type)).toEqual(["savePptx", "markSaved"]);
    expect(backend.sent[1]).toEqual(markSaved);
    expect(backend.saves).toEqual([{ suggestedName: saveName ?? suggested, options: { saveAs } }]);
    expect(store.getState().dirty).toBe(false);
  });

  it("stops a cancelled save before marking it saved", async () => {
    await started();
    backend.saveAnswer = false;
    await store.save();
    expect(sentTypes()).toEqual(["savePptx"]);
  });

  it("saves the view state and reads it back", async () => {
    await started(deck, 1000);
    store.setView("sorter");
    store.toggleNotes(true);
    store.setSidebarWidth(250);
    store.setZoom(1.5);
    vi.useFakeTimers({ toFake: ["Date"], now: new Date(2026, 4, 17, 9, 30) });
    try {
      await store.save();
    } finally {
      vi.useRealTimers();
    }
    expect(backend.sent[0]).toEqual({
      type: "savePptx",
      lastView: "slideSorter",
      viewState: { sorterZoom: 90, restoredLeft: 25000, restoredTop: 94660, zoom: 150 },
      dateTexts: dateFieldTexts(new Date(2026, 4, 17, 9, 30), "en"),
    });
    const saved = backend.engine.presentation();
    await started(saved, 1000);
    expect(store.getState()).toMatchObject({ view: "sorter", notesVisible: true, sidebarWidth: 250, zoom: 1.5 });
    await started({ ...saved, view: { ...(saved["view"] as object), restoredTop: 100000, restoredLeft: 15620 } }, 1000);
    expect(store.getState()).toMatchObject({ notesVisible: false, sidebarWidth: 192 });
  });
});

describe("editing", () => {
  it("sends one action as one request and selects the real id of a copy", async () => {
    await started();
    store.select([11, 12]);
    await store.duplicateSelection();
    expect(sentTypes()).toEqual(["apply:compound"]);
    expect(store.getState().selection).toEqual([13, 14]);
    expect(slide(1)?.shapes.map((s) => [s.id, s.transform.x, s.transform.y])).toEqual([
      [11, 1000, 2000],
      [12, 0, 0],
      [13, 191500, 192500],
      [14, 190500, 190500],
    ]);
  });

  it("offsets repeated pastes onto the same slide and keeps positions on another", async () => {
    await started();
    store.select([11]);
    expect(store.copy()).toBe(true);
    for (let i = 0; i < 3; i++) await store.paste();
    store.selectSlide(2);
    await store.paste();
    const xs = (id: number) => slide(id)?.shapes.map((s) => s.transform.x);
    expect(xs(1)).toEqual([1000, 0, 1000 + 190500, 1000 + 381000, 1000 + 571500]);
    expect(xs(2)).toEqual([1000]);
    expect(slide(2)?.shapes[0]?.name).not.toBe("R11");
  });

  it("pastes copied slides after the current slide", async () => {
    await started();
    store.copySlides([1]);
    store.selectSlide(3);
    await store.paste();
    const order = store.getState().pres?.slides.map((s) => s.id);
    expect(order).toEqual([1, 2, 3, 13, 4]);
    expect(store.getState()).toMatchObject({ current: 13, slideSel: [13] });
    expect(sentTypes()).toEqual(["apply:duplicateSlide", "apply:moveSlide"]);
  });

  it("turns a failed command into one toast and leaves the mirror as it was", async () => {
    await started();
    const before = store.getState();
    expect(await store.run({ type: "setName", shape: 11, name: "x" })).toBeUndefined();
    const after = store.getState();
    expect(after.toasts).toEqual([{ id: 1, message: "invalid command: setName is not supported by this engine (invalid_command)" }]);
    expect(after.pres).toBe(before.pres);
    expect(after.revision).toBe(before.revision);
  });

  it("undoes and redoes through the engine", async () => {
    await started();
    store.select([12]);
    await store.shortcut({ kind: "delete" });
    expect(slide(1)?.shapes.map((s) => s.id)).toEqual([11]);
    expect(store.getState().selection).toEqual([]);
    await store.shortcut({ kind: "undo" });
    expect(slide(1)?.shapes.map((s) => s.id)).toEqual([11, 12]);
    expect(store.getState()).toMatchObject({ canUndo: false, canRedo: true });
    await store.shortcut({ kind: "redo" });
    expect(slide(1)?.shapes.map((s) => s.id)).toEqual([11]);
  });

  it.each(["nudge", "group", "ungroup", "zOrder", "editText", "find"])("leaves the %s shortcut to the shape actions", async (kind) => {
    await started();
    store.select([11, 12]);
    expect(await store.shortcut({ kind, dx: 1, dy: 0, op: "bringToFront" })).toBe(false);
    expect(backend.sent).toEqual([]);
    expect(store.getState().editing).toBeUndefined();
  });

  it("fetches each new picture's media once", async () => {
    await started({ ...deck, media: [{ id: 1, contentType: "image/png", data: "AAAA" }] });
    backend.engine.dispatch(JSON.stringify({ type: "load", presentation: { ...deck, media: [{ id: 1, contentType: "image/png", data: "AAAA" }, { id: 2, contentType: "image/png", data: "BBBB" }] } }));
    store.set({ revision: -1 });
    const picture = (id: number, media: number): Shape => ({ ...rect(id), kind: { kind: "picture", value: { media } } });
    await store.run({ type: "addShape", slide: 2, shape: picture(-1, 2) });
    await store.run({ type: "addShape", slide: 2, shape: picture(-2, 2) });
    await store.run({ type: "addShape", slide: 2, shape: picture(-3, 1) });
    expect(sentTypes().filter((t) => t === "getMedia")).toHaveLength(1);
    expect(store.media.get(2)).toBe("data:image/png;base64,BBBB");
    expect(store.getState().mediaVersion).toBe(2);
  });
});

describe("selections and view", () => {
  it.each([
    ["replace", [11], [12], [12]],
    ["add", [11], [12, 11], [11, 12]],
    ["toggle", [11, 12], [12, 13], [11, 13]],
  ] as const)("selects shapes in mode %s", async (mode, before, ids, after) => {
    await started();
    store.select(before);
    store.select(ids, mode);
    expect(store.getState().selection).toEqual(after);
  });

  it.each([
    ["toggle off the current slide", [["replace", 2], ["toggle", 3], ["toggle", 3]], 2, [2]],
    ["toggle the last selected slide away", [["replace", 2], ["toggle", 4], ["toggle", 2]], 4, [4]],
    ["toggle the only slide", [["replace", 2], ["toggle", 2]], 2, [2]],
    ["a range backwards", [["replace", 4], ["range", 2]], 4, [2, 3, 4]],
    ["a replace after a range", [["replace", 1], ["range", 3], ["replace", 2]], 2, [2]],
  ] as const)("clicks slides: %s", async (_name, clicks, current, slideSel) => {
    await started();
    for (const [mode, id] of clicks) store.clickSlide(id, mode);
    expect(store.getState()).toMatchObject({ current, slideSel });
  });

  it("clamps zoom, sidebar and sorter zoom", async () => {
    await started();
    store.setZoom(10);
    store.setSidebarWidth(50);
    store.setSorterZoom(250);
    expect(store.getState()).toMatchObject({ zoom: 4, sidebarWidth: 120, sorterZoom: 200 });
    store.setZoom(0.01);
    store.setSidebarWidth(300.6);
    store.setSorterZoom(19.4);
    expect(store.getState()).toMatchObject({ zoom: 0.1, sidebarWidth: 301, sorterZoom: 20 });
  });

  it("leaves the armed modes one at a time before clearing the selection", async () => {
    await started();
    store.select([11]);
    store.set({ drawMode: "star5", handleFocus: 0 });
    await store.shortcut({ kind: "deselect" });
    expect(store.getState()).toMatchObject({ drawMode: undefined, handleFocus: 0, selection: [11] });
    await store.shortcut({ kind: "deselect" });
    await store.shortcut({ kind: "deselect" });
    expect(store.getState()).toMatchObject({ handleFocus: undefined, selection: [] });
  });

  it("keeps recent tools in local storage and reads only known tool ids", async () => {
    localStorage.setItem("velkora.prisk.recentShapes", JSON.stringify(["lineArrow", "nope", "textBox"]));
    await started();
    expect(store.getState().recentShapes).toEqual(["lineArrow", "textBox"]);
    store.useShape("star5");
    expect(JSON.parse(localStorage.getItem("velkora.prisk.recentShapes") ?? "")).toEqual(["star5", "lineArrow", "textBox"]);
    localStorage.setItem("velkora.prisk.recentShapes", '{"a":1}');
    await started();
    expect(store.getState().recentShapes).toEqual([]);
  });
});
