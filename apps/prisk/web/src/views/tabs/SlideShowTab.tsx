// The Slide Show tab's start controls: from the beginning or the current slide, the custom shows,
// rehearsal, recording, the audience display and the presenter view.
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { openDialog, requestShow } from "../../store/actions/view";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { MonitorsMenu } from "../../show/presenter/MonitorsMenu";
import { usePresent } from "../presentContext";

/** From beginning and from current slide, as on the View tab too. */
export function StartButtons() {
  const t = useTranslate();
  const present = usePresent();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <>
      <RibbonButton
        label={t("prisk.fromBeginning")}
        icon="present"
        size="large"
        showLabel
        shortcut="F5"
        disabled={!hasSlide}
        onClick={() => present("beginning")}
      />
      <RibbonButton
        label={t("prisk.fromCurrent")}
        icon="presentCurrent"
        size="large"
        showLabel
        shortcut="Shift+F5"
        disabled={!hasSlide}
        onClick={() => present("current")}
      />
    </>
  );
}

export function PresenterButton() {
  const t = useTranslate();
  const present = usePresent();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <RibbonButton
      label={t("prisk.presenterView")}
      tooltip={t("prisk.presenterTip")}
      showLabel
      shortcut="Alt+F5"
      disabled={!hasSlide}
      onClick={() => present("presenter")}
    />
  );
}

function CustomShowMenu() {
  const t = useTranslate();
  const store = useEditorStore();
  const shows = useEditor((s) => s.doc.pres?.customShows);
  const slides = useEditor((s) => s.doc.pres?.slides);
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  const entries: MenuEntry[] = (shows ?? []).map((show) => ({
    id: `custom-${show.id}`,
    label: show.name,
    disabled: !show.slideIds.some((id) => slides?.some((s) => s.id === id && !s.hidden)),
    onSelect: () => requestShow(store, { customShow: show.id }),
  }));
  const manage: MenuEntry = {
    id: "custom-shows",
    label: t("prisk.custom.showsDots"),
    onSelect: () => openDialog(store, { kind: "customShows" }),
  };
  const menu: MenuEntry[] = entries.length > 0 ? [...entries, { separator: true }, manage] : [manage];
  return <MenuButton label={t("prisk.custom.menu")} size="large" showLabel disabled={!hasPres} menu={menu} />;
}

function RehearseControls() {
  const t = useTranslate();
  const store = useEditorStore();
  const present = usePresent();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <>
      <RibbonButton
        label={t("prisk.setup.button")}
        showLabel
        disabled={!hasSlide}
        onClick={() => openDialog(store, { kind: "setUpShow" })}
      />
      <RibbonButton label={t("prisk.rehearse")} showLabel disabled={!hasSlide} onClick={() => present("rehearse")} />
      <MenuButton
        label={t("prisk.record")}
        tooltip={t("prisk.recordTip")}
        showLabel
        disabled={!hasSlide}
        menu={[
          { id: "record-current", label: t("prisk.recordFromCurrent"), onSelect: () => present("recordCurrent") },
          { id: "record-start", label: t("prisk.recordFromStart"), onSelect: () => present("recordBeginning") },
        ]}
      />
    </>
  );
}

export function slideShowGroups(t: Translator): RibbonGroup[] {
  return [
    {
      label: t("prisk.startShow"),
      items: (
        <>
          <StartButtons />
          <CustomShowMenu />
        </>
      ),
    },
    { label: t("prisk.setUp"), items: <RehearseControls /> },
    {
      label: t("prisk.monitors"),
      items: (
        <>
          <MonitorsMenu />
          <PresenterButton />
        </>
      ),
    },
  ];
}
