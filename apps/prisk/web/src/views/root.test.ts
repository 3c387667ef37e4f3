import { describe, expect, it } from "vitest";
import type { Presentation, Shape, Slide } from "../model";
import { Catalogs } from "../services/i18n/catalogs";
import { initialState, type EditorState } from "../store/EditorState";
import { canvasBox, pinchFactor, zoomText } from "./canvasBox";
import { editorKeyAction, type KeyPress } from "./editorKeyAction";
import { showStart } from "./present";
import { pptxName } from "./saveAsName";
import { slideCountText, warningsText } from "./statusText";
import { contextualTabs } from "./tabs/contextualTabs";

const english = new Catalogs({
  en: {
    "prisk.slideOf": "Slide {n} of {count}",
    "prisk.hiddenSuffix": " (hidden)",
    "prisk.noSlides": "No slides",
    "status.warnings.one": "{count} warning: {first}",
    "status.warnings.other": "{count} warnings: {first}",
  },
});
const t = (key: string, params?: Record<string, string | number>) => english.translate("en", key, params);

const slide = (id: number, hidden = false): Slide => ({ id, layout: "blank", shapes: [], ...(hidden ? { hidden } : {}) });
const deck = (slides: Slide[], extra: Partial<Presentation> = {}) => ({ slides, ...extra }) as unknown as Presentation;

describe("the start of a show from the beginning", () => {
  const five = [1, 2, 3, 4, 5].map((id) => slide(id, id === 3));
  it.each([
    [
      "the range's first shown slide",
      deck(five, { showSettings: { range: { start: 3, end: 5 } } as never }),
      true,
      { kind: "slide", slide: 4 },
    ],
    ["all slides without a range", deck(five), true, { kind: "slide", slide: 1 }],
    [
      "a named custom show with slides",
      deck(five, { showSettings: { customShow: 7 } as never, customShows: [{ id: 7, name: "Short", slideIds: [2] }] }),
      true,
      { kind: "customShow", customShow: 7 },
    ],
    [
      "an empty custom show ignored",
      deck(five, { showSettings: { customShow: 7 } as never, customShows: [{ id: 7, name: "Empty", slideIds: [] }] }),
      true,
      { kind: "slide", slide: 1 },
    ],
    [
      "the custom show passed over while rehearsing",
      deck(five, { showSettings: { customShow: 7 } as never, customShows: [{ id: 7, name: "Short", slideIds: [2] }] }),
      false,
      { kind: "slide", slide: 1 },
    ],
    [
      "the range's first when all of it is hidden",
      deck([slide(1), slide(2, true)], { showSettings: { range: { start: 2, end: 2 } } as never }),
      true,
      { kind: "slide", slide: 2 },
    ],
    [
      "the first slide for a range past the end",
      deck([slide(1)], { showSettings: { range: { start: 4, end: 6 } } as never }),
      true,
      { kind: "slide", slide: 1 },
    ],
  ])("%s", (_, pres, plain, start) => {
    expect(showStart(pres, plain)).toEqual(start);
  });

  it("has no start without slides", () => {
    expect(showStart(deck([]), true)).toBeUndefined();
  });
});

describe("the canvas box", () => {
  const wide = { width: 9144000, height: 5143500 }; // 960 × 540 slide pixels
  it.each([
    [
      "fit, padding taken off",
      { area: { width: 1032, height: 604 }, zoom: "fit", compact: false, ruler: false, touchZoom: 1 },
      [1000, 572, 1000 / 960],
    ],
    [
      "fit with the ruler",
      { area: { width: 1052, height: 624 }, zoom: "fit", compact: false, ruler: true, touchZoom: 1 },
      [1000, 572, 1000 / 960],
    ],
    ["compact padding", { area: { width: 496, height: 816 }, zoom: "fit", compact: true, ruler: false, touchZoom: 1 }, [480, 800, 0.5]],
    ["a touch zoom of 2", { area: { width: 512, height: 302 }, zoom: "fit", compact: false, ruler: false, touchZoom: 2 }, [960, 540, 1]],
    ["a fixed zoom", { area: { width: 100, height: 100 }, zoom: 0.5, compact: false, ruler: false, touchZoom: 1 }, [480, 270, 0.5]],
    ["an unmeasured area", { area: { width: 0, height: 0 }, zoom: "fit", compact: false, ruler: false, touchZoom: 1 }, [0, 0, 0]],
  ] as const)("%s", (_, input, [width, height, scale]) => {
    const box = canvasBox({ ...input, slide: wide });
    expect([box.width, box.height]).toEqual([width, height]);
    expect(box.scale).toBeCloseTo(scale, 6);
  });

  it("fits the area without a presentation and has no scale", () => {
    expect(canvasBox({ area: { width: 100, height: 80 }, slide: undefined, zoom: 2, compact: false, ruler: false, touchZoom: 1 })).toEqual({
      width: 68,
      height: 48,
      scale: 0,
    });
  });

  it.each([
    [1, 100, 500, 3],
    [1, 100, 10, 0.5],
    [1.5, 100, 150, 2.25],
    [1, 0, 2, 2],
  ])("pinching from %s over %s px to %s px gives %s", (factor, from, to, result) => {
    expect(pinchFactor(factor, from, to)).toBe(result);
  });

  it.each([
    ["fit", 1, 0.8, "en-US", "Fit"],
    [1.25, 1, 0.8, "en-US", "125 %"],
    ["fit", 3, 2.3456, "en-US", "235 %"],
    [12.5, 1, 1, "de-DE", "1.250 %"],
  ] as const)("the zoom %s with touch factor %s shows as %s", (zoom, touch, scale, locale, text) => {
    expect(zoomText(zoom, touch, scale, "Fit", locale)).toBe(text);
  });
});

