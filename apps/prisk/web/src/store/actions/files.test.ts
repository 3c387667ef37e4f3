import { beforeEach, describe, expect, it, vi } from "vitest";
import { FakeEngine } from "../../../test/fake-shell/engine";
import { engineBackend } from "../../../test/fake-shell/engineBackend";
import { backend, deck, fakeFile, rect, sentTypes, started, store } from "../../../test/fake-shell/storeFixture";
import { PriskApi } from "../../engine/PriskApi";
import { notYet, ShapePathCache } from "../../engine/ShapePathCache";
import { drawnQueries } from "../../engine/shapeQuery";
import { dateFieldTexts } from "../../services/i18n/dateFields";
import { registerCatalogs } from "../../services/i18n/locale";
import appEnglish from "../../locales/app/en.json";
import { EditorStore } from "../EditorStore";
import { run } from "./editing";
import { answerLosses, init, open, openBytes, save, saveAs, type LossChoice } from "./files";
import { setSidebarWidth, setView, setZoom, toggleNotes } from "./view";

registerCatalogs({ en: appEnglish });
/** The requests' types, without the outlines a drawing may ask for meanwhile. */
const documentRequests = (sent: readonly { type: string }[]) => sent.map((r) => r.type).filter((type) => type !== "shapePaths");
beforeEach(() => localStorage.clear());

