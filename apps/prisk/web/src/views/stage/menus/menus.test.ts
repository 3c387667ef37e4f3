import { describe, expect, it } from "vitest";
import type { ContextMenuEntry, ContextMenuItem } from "../../../chrome/controls/ContextMenu";
import type { Guide, Presentation, Shape } from "../../../model";
import { Catalogs } from "../../../services/i18n/catalogs";
import { defaultViewProps, initialState, type EditorState, type MasterTarget } from "../../../store/EditorState";
import type { EditorStore } from "../../../store/EditorStore";
import english from "../../../locales/app/en.json";
import common from "../../../locales/common/en.json";
import type { MenuEnv } from "./menuEnv";
import { shapeMenu } from "./shapeMenu";
import { guideMenu, masterMenu, slideMenu } from "./slideMenus";

const catalogs = new Catalogs({ en: { ...common, ...english } });
const t: MenuEnv["t"] = (key, params) => catalogs.translate("en", key, params);
const env: MenuEnv = { t, store: {} as EditorStore, editablePath: (s) => s.name === "freeform" };
/** The environment over a store holding the state. */
const on = (state: EditorState): MenuEnv => ({ ...env, store: { getState: () => state } as EditorStore });

const shape = (id: number, kind: Shape["kind"], name = `S${id}`): Shape => ({ id, name, kind, transform: { x: 0, y: 0, w: 1, h: 1 } });
const auto = (id: number, geometry = "rect", name?: string) => shape(id, { kind: "auto", value: { geometry } }, name);
const picture = (id: number) => shape(id, { kind: "picture", value: { media: "m1" } } as unknown as Shape["kind"]);
const group = (id: number) => shape(id, { kind: "group", value: { children: [auto(id + 100)] } } as unknown as Shape["kind"]);

const guide = (pos: number, color?: string): Guide => ({ orient: "vertical", pos, ...(color ? { color } : {}) });

function stateOf(
  shapes: readonly Shape[],
  ui: Partial<EditorState["ui"]> = {},
  more: { layouts?: Presentation["layouts"]; hidden?: boolean; guides?: Guide[]; slides?: { layout: string }[] } = {},
): EditorState {
  const base = initialState([]);
  const pres = {
    slideSize: { width: 12192000, height: 6858000 },
    slides: [
      { id: 1, layout: "titleContent", shapes, hidden: more.hidden },
      ...(more.slides ?? []).map((s, i) => ({ id: 2 + i, shapes: [], ...s })),
    ],
    master: {},
    layouts: more.layouts ?? [],
    theme: {},
    media: [],
    view: { ...defaultViewProps, guides: more.guides ?? [], showGuides: true, snapToShapes: true },
  } as unknown as Presentation;
  return { doc: { ...base.doc, pres }, ui: { ...base.ui, current: 1, ...ui } };
}

const items = (entries: readonly ContextMenuEntry[]) => entries.filter((e): e is ContextMenuItem => !("separator" in e));
/** The ids of the enabled items. */
const enabled = (entries: readonly ContextMenuEntry[]) => items(entries).flatMap((i) => (i.disabled ? [] : [i.id]));
const labels = (entries: readonly ContextMenuEntry[]) => items(entries).map((i) => i.label);

describe("the shape menu", () => {
  const shapes = [auto(1), auto(2, "line"), picture(3), group(4), auto(5, "custom", "freeform")];
  const always = ["bringToFront", "bringForward", "sendBackward", "sendToBack"];
  it.each<[string, number[], string[], boolean]>([
    ["nothing selected", [], ["paste"], true],
    [
      "one rectangle",
      [1],
      ["cut", "copy", "duplicate", "delete", "editText", ...always, "alt", "format", "sizePosition", "textOptions"],
      false,
    ],
    ["one line: no text", [2], ["cut", "copy", "duplicate", "delete", ...always, "alt", "format", "sizePosition", "textOptions"], false],
    [
      "one drawn freeform: its points",
      [5],
      ["cut", "copy", "duplicate", "delete", "editText", "editPoints", ...always, "alt", "format", "sizePosition", "textOptions"],
      false,
    ],
    [
      "one picture: its own items, no text options",
      [3],
      ["cut", "copy", "duplicate", "delete", ...always, "replacePicture", "resetSize", "alt", "format", "sizePosition"],
      false,
    ],
    [
      "two shapes: group",
      [1, 3],
      ["cut", "copy", "duplicate", "delete", ...always, "group", "format", "sizePosition", "textOptions"],
      false,
    ],
    [
      "a group among them: ungroup",
      [3, 4],
      ["cut", "copy", "duplicate", "delete", ...always, "group", "ungroup", "format", "sizePosition"],
      false,
    ],
  ])("with %s", (_, selection, ids, clipboard) => {
    const state = stateOf(shapes, { selection, clipboard: clipboard ? "shapes" : undefined });
    const menu = shapeMenu(state, on(state));
    expect(enabled(menu)).toEqual(ids.includes("paste") ? ids : ids.filter((id) => id !== "paste"));
    // The text options exist only with an auto shape among the selected.
    expect(items(menu).some((i) => i.id === "textOptions")).toBe(ids.includes("textOptions"));
  });

  it("shows the shortcuts in the key map's form", () => {
    const state = stateOf([auto(1)], { selection: [1] });
    const menu = items(shapeMenu(state, on(state)));
    expect(Object.fromEntries(menu.flatMap((i) => (i.shortcut ? [[i.id, i.shortcut]] : [])))).toEqual({
      cut: "Mod+X",
      copy: "Mod+C",
      paste: "Mod+V",
      duplicate: "Mod+D",
      delete: "Del",
      editText: "F2",
      bringToFront: "Mod+Shift+]",
      bringForward: "Mod+]",
      sendBackward: "Mod+[",
      sendToBack: "Mod+Shift+[",
      group: "Mod+G",
      ungroup: "Mod+Shift+G",
    });
  });
});

