import { describe, expect, it } from "vitest";
import type { Envelope, Presentation, PriskPatch, Shape, Slide } from "../../model";
import { applyEnvelope, patchMediaIds } from "./applyEnvelope";
import { defaultViewProps, initialState, type EditorState, type UiState } from "../EditorState";
import { mergePatch } from "./mergePatch";

const rect = (id: number, text?: string): Shape => ({
  id,
  name: "",
  kind: {
    kind: "auto",
    value: text === undefined ? { geometry: "rect" } : { geometry: "rect", text: { props: {}, paragraphs: [{ runs: [{ text }] }] } },
  },
  transform: { x: 0, y: 0, w: 1, h: 1 },
});
const slide = (id: number, shapes: Shape[] = []): Slide => ({ id, layout: "blank", shapes });
const fonts = { majorLatin: "", minorLatin: "", majorEastAsian: "", minorEastAsian: "", majorComplexScript: "", minorComplexScript: "" };
const pres = (slides: Slide[]): Presentation => ({
  slideSize: { width: 100, height: 100 },
  slides,
  master: { placeholders: [{ kind: "title", transform: { x: 0, y: 0, w: 10, h: 10 } }] },
  layouts: [{ kind: "title", name: "Title", placeholders: [{ kind: "title", transform: { x: 0, y: 0, w: 10, h: 10 } }] }],
  theme: { name: "T", colors: { name: "T", colors: [] }, fonts: { name: "F", ...fonts } },
  media: [],
});
const envelope = (revision: number, patch: PriskPatch): Envelope => ({ revision, patch, canUndo: true, canRedo: false, dirty: true });
const state = (extra: Partial<UiState>): EditorState => {
  const initial = initialState([]);
  return {
    doc: { ...initial.doc, pres: pres([slide(1, [rect(11), rect(12)]), slide(2), slide(3)]), revision: 5 },
    ui: { ...initial.ui, current: 1, slideSel: [1], ...extra },
  };
};

describe("mergePatch", () => {
  const base = pres([slide(1), slide(2), slide(3)]);
  it.each<[string, PriskPatch, number[]]>([
    ["deleted slides", { deletedSlides: [2] }, [1, 3]],
    ["a replaced and an appended slide", { slides: [slide(2, [rect(5)]), slide(4)] }, [1, 2, 3, 4]],
    ["an order that omits a slide", { slidesOrder: [3, 1] }, [3, 1]],
    ["a new slide put in order", { slides: [slide(9)], slidesOrder: [1, 9, 2, 3] }, [1, 9, 2, 3]],
  ])("merges %s", (_name, patch, order) => {
    const merged = mergePatch(base, patch);
    expect(merged.slides.map((s) => s.id)).toEqual(order);
    expect(base.slides.map((s) => s.id)).toEqual([1, 2, 3]);
  });

  it("replaces the parts a patch carries and keeps the others", () => {
    const view = { ...defaultViewProps, showGrid: true };
    const merged = mergePatch(base, { slideSize: { width: 7, height: 8 }, sections: [{ name: "A", slideIds: [1, 2, 3] }], view });
    expect(merged).toMatchObject({ slideSize: { width: 7, height: 8 }, sections: [{ name: "A" }], view });
    expect(merged.master).toBe(base.master);
    expect(mergePatch(base, { slideSize: null }).slideSize).toEqual(base.slideSize);
  });
});