describe("the status bar's texts", () => {
  it.each([
    [deck([slide(1), slide(2, true)]), 2, "Slide 2 of 2 (hidden)"],
    [deck([slide(1), slide(2)]), 1, "Slide 1 of 2"],
    [deck([slide(1)]), 99, "Slide 0 of 1"],
    [deck([]), undefined, "No slides"],
    [undefined, undefined, "No slides"],
  ])("the slide count", (pres, current, text) => {
    expect(slideCountText(pres, current, t)).toBe(text);
  });

  it.each([
    [[], undefined],
    [["Font missing"], { text: "1 warning: Font missing", tooltip: "Font missing", lines: ["Font missing"] }],
    [["A (2×)", "B"], { text: "2 warnings: A (2×)", tooltip: "A (2×)\nB", lines: ["A (2×)", "B"] }],
  ])("the warnings of %j", (texts, shown) => {
    expect(warningsText(texts, t)).toEqual(shown);
  });

  it.each([
    ["Talk", "Talk.pptx"],
    ["Talk.PPTX", "Talk.PPTX"],
    ["Talk.pptx.bak", "Talk.pptx.bak.pptx"],
    ["notes.ppt", "notes.ppt.pptx"],
  ])("Save As names %s %s", (name, saved) => {
    expect(pptxName(name)).toBe(saved);
  });
});

const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({
  key,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

describe("the editor key map", () => {
  it.each([
    ["Ctrl+Shift+C", press("C", { ctrlKey: true, shiftKey: true }), undefined],
    ["Ctrl+Shift+Z", press("Z", { ctrlKey: true, shiftKey: true }), { kind: "redo" }],
    ["Ctrl+Z", press("z", { ctrlKey: true }), { kind: "undo" }],
    ["Meta+Y", press("y", { metaKey: true }), { kind: "redo" }],
    ["Alt+ArrowLeft", press("ArrowLeft", { altKey: true }), undefined],
    ["Ctrl+Shift+} by key", press("}", { ctrlKey: true, shiftKey: true }), { kind: "zOrder", op: "bringToFront" }],
    ["Ctrl+[ by code", press("ü", { ctrlKey: true, code: "BracketLeft" }), { kind: "zOrder", op: "sendBackward" }],
    ["Ctrl+ArrowUp", press("ArrowUp", { ctrlKey: true }), { kind: "nudge", dx: 0, dy: -1, fine: true, shift: false }],
    ["Ctrl+Shift+ArrowUp", press("ArrowUp", { ctrlKey: true, shiftKey: true }), undefined],
    ["Shift+ArrowLeft", press("ArrowLeft", { shiftKey: true }), { kind: "nudge", dx: -10, dy: 0, fine: false, shift: true }],
    ["ArrowRight", press("ArrowRight"), { kind: "nudge", dx: 1, dy: 0, fine: false, shift: false }],
    ["Ctrl+Shift+G", press("G", { ctrlKey: true, shiftKey: true }), { kind: "ungroup" }],
    ["Ctrl+V", press("v", { ctrlKey: true }), { kind: "paste" }],
    ["Ctrl+S", press("s", { ctrlKey: true }), { kind: "save" }],
    ["Ctrl+Q", press("q", { ctrlKey: true }), undefined],
    ["Backspace", press("Backspace"), { kind: "delete" }],
    ["F2", press("F2"), { kind: "editText" }],
    ["Escape", press("Escape"), { kind: "deselect" }],
    ["a letter", press("a"), undefined],
  ])("%s", (_, event, action) => {
    expect(editorKeyAction(event)).toEqual(action);
  });
});

describe("the contextual tabs", () => {
  const shape = (id: number, kind: string): Shape => ({ id, kind: { kind } }) as unknown as Shape;
  const stateWith = (shapes: Shape[], ui: Partial<EditorState["ui"]> = {}): EditorState => {
    const base = initialState([]);
    return {
      doc: { ...base.doc, pres: deck([{ id: 1, layout: "blank", shapes }]) },
      ui: { ...base.ui, current: 1, selection: shapes.map((s) => s.id), ...ui },
    };
  };
  it.each([
    ["a table in the sorter", stateWith([shape(2, "table")], { view: "sorter" }), []],
    ["nothing selected", stateWith([]), []],
    ["a table", stateWith([shape(2, "table")]), ["tableDesign", "tableLayout"]],
    ["a chart", stateWith([shape(2, "chart")]), ["chartDesign", "chartFormat"]],
    ["two clips", stateWith([shape(2, "media"), shape(3, "media")]), ["playback", "shapeFormat"]],
    ["a picture", stateWith([shape(2, "picture")]), ["pictureFormat"]],
    ["a picture with a clip", stateWith([shape(2, "picture"), shape(3, "media")]), ["shapeFormat"]],
    ["a shape in master view", stateWith([shape(2, "auto")], { masterView: { kind: "master" } }), []],
  ])("for %s", (_, state, ids) => {
    expect(contextualTabs(state).map((tab) => tab.id)).toEqual(ids);
  });
});
