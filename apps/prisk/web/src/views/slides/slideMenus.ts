// The menus of the slide views: the slide menu of the list and the sorter, the touch menu of the
// slide strip, and the section menu.
import type { ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { NodeId } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import { copySlides, paste } from "../../store/actions/clipboard";
import { addSection, moveSection, removeAllSections, removeSection, setAllSections } from "../../store/actions/sections";
import { addSlide, deleteSlides, duplicateSlides, setSlideLayout, toggleHidden } from "../../store/actions/slides";
import { openDialog, setRibbonTab } from "../../store/actions/view";
import type { EditorState } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { checked, item, separator } from "../stage/menus/menuEnv";
import { layoutChoices } from "../stage/menus/slideMenus";

export interface SlideMenuEnv {
  readonly t: Translator;
  readonly store: EditorStore;
}

/** The slides a menu opened on `clicked` acts on: the selection when it holds the slide, else the slide alone. */
export function menuSlides(state: EditorState, clicked: NodeId): NodeId[] {
  const selected = new Set(state.ui.slideSel);
  if (!selected.has(clicked)) return [clicked];
  return (state.doc.pres?.slides ?? []).filter((s) => selected.has(s.id)).map((s) => s.id);
}

function layoutItems(state: EditorState, { t, store }: SlideMenuEnv, clicked: NodeId): ContextMenuEntry[] {
  const own = state.doc.pres?.slides.find((s) => s.id === clicked)?.layout;
  return layoutChoices(state.doc.pres, t).map(({ kind, name }) =>
    item(`layout-${kind}`, checked(t("prisk.layoutPrefix", { layout: name }), own === kind), () => setSlideLayout(store, kind, [clicked])),
  );
}

const hideItem = (state: EditorState, { t, store }: SlideMenuEnv, ids: readonly NodeId[]) => {
  const slides = (state.doc.pres?.slides ?? []).filter((s) => ids.includes(s.id));
  const allHidden = slides.length > 0 && slides.every((s) => s.hidden === true);
  return item("hideSlide", t(allHidden ? "prisk.showSlide" : "prisk.hideSlide"), () => toggleHidden(store, ids));
};

/** The slide menu of the slide list and the sorter, opened on `clicked`. */
export function slideViewMenu(state: EditorState, env: SlideMenuEnv, clicked: NodeId): ContextMenuEntry[] {
  const { t, store } = env;
  const ids = menuSlides(state, clicked);
  const all = ids.length >= (state.doc.pres?.slides.length ?? 0);
  return [
    item("newSlide", t("prisk.newSlide"), () => addSlide(store, "titleContent")),
    item("duplicateSlide", t("prisk.duplicateSlide"), () => duplicateSlides(store, ids)),
    item("deleteSlide", t("prisk.deleteSlide"), () => deleteSlides(store, ids), { disabled: all }),
    separator,
    item("copy", t("cmd.copy"), () => copySlides(store, ids), { shortcut: "Mod+C" }),
    item("paste", t("cmd.paste"), () => paste(store), { shortcut: "Mod+V", disabled: state.ui.clipboard === undefined }),
    separator,
    ...layoutItems(state, env, clicked),
    separator,
    item("addSection", t("prisk.section.add"), () => addSection(store)),
    separator,
    hideItem(state, env, ids),
  ];
}

/** The slide strip's menu of the touched slide; "Layout…" asks for the layout items in its place. */
export function touchSlideMenu(state: EditorState, env: SlideMenuEnv, touched: NodeId, showLayouts: () => void): ContextMenuEntry[] {
  const { t, store } = env;
  const only = (state.doc.pres?.slides.length ?? 0) <= 1;
  return [
    item("newSlide", t("prisk.newSlide"), () => addSlide(store, "titleContent")),
    item("duplicateSlide", t("prisk.duplicateSlide"), () => duplicateSlides(store, [touched])),
    item("deleteSlide", t("prisk.deleteSlide"), () => deleteSlides(store, [touched]), { disabled: only }),
    hideItem(state, env, [touched]),
    separator,
    item("layoutMenu", t("prisk.touch.layoutMenu"), showLayouts),
    item("transitionMenu", t("prisk.touch.transitionMenu"), () => setRibbonTab(store, "transitions")),
  ];
}

export const touchLayoutMenu = (state: EditorState, env: SlideMenuEnv, touched: NodeId): ContextMenuEntry[] =>
  layoutItems(state, env, touched);

/** The menu of the section at `index`. */
export function sectionMenu(state: EditorState, { t, store }: SlideMenuEnv, index: number): ContextMenuEntry[] {
  const sections = state.doc.pres?.sections ?? [];
  const holdsAll = (sections[index]?.slideIds.length ?? 0) >= (state.doc.pres?.slides.length ?? 0);
  return [
    item("renameSection", t("prisk.section.renameDots"), () => openDialog(store, { kind: "renameSection", index })),
    item("removeSection", t("prisk.section.remove"), () => removeSection(store, index, true)),
    item("removeSectionWithSlides", t("prisk.section.removeWithSlides"), () => removeSection(store, index, false), { disabled: holdsAll }),
    item("removeAllSections", t("prisk.section.removeAll"), () => removeAllSections(store)),
    separator,
    item("moveSectionUp", t("prisk.section.moveUp"), () => moveSection(store, index, -1), { disabled: index <= 0 }),
    item("moveSectionDown", t("prisk.section.moveDown"), () => moveSection(store, index, 1), { disabled: index >= sections.length - 1 }),
    separator,
    item("collapseAll", t("prisk.section.collapseAll"), () => setAllSections(store, true)),
    item("expandAll", t("prisk.section.expandAll"), () => setAllSections(store, false)),
  ];
}