describe("applyEnvelope", () => {
  it("ignores a stale envelope and applies one of the same revision", () => {
    expect(applyEnvelope(state({}), envelope(4, { slidesOrder: [2] }))).toBeUndefined();
    expect(applyEnvelope({ ...state({}), doc: initialState([]).doc }, envelope(9, {}))).toBeUndefined();
    expect(applyEnvelope(state({}), envelope(5, { slidesOrder: [2] }))).toMatchObject({
      doc: { revision: 5, canUndo: true, dirty: true },
      ui: { current: 2 },
    });
  });

  it.each<[string, Partial<UiState>, PriskPatch, Partial<UiState>]>([
    [
      "maps a temporary selection",
      { selection: [11, -1] },
      { slides: [slide(1, [rect(11), rect(12), rect(40)])], idMap: [[-1, 40]] },
      { selection: [11, 40] },
    ],
    ["drops selected shapes that are gone", { selection: [11, 12] }, { slides: [slide(1, [rect(12)])] }, { selection: [12] }],
    [
      "keeps the current slide's place when it is deleted",
      { current: 2, slideSel: [2, 3] },
      { deletedSlides: [2] },
      { current: 3, slideSel: [3] },
    ],
    ["clamps to the last slide", { current: 3, slideSel: [3] }, { deletedSlides: [3] }, { current: 2, slideSel: [2] }],
    ["has no current slide without slides", {}, { slidesOrder: [] }, { current: undefined, slideSel: [] }],
    ["maps the slide selection", { current: 1, slideSel: [1, -2] }, { slides: [slide(8)], idMap: [[-2, 8]] }, { slideSel: [1, 8] }],
    ["keeps the information line without a note", { info: "kept" }, { info: null }, { info: "kept" }],
    ["takes the patch's note", { info: "old" }, { info: "new" }, { info: "new" }],
    [
      "falls back to the master when the edited layout is gone",
      { masterView: { kind: "layout", value: "title" }, selection: [2000000000] },
      { layouts: [] },
      { masterView: { kind: "master" }, selection: [] },
    ],
    [
      "selects on the master-view pseudo-slide",
      { masterView: { kind: "master" }, selection: [2000000000, 2000000001, 11] },
      {},
      { selection: [2000000000] },
    ],
  ])("%s", (_name, before, patch, after) => {
    expect(applyEnvelope(state(before), envelope(6, patch))?.ui).toMatchObject(after);
  });

  it("ends a text session whose shape is gone and drops an edited body the model now holds", () => {
    const editing = { shape: 11, text: "Hello", body: { props: {}, paragraphs: [] }, start: 5, end: 5 };
    const gone = applyEnvelope(state({ editing }), envelope(6, { slides: [slide(1, [rect(12)])] }));
    expect(gone?.ui.editing).toBeUndefined();
    const saved = applyEnvelope(state({ editing }), envelope(6, { slides: [slide(1, [rect(11, "Hello")])] }));
    expect(saved?.ui.editing).toEqual({ shape: 11, text: "Hello", start: 5, end: 5 });
    const differs = applyEnvelope(state({ editing }), envelope(6, { slides: [slide(1, [rect(11, "Hell")])] }));
    expect(differs?.ui.editing).toEqual(editing);
  });

  it("ends a table-cell session when its cell is covered or gone, and keeps a cell selection inside", () => {
    const cell = { text: { props: {}, paragraphs: [] } };
    const table = (rows: number, cols: number, covered: number[] = []): Shape => ({
      id: 11,
      name: "",
      transform: { x: 0, y: 0, w: 1, h: 1 },
      kind: {
        kind: "table",
        value: {
          rows: Array.from({ length: rows }, () => ({ height: 1 })),
          cols: Array.from({ length: cols }, () => ({ width: 1 })),
          cells: Array.from({ length: rows }, (_, r) =>
            Array.from({ length: cols }, (_, c) => (covered.includes(r * cols + c) ? { ...cell, covered: true } : cell)),
          ),
        },
      },
    });
    const editing = { shape: 11, text: "", cell: { row: 1, col: 1 }, start: 0, end: 0 };
    const cellSel = { shape: 11, range: { r0: 0, c0: 0, r1: 1, c1: 1 } };
    const at = (shape: Shape) =>
      applyEnvelope(state({ editing, cellSel, selection: [11] } as Partial<UiState>), envelope(6, { slides: [slide(1, [shape])] }))?.ui;
    expect(at(table(2, 2))).toMatchObject({ editing, cellSel });
    expect(at(table(2, 2, [3]))?.editing).toBeUndefined();
    const shrunk = at(table(1, 2));
    expect([shrunk?.editing, shrunk?.cellSel]).toEqual([undefined, undefined]);
  });

  it("gives the id map to the caller", () => {
    expect([
      ...(applyEnvelope(
        state({}),
        envelope(6, {
          idMap: [
            [-1, 40],
            [-2, 41],
          ],
        }),
      )?.idMap ?? []),
    ]).toEqual([
      [-1, 40],
      [-2, 41],
    ]);
  });
});

describe("patchMediaIds", () => {
  it("collects the media a change may bring in", () => {
    const picture = (id: number, media: number): Shape => ({ ...rect(id), kind: { kind: "picture", value: { media } } });
    const clip: Shape = { ...rect(3), kind: { kind: "media", value: { kind: "video", media: 4, poster: 5 } } };
    const group: Shape = { ...rect(6), kind: { kind: "group", value: { children: [picture(7, 8), clip] } } };
    const patch: PriskPatch = {
      slides: [
        {
          ...slide(1, [group]),
          background: { kind: "picture", value: { media: 1 } },
          transition: { kind: "fade", durationMs: 1, sound: { kind: "play", value: { media: 2, loop: false } } },
        },
      ],
      master: { background: { kind: "picture", value: { media: 9 } } },
      layouts: [{ kind: "title", name: "T", background: { kind: "picture", value: { media: 10 } } }],
      designs: [
        {
          id: 1,
          master: { shapes: [picture(11, 12)] },
          layouts: [{ kind: "blank", name: "B", shapes: [picture(13, 14)] }],
          theme: pres([]).theme,
        },
      ],
    };
    expect([...patchMediaIds(patch)].sort((a, b) => a - b)).toEqual([1, 2, 4, 5, 8, 9, 10, 12, 14]);
  });
});
