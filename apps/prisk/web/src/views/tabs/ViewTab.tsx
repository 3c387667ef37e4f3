// The View tab's controls that the editor can carry out now: the normal, outline, sorter, notes page
// and reading views, the slide master, the ruler, gridlines and guides, notes, zoom, the slide show,
// the interface language and the shortcuts list.
import { RibbonButton } from "../../chrome/controls/RibbonButton";
import { pressShortcut } from "../../chrome/shortcuts/pressShortcut";
import type { RibbonGroup } from "../../chrome/ribbon/types";
import { LanguageSelect } from "../../chrome/ui/LanguageSelect";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { formatShortcut } from "../../chrome/ui/shortcutText";
import { toggleGrid, toggleGuides, toggleRuler } from "../../store/actions/guides";
import { closeMasterView, openMasterView } from "../../store/actions/master";
import { openDialog, setView, setZoom, toggleNotes } from "../../store/actions/view";
import type { EditorStore } from "../../store/EditorStore";
import { currentSlide, viewProps } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { OutlineButton } from "../outline/OutlineButton";
import { PresenterButton, StartButtons } from "./SlideShowTab";

const zooms = [0.5, 0.75, 1, 1.25, 1.5, 2];

function NormalButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const pressed = useEditor((s) => s.ui.view === "normal" && s.ui.masterView === undefined);
  return (
    <RibbonButton label={t("prisk.master.normal")} size="large" showLabel pressed={pressed} onClick={() => setView(store, "normal")} />
  );
}

function SlideMasterButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const open = useEditor((s) => s.ui.masterView !== undefined);
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  return (
    <RibbonButton
      label={t("prisk.master.tab")}
      size="large"
      showLabel
      pressed={open}
      disabled={!hasPres}
      onClick={() => (open ? closeMasterView(store) : openMasterView(store))}
    />
  );
}

const showChecks: readonly (readonly [
  string,
  "showRuler" | "showGrid" | "showGuides",
  (store: EditorStore, on: boolean) => Promise<void>,
  string | undefined,
])[] = [
  ["prisk.view.ruler", "showRuler", toggleRuler, undefined],
  ["prisk.view.gridlines", "showGrid", toggleGrid, "Shift+F9"],
  ["prisk.view.guides", "showGuides", toggleGuides, "Alt+F9"],
];

/** The check boxes of the view properties the presentation keeps. */
function ShowChecks() {
  const store = useEditorStore();
  const t = useTranslate();
  const view = useEditor((s) => (s.doc.pres ? viewProps(s) : undefined));
  return (
    <div className="flex flex-col gap-0.5">
      {showChecks.map(([key, flag, toggle, keys]) => {
        const label = t(key);
        return (
          <label
            key={key}
            className="flex items-center gap-1.5 text-xs text-ui-fg"
            title={keys ? `${label} (${formatShortcut(keys)})` : label}
          >
            <input
              type="checkbox"
              checked={view?.[flag] === true}
              disabled={!view}
              onChange={(event) => void toggle(store, event.target.checked)}
            />
            {label}
          </label>
        );
      })}
    </div>
  );
}

function GridGuidesButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  return (
    <RibbonButton
      label={t("prisk.view.gridGuidesDots")}
      showLabel
      disabled={!hasPres}
      onClick={() => openDialog(store, { kind: "gridGuides" })}
    />
  );
}

function NotesPageButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const pressed = useEditor((s) => s.ui.view === "notesPage" && s.ui.masterView === undefined);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <RibbonButton
      label={t("prisk.view.notesPage")}
      showLabel
      pressed={pressed}
      disabled={!hasSlide}
      onClick={() => setView(store, "notesPage")}
    />
  );
}

function SorterButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const pressed = useEditor((s) => s.ui.view === "sorter" && s.ui.masterView === undefined);
  const hasPres = useEditor((s) => s.doc.pres !== undefined);
  return (
    <RibbonButton label={t("prisk.view.sorter")} showLabel pressed={pressed} disabled={!hasPres} onClick={() => setView(store, "sorter")} />
  );
}

function ReadingButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const pressed = useEditor((s) => s.ui.view === "reading" && s.ui.masterView === undefined);
  const hasSlide = useEditor((s) => currentSlide(s) !== undefined);
  return (
    <RibbonButton
      label={t("prisk.view.reading")}
      showLabel
      pressed={pressed}
      disabled={!hasSlide}
      onClick={() => setView(store, "reading")}
    />
  );
}

function NotesButton() {
  const store = useEditorStore();
  const t = useTranslate();
  const shown = useEditor((s) => s.ui.notesVisible);
  return (
    <RibbonButton label={t("prisk.notes")} tooltip={t("prisk.notesTip")} showLabel pressed={shown} onClick={() => toggleNotes(store)} />
  );
}

function ZoomControls() {
  const store = useEditorStore();
  const t = useTranslate();
  const zoom = useEditor((s) => s.ui.zoom);
  return (
    <>
      <select
        aria-label={t("group.zoom")}
        title={t("group.zoom")}
        value={String(zoom)}
        onChange={(event) => setZoom(store, event.target.value === "fit" ? "fit" : Number(event.target.value))}
        className="h-7 rounded border border-ui-border bg-ui-bg px-1 text-sm text-ui-fg focus-visible:outline-2 focus-visible:outline-ui-focus"
      >
        <option value="fit">{t("prisk.fit")}</option>
        {zooms.map((z) => (
          <option key={z} value={String(z)}>
            {Math.round(z * 100)} %
          </option>
        ))}
        {zoom !== "fit" && !zooms.includes(zoom) ? <option value={String(zoom)}>{Math.round(zoom * 100)} %</option> : null}
      </select>
      <RibbonButton label={t("prisk.fit")} icon="zoom" showLabel pressed={zoom === "fit"} onClick={() => setZoom(store, "fit")} />
    </>
  );
}

export function viewGroups(t: Translator): RibbonGroup[] {
  return [
    {
      label: t("prisk.master.views"),
      items: (
        <>
          <NormalButton />
          <OutlineButton />
          <SorterButton />
          <NotesPageButton />
          <ReadingButton />
        </>
      ),
    },
    { label: t("prisk.view.masterViews"), items: <SlideMasterButton /> },
    {
      label: t("group.show"),
      items: (
        <>
          <ShowChecks />
          <GridGuidesButton />
          <NotesButton />
        </>
      ),
    },
    { label: t("group.zoom"), items: <ZoomControls /> },
    {
      label: t("prisk.slideShow"),
      items: (
        <>
          <StartButtons />
          <PresenterButton />
        </>
      ),
    },
    { label: t("language.label"), items: <LanguageSelect compact /> },
    {
      label: t("group.help"),
      items: (
        <RibbonButton
          label={t("shortcuts.title")}
          icon="keyboard"
          size="large"
          showLabel
          shortcut="Mod+/"
          onClick={() => void pressShortcut("Mod+/")}
        />
      ),
    },
  ];
}