describe("the slide menu", () => {
  it.each<[string, Presentation["layouts"], string[]]>([
    ["the built-in kinds without layouts", [], ["Layout: Title Slide", "Layout: Title and Content ✓", "Layout: Blank"]],
    [
      "the presentation's layouts, by name",
      [{ kind: "title" }, { kind: "titleContent", name: "Body" }, { kind: "custom:Quote" }],
      ["Layout: Title Slide", "Layout: Body ✓", "Layout: Quote"],
    ],
  ])("lists %s with a check on the current one", (_, layouts, shown) => {
    const menu = slideMenu(stateOf([], {}, { layouts }), env);
    expect(labels(menu).filter((l) => l.startsWith("Layout:"))).toEqual(shown);
  });

  it.each<[string, Partial<EditorState["ui"]>, boolean, string[]]>([
    ["a shown slide, notes hidden", {}, false, ["Hide slide", "Show notes"]],
    ["a hidden slide, notes shown", { notesVisible: true }, true, ["Show slide", "Hide notes"]],
  ])("offers for %s", (_, ui, hidden, shown) => {
    const menu = labels(slideMenu(stateOf([], ui, { hidden }), env));
    expect(menu).toEqual(expect.arrayContaining(shown));
  });

  it("disables the slide's items without a current slide, and paste with an empty clipboard", () => {
    const state = stateOf([], { current: undefined });
    const off = items(slideMenu(state, env)).flatMap((i) => (i.disabled ? [i.id] : []));
    expect(off).toEqual(["paste", "layout-title", "layout-titleContent", "layout-blank", "resetSlide", "formatBackground", "hideSlide"]);
  });

  it.each<[string, Partial<typeof defaultViewProps>, string[]]>([
    ["all on", { showGuides: true, showGrid: true, snapToShapes: true }, ["Guides ✓", "Gridlines ✓", "Smart Guides ✓"]],
    ["all off", { showGuides: false, showGrid: false, snapToShapes: false }, ["Guides", "Gridlines", "Smart Guides"]],
  ])("checks the view items with %s", (_, view, shown) => {
    const state = stateOf([]);
    const pres = state.doc.pres as Presentation;
    const withView = { ...state, doc: { ...state.doc, pres: { ...pres, view: { ...pres.view, ...view } } } } as EditorState;
    const menu = items(slideMenu(withView, env));
    expect(menu.slice(-6).map((i) => i.label)).toEqual([...shown, "Add Vertical Guide", "Add Horizontal Guide", "Grid and Guides…"]);
    expect(menu.slice(-6).map((i) => i.shortcut)).toEqual(["Alt+F9", "Shift+F9", undefined, undefined, undefined, undefined]);
  });
});

describe("the guide menu", () => {
  const guides = [guide(100), guide(200, "e3242b")];
  const colours = (menu: readonly ContextMenuEntry[]) => items(menu).filter((i) => i.id.startsWith("guideColor-"));
  it.each<[string, number, Guide | undefined, string | undefined]>([
    ["a guide without a colour", 0, guides[0], "guideColor-default"],
    ["a red guide (written in any case)", 1, guides[1], "guideColor-E3242B"],
  ])("checks the colour of %s", (_, index, opened, checkedId) => {
    const menu = guideMenu(stateOf([], {}, { guides }), env, index, opened);
    expect(colours(menu).map((i) => [i.id, i.label.endsWith("✓"), i.disabled === true])).toEqual(
      ["guideColor-default", "guideColor-E3242B", "guideColor-F28C28", "guideColor-2E8B57", "guideColor-1E6FD9"].map((id) => [
        id,
        id === checkedId,
        false,
      ]),
    );
    expect(colours(menu)[0]?.label).toMatch(/^Colour: Grey \(default\)/);
  });

  it.each<[string, Guide[]]>([
    ["deleted", [guide(100)]],
    ["replaced by another at its index", [guide(100), guide(300)]],
  ])("disables delete and the colours once the guide is %s", (_, now) => {
    const menu = guideMenu(stateOf([], {}, { guides: now }), env, 1, guides[1]);
    expect(enabled(menu)).toEqual(["addVGuide", "addHGuide"]);
    expect(colours(menu).some((i) => i.label.endsWith("✓"))).toBe(false);
  });
});

describe("the master-view menu", () => {
  const layouts = [{ kind: "title" }, { kind: "blank" }];
  it.each<[string, MasterTarget, string[]]>([
    ["the master", { kind: "master" }, ["insertLayout", "formatBackground"]],
    ["a layout a slide uses", { kind: "layout", value: "title" }, ["insertLayout", "duplicateLayout", "renameLayout", "formatBackground"]],
    [
      "an unused layout",
      { kind: "layout", value: "blank" },
      ["insertLayout", "duplicateLayout", "deleteLayout", "renameLayout", "formatBackground"],
    ],
  ])("with %s", (_, masterView, ids) => {
    const state = stateOf([], { masterView }, { layouts, slides: [{ layout: "title" }] });
    const menu = masterMenu(state, env);
    expect(
      enabled(menu).filter(
        (id) => !["guides", "gridlines", "smartGuides", "addVGuide", "addHGuide", "gridGuidesDialog", "closeMasterView"].includes(id),
      ),
    ).toEqual(ids);
    expect(items(menu).at(-1)?.label).toBe("Close Master View");
  });
});
