// The Slide Show tab: from the beginning or the current slide, the custom shows, the set-up dialog,
// hiding slides, rehearsal, recording, the show settings' switches, the audience display and the
// presenter view.
import { LargeButtons } from "../../chrome/controls/LargeButtons";
import { MenuButton } from "../../chrome/controls/MenuButton";
import type { MenuEntry } from "../../chrome/controls/menuItems";
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import type { ShowSettings } from "../../model";
import { setShowSettings } from "../../store/actions/show";
import { toggleHidden } from "../../store/actions/slides";
import { openDialog, requestShow } from "../../store/actions/view";
import { defaultShowSettings } from "../../store/EditorState";
import { currentSlide } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { MonitorsMenu } from "../../show/presenter/MonitorsMenu";
import { usePresent } from "../presentContext";
import { tabIcon } from "./tabIcons";

/** From beginning and from current slide, as on the View tab too. */
export function StartButtons() {
  const t = useTranslate();
  const present = usePresent();
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <LargeButtons
      buttons={[
        { label: t("prisk.fromBeginning"), icon: "present", shortcut: "F5", disabled: !hasSlide, onClick: () => present("beginning") },
        {
          label: t("prisk.fromCurrent"),
          icon: "presentCurrent",
          shortcut: "Shift+F5",
          disabled: !hasSlide,
          onClick: () => present("current"),
        },
      ]}
    />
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
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  const hidden = useEditor((s) => currentSlide(s)?.hidden === true);
  return (
    <>
      <LargeButtons
        buttons={[
          {
            label: t("prisk.setup.button"),
            icon: tabIcon("setUpShow"),
            disabled: !hasPres,
            onClick: () => openDialog(store, { kind: "setUpShow" }),
          },
          {
            label: t("prisk.hideSlide"),
            icon: tabIcon("hideSlide"),
            pressed: hidden,
            disabled: !hasSlide,
            onClick: () => {
              const { ui } = store.getState();
              void toggleHidden(store, ui.view === "sorter" && ui.slideSel.length > 0 ? ui.slideSel : undefined);
            },
          },
          { label: t("prisk.rehearse"), icon: tabIcon("rehearse"), disabled: !hasSlide, onClick: () => present("rehearse") },
        ]}
      />
      <MenuButton
        label={t("prisk.record")}
        tooltip={t("prisk.recordTip")}
        icon={tabIcon("record")}
        size="large"
        showLabel
        disabled={!hasSlide}
        menu={[
          { id: "record-current", label: t("prisk.recordFromCurrent"), onSelect: () => present("recordCurrent") },
          { id: "record-start", label: t("prisk.recordFromStart"), onSelect: () => present("recordBeginning") },
        ]}
      />
      <ShowChecks />
    </>
  );
}

/** The show settings' check boxes: each sends the settings with its one flag changed. */
const showChecks: readonly (readonly [string, (s: ShowSettings) => boolean, (s: ShowSettings, on: boolean) => ShowSettings])[] = [
  ["prisk.playNarrations", (s) => !s.withoutNarration, (s, on) => ({ ...s, withoutNarration: !on })],
  ["prisk.useTimings", (s) => s.useTimings, (s, on) => ({ ...s, useTimings: on })],
  ["prisk.showMediaControls", (s) => s.showMediaControls !== false, (s, on) => ({ ...s, showMediaControls: on })],
];

function ShowChecks() {
  const t = useTranslate();
  const store = useEditorStore();
  const settings = useEditor((s) => (s.doc.pres ? (s.doc.pres.showSettings ?? defaultShowSettings) : undefined));
  return (
    <div className="flex flex-col justify-center">
      {showChecks.map(([key, read, write]) => (
        <label key={key} className="flex h-4 items-center gap-1 whitespace-nowrap text-[11px] leading-4 text-ui-fg">
          <input
            type="checkbox"
            className="h-3 w-3"
            checked={settings ? read(settings) : false}
            disabled={!settings}
            onChange={(event) => settings && void setShowSettings(store, write(settings, event.target.checked))}
          />
          {t(key)}
        </label>
      ))}
    </div>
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
