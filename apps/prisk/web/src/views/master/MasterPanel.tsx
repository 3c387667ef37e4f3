// The master view's panel: the slide master, then its layouts indented, each a thumbnail of its
// preview; a click (or the arrow keys) shows it on the stage, the context menu edits the layouts.
import { useState, type KeyboardEvent, type MouseEvent } from "react";
import { ContextMenu, type ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { Layout, Presentation } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import type { Translator } from "../../services/i18n/catalogs";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { toggleGrid, toggleGuides, toggleRuler } from "../../store/actions/guides";
import { addLayout, closeMasterView, deleteLayout, duplicateLayout, layoutInUse, selectDesignTarget } from "../../store/actions/master";
import { openDialog, toggleBgPane } from "../../store/actions/view";
import { masterPreviewSlide } from "../../store/editingTarget";
import type { EditorState, MasterTarget } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { layoutName } from "../design/LayoutGallery";

/** "master", or "layout:" and the layout's kind. */
export const targetKey = (target: MasterTarget) => (target.kind === "master" ? "master" : `layout:${target.value}`);

/** How many of the presentation's own slides use the layout. */
export const slidesUsing = (pres: Presentation, kind: string) =>
  pres.slides.filter((s) => s.design === undefined && s.layout === kind).length;

/** The tooltip of a layout's item: its name and how many slides use it. */
export const usedByText = (pres: Presentation, layout: Layout, t: Translator) =>
  t("prisk.master.usedBy", { name: layoutName(layout, t), count: slidesUsing(pres, layout.kind) });

export function MasterPanel() {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const current = useEditor((s) => s.ui.masterView);
  const [menu, setMenu] = useState<{ readonly x: number; readonly y: number }>();
  if (!pres || !current) return null;
  const deck = deckViewOf(pres);
  const targets: MasterTarget[] = [{ kind: "master" }, ...pres.layouts.map((l) => ({ kind: "layout" as const, value: l.kind }))];
  const at = targets.findIndex((target) => targetKey(target) === targetKey(current));
  const move = (event: KeyboardEvent) => {
    const step = event.key === "ArrowDown" ? 1 : event.key === "ArrowUp" ? -1 : 0;
    const next = targets[at + step];
    if (step === 0 || !next) return;
    event.preventDefault();
    selectDesignTarget(store, next);
    const panel = event.currentTarget as HTMLElement;
    requestAnimationFrame(() => panel.querySelector<HTMLElement>(`[data-target="${targetKey(next)}"]`)?.focus());
  };
  const openMenu = (event: MouseEvent, target: MasterTarget) => {
    event.preventDefault();
    selectDesignTarget(store, target);
    setMenu({ x: event.clientX, y: event.clientY });
  };
  return (
    <nav
      data-testid="master-panel"
      aria-label={t("prisk.master.panel")}
      tabIndex={-1}
      onKeyDown={move}
      className="flex w-[12rem] shrink-0 flex-col gap-2 overflow-y-auto border-r border-ui-border bg-ui-panel p-2"
    >
      {targets.map((target) => {
        const layout = target.kind === "layout" ? pres.layouts.find((l) => l.kind === target.value) : undefined;
        const key = targetKey(target);
        const label = layout ? usedByText(pres, layout, t) : t("prisk.master.master");
        const shown = key === targetKey(current);
        return (
          <button
            key={key}
            type="button"
            data-testid="master-thumb"
            data-target={key}
            aria-label={label}
            title={label}
            aria-current={shown ? "true" : undefined}
            onClick={() => selectDesignTarget(store, target)}
            onContextMenu={(event) => openMenu(event, target)}
            className={`block shrink-0 rounded border-2 ${shown ? "border-ui-focus" : "border-transparent"} ${layout ? "ml-4" : ""} focus-visible:outline-2 focus-visible:outline-ui-focus`}
          >
            <span className="pointer-events-none block bg-white shadow">
              <SlideThumbnail
                deck={deck}
                slide={masterPreviewSlide(pres, target)}
                media={store.media}
                mediaVersion={mediaVersion}
                width={layout ? 132 : 152}
                design={target.kind}
              />
            </span>
          </button>
        );
      })}
      <ContextMenu
        at={menu}
        label={t("prisk.master.panel")}
        items={menu ? menuEntries(store, store.getState(), t) : []}
        onClose={() => setMenu(undefined)}
      />
    </nav>
  );
}

function menuEntries(store: EditorStore, state: EditorState, t: Translator): ContextMenuEntry[] {
  const target = state.ui.masterView;
  const layout = target?.kind === "layout" ? target.value : undefined;
  const onLayout: ContextMenuEntry[] =
    layout === undefined
      ? []
      : [
          { id: "duplicateLayout", label: t("prisk.master.duplicateLayout"), onSelect: () => void duplicateLayout(store) },
          ...(layoutInUse(state, layout)
            ? []
            : [{ id: "deleteLayout", label: t("prisk.master.deleteLayout"), onSelect: () => void deleteLayout(store) }]),
          { id: "renameLayout", label: t("prisk.master.renameDots"), onSelect: () => openDialog(store, { kind: "renameLayout", layout }) },
        ];
  return [
    { id: "insertLayout", label: t("prisk.master.insertLayout"), onSelect: () => void addLayout(store) },
    ...onLayout,
    { separator: true },
    { id: "formatBackground", label: t("prisk.bg.formatDots"), onSelect: () => toggleBgPane(store, true) },
    { separator: true },
    { id: "ruler", label: t("prisk.view.ruler"), onSelect: () => void toggleRuler(store) },
    { id: "gridlines", label: t("prisk.view.gridlines"), onSelect: () => void toggleGrid(store) },
    { id: "guides", label: t("prisk.view.guides"), onSelect: () => void toggleGuides(store) },
    { separator: true },
    { id: "closeMaster", label: t("prisk.master.close"), onSelect: () => closeMasterView(store) },
  ];
}
