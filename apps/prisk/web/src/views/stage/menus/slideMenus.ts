// The menus of the stage's background: the slide menu, the master-view menu and the view items
// they both end with, and the menu of an editable guide.
import type { ContextMenuEntry } from "../../../chrome/controls/ContextMenu";
import type { Guide, Presentation } from "../../../model";
import type { Translator } from "../../../services/i18n/catalogs";
import { addGuide, deleteGuide, setGuideColor, toggleGrid, toggleGuides, updateView } from "../../../store/actions/guides";
import { paste } from "../../../store/actions/clipboard";
import { addLayout, closeMasterView, deleteLayout, duplicateLayout, layoutInUse } from "../../../store/actions/master";
import { resetSlide, setSlideLayout, toggleHidden } from "../../../store/actions/slides";
import { openDialog, toggleBgPane, toggleNotes } from "../../../store/actions/view";
import type { EditorState } from "../../../store/EditorState";
import { currentSlide, editableGuides, viewProps } from "../../../store/queries";
import { sameJson } from "../../../store/sameJson";
import { layoutName } from "../../design/LayoutGallery";
import { checked, item, separator, type MenuEnv } from "./menuEnv";

/** The slide's guides and grid, shared by the slide and master-view menus. */
export function viewItems(state: EditorState, { t, store }: MenuEnv): ContextMenuEntry[] {
  const view = viewProps(state);
  return [
    item("guides", checked(t("prisk.view.guides"), view.showGuides), () => toggleGuides(store), { shortcut: "Alt+F9" }),
    item("gridlines", checked(t("prisk.view.gridlines"), view.showGrid), () => toggleGrid(store), { shortcut: "Shift+F9" }),
    item("smartGuides", checked(t("prisk.view.smartGuides"), view.snapToShapes), () =>
      updateView(store, { snapToShapes: !viewProps(store.getState()).snapToShapes }),
    ),
    item("addVGuide", t("prisk.guide.addVertical"), () => addGuide(store, "vertical")),
    item("addHGuide", t("prisk.guide.addHorizontal"), () => addGuide(store, "horizontal")),
    item("gridGuidesDialog", t("prisk.view.gridGuidesDots"), () => openDialog(store, { kind: "gridGuides" })),
  ];
}

const builtInLayouts = ["title", "titleContent", "blank"];

/** The layouts a slide can take, named as the menus show them: the presentation's, else the three built-in kinds. */
export function layoutChoices(pres: Presentation | undefined, t: Translator): { kind: string; name: string }[] {
  return pres && pres.layouts.length > 0
    ? pres.layouts.map((l) => ({ kind: l.kind, name: layoutName(l, t) }))
    : builtInLayouts.map((kind) => ({ kind, name: t(`prisk.layout.${kind}`) }));
}

export function slideMenu(state: EditorState, env: MenuEnv): ContextMenuEntry[] {
  const { t, store } = env;
  const slide = currentSlide(state);
  const noSlide = slide === undefined;
  const layouts = layoutChoices(state.doc.pres, t);
  return [
    item("paste", t("cmd.paste"), () => paste(store), { shortcut: "Mod+V", disabled: state.ui.clipboard === undefined }),
    separator,
    ...layouts.map(({ kind, name }) =>
      item(
        `layout-${kind}`,
        checked(t("prisk.layoutPrefix", { layout: name }), slide?.layout === kind),
        () => setSlideLayout(store, kind),
        {
          disabled: noSlide,
        },
      ),
    ),
    item("resetSlide", t("prisk.resetSlide"), () => resetSlide(store), { disabled: noSlide }),
    item("formatBackground", t("prisk.bg.formatDots"), () => toggleBgPane(store, true), { disabled: noSlide }),
    separator,
    item("hideSlide", t(slide?.hidden ? "prisk.showSlide" : "prisk.hideSlide"), () => toggleHidden(store), { disabled: noSlide }),
    item("notes", t(state.ui.notesVisible ? "prisk.hideNotes" : "prisk.showNotes"), () => toggleNotes(store)),
    separator,
    ...viewItems(state, env),
  ];
}

export function masterMenu(state: EditorState, env: MenuEnv): ContextMenuEntry[] {
  const { t, store } = env;
  const target = state.ui.masterView;
  const layout = target?.kind === "layout" ? target.value : undefined;
  return [
    item("insertLayout", t("prisk.master.insertLayout"), () => addLayout(store)),
    item("duplicateLayout", t("prisk.master.duplicateLayout"), () => duplicateLayout(store), { disabled: layout === undefined }),
    item("deleteLayout", t("prisk.master.deleteLayout"), () => deleteLayout(store), {
      disabled: layout === undefined || layoutInUse(state, layout),
    }),
    item("renameLayout", t("prisk.master.renameDots"), () => layout !== undefined && openDialog(store, { kind: "renameLayout", layout }), {
      disabled: layout === undefined,
    }),
    separator,
    item("formatBackground", t("prisk.bg.formatDots"), () => toggleBgPane(store, true)),
    separator,
    ...viewItems(state, env),
    separator,
    item("closeMasterView", t("prisk.master.close"), () => closeMasterView(store)),
  ];
}

export const guideColors: readonly { readonly id: string; readonly color: string | undefined; readonly name: string }[] = [
  { id: "guideColor-default", color: undefined, name: "default" },
  { id: "guideColor-E3242B", color: "E3242B", name: "red" },
  { id: "guideColor-F28C28", color: "F28C28", name: "orange" },
  { id: "guideColor-2E8B57", color: "2E8B57", name: "green" },
  { id: "guideColor-1E6FD9", color: "1E6FD9", name: "blue" },
];

/** Whether the guide the menu was opened on is still the one at its index. */
const stillThere = (state: EditorState, index: number, guide: Guide | undefined) => {
  const now = editableGuides(state)[index];
  return now !== undefined && (guide === undefined || sameJson(now, guide));
};

/** The menu of the editable guide at `index`, which was `guide` when the menu opened. */
export function guideMenu(state: EditorState, env: MenuEnv, index: number, guide: Guide | undefined): ContextMenuEntry[] {
  const { t, store } = env;
  const there = stillThere(state, index, guide);
  const current = editableGuides(state)[index]?.color?.toUpperCase();
  // Checked again when chosen: the guides may have changed while the menu was open.
  const onGuide = (run: () => unknown) => () => (stillThere(store.getState(), index, guide) ? run() : undefined);
  return [
    item("addVGuide", t("prisk.guide.addVertical"), () => addGuide(store, "vertical")),
    item("addHGuide", t("prisk.guide.addHorizontal"), () => addGuide(store, "horizontal")),
    item(
      "deleteGuide",
      t("prisk.guide.delete"),
      onGuide(() => deleteGuide(store, index)),
      { disabled: !there },
    ),
    separator,
    ...guideColors.map(({ id, color, name }) =>
      item(
        id,
        checked(t("prisk.guide.colorPrefix", { color: t(`prisk.guide.color.${name}`) }), there && current === color),
        onGuide(() => setGuideColor(store, index, color)),
        { disabled: !there },
      ),
    ),
  ];
}
