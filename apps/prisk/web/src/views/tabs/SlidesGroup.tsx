// The Slides group of the Home tab: a new slide of a chosen layout, the current slide's layout,
// reset, sections, hiding, duplicating and deleting the current slide. New slide also opens Insert;
// its menu ends with the Reuse Slides pane.
import { ButtonRow } from "../../chrome/controls/ButtonRow";
import { MenuButton } from "../../chrome/controls/MenuButton";
import { itemLook } from "../../chrome/controls/look";
import type { MenuContent, MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { SplitButton } from "../../chrome/controls/SplitButton";
import type { Layout, Presentation } from "../../model";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { addSection, removeAllSections, removeSection, setAllSections } from "../../store/actions/sections";
import { addSlide, deleteSlides, duplicateSlide, resetSlide, setSlideLayout, toggleHidden } from "../../store/actions/slides";
import { openDialog, toggleReusePane } from "../../store/actions/view";
import type { EditorState } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { LayoutGallery } from "../design/LayoutGallery";
import { tabIcon } from "./tabIcons";

interface LayoutChoices {
  readonly layouts: readonly Layout[];
  readonly design: number | undefined;
}

const noChoices: LayoutChoices = { layouts: [], design: undefined };

type MenuPanelContent = Extract<MenuContent, (close: () => void) => unknown>;

/** The layouts a slide added after the current one can take: those of the current slide's design. */
function layoutsOf(pres: Presentation | undefined, current: number | undefined): LayoutChoices {
  if (!pres) return noChoices;
  const design = pres.slides.find((s) => s.id === current)?.design;
  const own = design === undefined ? undefined : pres.designs?.find((d) => d.id === design)?.layouts;
  return own ? { layouts: own, design } : { layouts: pres.layouts, design: undefined };
}

/** The layout gallery as a menu's panel: a choice closes it and goes to `choose`. */
const layoutMenu =
  (layouts: LayoutChoices, label: string, choose: (kind: string) => void, marked?: string): MenuPanelContent =>
  (close) => (
    <LayoutGallery
      label={label}
      layouts={layouts.layouts}
      design={layouts.design}
      selected={marked}
      onSelect={(kind) => {
        close();
        choose(kind);
      }}
    />
  );

const layoutsSelector = (s: EditorState) => layoutsOf(s.doc.pres, s.ui.current);
const sameChoices = (a: LayoutChoices, b: LayoutChoices) => a.layouts === b.layouts && a.design === b.design;

export function NewSlideButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  const layouts = useEditor(layoutsSelector, sameChoices);
  const add = (layout: string) => void addSlide(store, layout);
  return (
    <SplitButton
      label={t("prisk.newSlide")}
      tooltip={t("prisk.newSlideTip")}
      icon="newSlide"
      size="large"
      showLabel
      disabled={!hasPres}
      onClick={() => add("titleContent")}
      menuLabel={t("prisk.slideLayouts")}
      menu={(close) => (
        <>
          {layoutMenu(layouts, t("prisk.slideLayouts"), add)(close)}
          <div role="separator" className="my-1 border-t border-ui-border" />
          <button
            type="button"
            data-testid="reuse-slides"
            className={itemLook}
            onClick={() => {
              close();
              toggleReusePane(store, true);
            }}
          >
            {t("prisk.reuse.menu")}
          </button>
        </>
      )}
    />
  );
}

/** The current slide outside master view, with what its controls need. */
function useSlideFacts() {
  const current = useEditor((s) =>
    s.ui.masterView === undefined ? s.doc.pres?.slides.find((slide) => slide.id === s.ui.current) : undefined,
  );
  const count = useEditor((s) => s.doc.pres?.slides.length ?? 0);
  const sections = useEditor((s) => s.doc.pres?.sections ?? noSections);
  const section = current === undefined ? -1 : sections.findIndex((s) => s.slideIds.includes(current.id));
  return { current, count, sectionCount: sections.length, section };
}

const noSections: readonly never[] = [];

export function SlidesGroup() {
  const store = useEditorStore();
  const t = useTranslate();
  const layouts = useEditor(layoutsSelector, sameChoices);
  const { current, count, sectionCount, section } = useSlideFacts();
  const none = current === undefined;
  const inSection = section >= 0;
  const sectionMenu: MenuEntry[] = [
    { id: "addSection", label: t("prisk.section.add"), onSelect: () => void addSection(store) },
    {
      id: "renameSection",
      label: t("prisk.section.renameDots"),
      disabled: !inSection,
      onSelect: () => openDialog(store, { kind: "renameSection", index: section }),
    },
    {
      id: "removeSection",
      label: t("prisk.section.remove"),
      disabled: !inSection,
      onSelect: () => void removeSection(store, section, true),
    },
    {
      id: "removeAllSections",
      label: t("prisk.section.removeAll"),
      disabled: sectionCount === 0,
      onSelect: () => void removeAllSections(store),
    },
    { separator: true },
    { id: "collapseAll", label: t("prisk.section.collapseAll"), disabled: sectionCount === 0, onSelect: () => setAllSections(store, true) },
    { id: "expandAll", label: t("prisk.section.expandAll"), disabled: sectionCount === 0, onSelect: () => setAllSections(store, false) },
  ];
  return (
    <>
      <NewSlideButton />
      <ButtonRow>
        <MenuButton
          label={t("tab.layout")}
          showLabel
          disabled={none}
          menu={layoutMenu(layouts, t("tab.layout"), (kind) => void setSlideLayout(store, kind), current?.layout)}
        />
        <RibbonButton
          label={t("prisk.resetSlide")}
          tooltip={t("prisk.resetSlideTip")}
          icon={tabIcon("reset")}
          showLabel
          disabled={none}
          onClick={() => void resetSlide(store)}
        />
        <MenuButton label={t("prisk.section.menu")} icon={tabIcon("section")} showLabel disabled={none} menu={sectionMenu} />
        <RibbonButton
          label={t("prisk.hf.dots")}
          icon={tabIcon("headerFooter")}
          showLabel
          disabled={count === 0}
          onClick={() => openDialog(store, { kind: "headerFooter" })}
        />
      </ButtonRow>
      <ButtonRow>
        <RibbonButton
          label={t("prisk.hideSlide")}
          icon={tabIcon("hideSlide")}
          showLabel
          pressed={current?.hidden === true}
          disabled={none}
          onClick={() => void toggleHidden(store)}
        />
        <RibbonButton
          label={t("prisk.duplicateSlide")}
          icon="duplicate"
          disabled={none}
          onClick={() => current && void duplicateSlide(store, current.id)}
        />
        <RibbonButton
          label={t("prisk.deleteSlide")}
          icon="trash"
          disabled={none || count < 2}
          onClick={() => current && void deleteSlides(store, [current.id])}
        />
      </ButtonRow>
    </>
  );
}