describe("starting and files", () => {
  it("init installs the engine's presentation with its name", async () => {
    const backend = engineBackend(new FakeEngine(deck));
    backend.engine.dispatch(JSON.stringify({ type: "markSaved", name: "Plan.pptx" }));
    const store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache() });
    await init(store);
    expect(documentRequests(backend.sent)).toEqual(["getPresentation", "documentState"]);
    expect(store.getState()).toMatchObject({ doc: { name: "Plan.pptx", revision: 0, dirty: false }, ui: { current: 1, slideSel: [1] } });
  });

  const shaped = (id: number, geometry: string, w: number) => ({
    ...rect(id),
    kind: { kind: "auto", value: { geometry } },
    transform: { x: 0, y: 0, w, h: w },
  });
  const designed = {
    master: { shapes: [shaped(91, "ellipse", 30)] },
    layouts: [
      { kind: "title", name: "Title", shapes: [shaped(92, "triangle", 40)] },
      { kind: "blank", name: "Blank", shapes: [shaped(93, "star5", 50)] },
    ],
    slides: [
      { id: 1, layout: "title", shapes: [shaped(11, "rect", 10), shaped(12, "rect", 10), shaped(13, "diamond", 20)] },
      { id: 2, layout: "blank", shapes: [shaped(21, "heart", 60)] },
    ],
  };
  // Where the host reads a deck's reply in parts, they are asked for once the first slide is read.
  it.each([
    ["the first slide's own outlines, each once", deck, ["rect 100"], false],
    [
      "with those of its layout and master, not of other slides or layouts",
      designed,
      ["rect 10", "diamond 20", "ellipse 30", "triangle 40"],
      false,
    ],
    ["the same, read in parts", designed, ["rect 10", "diamond 20", "ellipse 30", "triangle 40"], true],
  ])("installing a deck asks at once for the current slide's outlines: %s", async (_, pres, asked, inParts) => {
    const backend = engineBackend(new FakeEngine(pres), { inParts });
    const store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache() });
    await init(store);
    const requests = backend.sent.filter((r) => r.type === "shapePaths");
    expect(requests).toHaveLength(1);
    const queries = requests[0]?.["queries"] as { kind: { value: string }; w: number }[];
    expect(queries.map((q) => `${q.kind.value} ${q.w}`).sort()).toEqual([...asked].sort());
  });

  // The page cannot take the outlines while the views build it: they are in before the deck is.
  it.each([
    ["started", (store: EditorStore) => init(store), false],
    ["opened from a file", (store: EditorStore) => openBytes(store, { name: "Deck.pptx", bytesBase64: fakeFile(designed) }), false],
    ["started, its reply read in parts", (store: EditorStore) => init(store), true],
  ])("a deck %s is installed with its current slide's outlines already stored", async (_, install, inParts) => {
    const backend = engineBackend(new FakeEngine(designed), { inParts });
    const store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache() });
    const missing: number[] = [];
    store.subscribe(() => {
      const { pres } = store.getState().doc;
      const slide = pres?.slides.find((s) => s.id === store.getState().ui.current);
      if (pres && slide) missing.push(drawnQueries(pres, slide).filter((q) => store.shapePaths.peek(q) === notYet).length);
    });
    await install(store);
    expect(missing.length).toBeGreaterThan(0);
    expect(missing.every((n) => n === 0)).toBe(true);
  });

  it("installs a deck without its outlines once they are long in coming", async () => {
    vi.useFakeTimers();
    try {
      const backend = engineBackend(new FakeEngine(designed));
      const dispatch = backend.dispatch;
      backend.dispatch = (request) => ((request as { type: string }).type === "shapePaths" ? new Promise(() => {}) : dispatch(request));
      const store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache() });
      let done = false;
      void init(store).then(() => (done = true));
      await vi.advanceTimersByTimeAsync(100);
      expect(store.getState().doc.pres).toBeUndefined();
      await vi.advanceTimersByTimeAsync(1000);
      expect(done).toBe(true);
      expect(store.getState().doc.pres?.slides.map((s) => s.id)).toEqual([1, 2]);
    } finally {
      vi.useRealTimers();
    }
  });

  it("init keeps an edit queued while the presentation is on its way", async () => {
    const backend = engineBackend(new FakeEngine(deck));
    const store = new EditorStore({ api: new PriskApi(backend), shapePaths: new ShapePathCache() });
    const starting = init(store);
    const edited = run(store, { type: "deleteSlides", ids: [4] });
    await Promise.all([starting, edited]);
    expect(documentRequests(backend.sent)).toEqual(["getPresentation", "documentState", "apply"]);
    expect(store.getState().ui.toasts).toEqual([]);
    expect(store.getState().doc).toMatchObject({ revision: 1, dirty: true });
    expect(store.getState().doc.pres?.slides.map((s) => s.id)).toEqual([1, 2, 3]);
  });

  it("opens a file the host gives and keeps its name and warnings", async () => {
    await started();
    backend.nextOpen = { name: "Other.pptx", bytesBase64: fakeFile({ slides: [{ id: 40, layout: "blank", shapes: [] }] }) };
    await open(store);
    expect(sentTypes()).toEqual(["openPptx"]);
    expect(store.getState()).toMatchObject({ doc: { name: "Other.pptx", warnings: [], revision: 1 }, ui: { current: 40 } });
  });

  it("fails an unreadable file with one toast that names it and keeps the mirror", async () => {
    await started();
    const before = store.getState().doc.pres;
    expect(await openBytes(store, { name: "x.pptx", bytesBase64: "abcde" })).toBe(false);
    // In plain words, the engine's own text kept as the details; it stays until it is dismissed.
    expect(store.getState().ui.toasts).toEqual([
      {
        id: 1,
        message: "“x.pptx” could not be opened. The file could not be read.",
        detail: "invalid base64: base64 length 5 is not a multiple of 4 (bad_request)",
        sticky: true,
      },
    ]);
    expect(store.getState().doc.pres).toBe(before);
  });

  it.each([
    [
      "a named document saved without a name",
      "Plan.pptx",
      undefined,
      { name: "Plan.pptx", path: "/p/Plan.pptx" },
      { type: "markSaved", name: "Plan.pptx" },
      "Plan.pptx",
      false,
    ],
    [
      "an unnamed document saved remotely",
      undefined,
      undefined,
      true,
      { type: "markSaved", name: "Untitled.pptx" },
      "Untitled.pptx",
      false,
    ],
    ["a named document saved remotely", "Plan.pptx", undefined, true, { type: "markSaved" }, "Plan.pptx", false],
    [
      "a document saved under a new name",
      "Plan.pptx",
      "Copy.pptx",
      { name: "Copy (2).pptx" },
      { type: "markSaved", name: "Copy (2).pptx" },
      "Plan.pptx",
      true,
    ],
  ] as const)("marks %s", async (_case, docName, saveName, answer, markSaved, suggested, saveAs) => {
    await started();
    if (docName) {
      backend.engine.dispatch(JSON.stringify({ type: "markSaved", name: docName }));
      store.set({ doc: { name: docName } });
    }
    await run(store, { type: "addSlide", layout: "blank" });
    backend.saveAnswer = answer;
    backend.sent.length = 0;
    await save(store, saveName);
    expect(backend.sent.map((r) => r.type)).toEqual(["savePptx", "markSaved"]);
    expect(backend.sent[1]).toEqual(markSaved);
    expect(backend.saves).toEqual([{ suggestedName: saveName ?? suggested, options: { saveAs } }]);
    expect(store.getState().doc.dirty).toBe(false);
  });

  it("asks the host once for a Save As, under the document's name", async () => {
    await started();
    backend.engine.dispatch(JSON.stringify({ type: "markSaved", name: "Plan.pptx" }));
    store.set({ doc: { name: "Plan.pptx" } });
    backend.saveAnswer = { name: "Other.pptx", path: "/p/Other.pptx" };
    await saveAs(store);
    expect(backend.saves).toEqual([{ suggestedName: "Plan.pptx", options: { saveAs: true } }]);
    expect(store.getState().doc).toMatchObject({ name: "Other.pptx", dirty: false });
  });

  it("keeps a failed save modified, says which file and why, and offers Save As until dismissed", async () => {
    await started();
    store.set({ doc: { name: "Plan.pptx" } });
    await run(store, { type: "addSlide", layout: "blank" });
    vi.spyOn(backend, "saveFile").mockRejectedValueOnce(new Error("i/o error: Read-only file system"));
    await save(store);
    expect(store.getState().ui.toasts).toEqual([
      {
        id: 1,
        message: "“Plan.pptx” could not be saved. The folder is read-only. The changes are still in this window.",
        detail: "i/o error: Read-only file system",
        sticky: true,
        offerSaveAs: true,
      },
    ]);
    expect(sentTypes()).not.toContain("markSaved");
    expect(store.getState().doc.dirty).toBe(true);
  });

  const macros = {
    code: "pptx.package.partDropped",
    text: "part dropped",
    params: { part: "/ppt/vbaProject.bin", contentType: "application/vnd.ms-office.vbaProject" },
    count: 1,
  };
  const keptChart = {
    code: "pptx.chart.unsupportedKind",
    text: "surface chart is not supported; kept unchanged (read-only)",
    params: { kind: "surface" },
    count: 1,
  };
  // Each case: the first save in place, answered; then a second save in place, which never asks.
  it.each<[string, LossChoice, readonly object[], readonly object[]]>([
    ["Save anyway saves over the file", "save", [{ saveAs: false }], [{ saveAs: false }, { saveAs: false }]],
    ["Save As… saves a copy, and the copy is saved over later", "saveAs", [{ saveAs: true }], [{ saveAs: true }, { saveAs: false }]],
    ["Cancel saves nothing and asks again next time", "cancel", [], []],
  ])("a save in place over a file whose reading lost something asks first: %s", async (_, choice, first, both) => {
    await started();
    store.set({ doc: { name: "Plan.pptx", warnings: [keptChart, macros] } });
    const saving = save(store);
    await vi.waitFor(() => expect(store.getState().ui.dialog).toMatchObject({ kind: "saveLosses", losses: [macros], name: "Plan.pptx" }));
    answerLosses(store, choice);
    await saving;
    expect(store.getState().ui.dialog).toBeUndefined();
    expect(backend.saves.map((s) => s.options)).toEqual(first);
    const again = save(store);
    if (choice === "cancel") {
      await vi.waitFor(() => expect(store.getState().ui.dialog?.kind).toBe("saveLosses"));
      store.set({ ui: { dialog: undefined } });
    }
    await again;
    expect(backend.saves.map((s) => s.options)).toEqual(both);
  });

  it("saves without asking when the file lost nothing on reading", async () => {
    await started();
    const layoutsAdded = { code: "pptx.layout.generated", text: "built-in layouts added", params: { names: "Title Only" }, count: 1 };
    store.set({ doc: { name: "Plan.pptx", warnings: [keptChart, layoutsAdded] } });
    await save(store);
    expect(backend.saves.map((s) => s.options)).toEqual([{ saveAs: false }]);
  });

  it("stops a cancelled save before marking it saved", async () => {
    await started();
    backend.saveAnswer = false;
    await save(store);
    expect(sentTypes()).toEqual(["savePptx"]);
  });

  it("saves the view state and reads it back", async () => {
    await started(deck, 1000);
    setView(store, "sorter");
    toggleNotes(store, true);
    setSidebarWidth(store, 250);
    setZoom(store, 1.5);
    vi.useFakeTimers({ toFake: ["Date"], now: new Date(2026, 4, 17, 9, 30) });
    try {
      await save(store);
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
    expect(store.getState().ui).toMatchObject({ view: "sorter", notesVisible: true, sidebarWidth: 250, zoom: 1.5 });
    await started({ ...saved, view: { ...(saved["view"] as object), restoredTop: 100000, restoredLeft: 15620 } }, 1000);
    expect(store.getState().ui).toMatchObject({ notesVisible: false, sidebarWidth: 192 });
  });
});
