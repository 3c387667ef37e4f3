// The slide sorter view: every slide drawn small and wrapped in rows under its section's header,
// selected with plain, Ctrl and Shift presses, dragged to a new place across sections, with the
// sorter's keys, menus and a footer with the selection count and the thumbnail size.
import { memo, useEffect, useRef, useState, type KeyboardEvent, type MouseEvent, type PointerEvent } from "react";
import { ContextMenu } from "../../chrome/controls/ContextMenu";
import type { NodeId, Slide } from "../../model";
import { deckViewOf, type DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { copySlides, paste } from "../../store/actions/clipboard";
import { toggleSection } from "../../store/actions/sections";
import { clickSlide, selectSlide, type SlideClickMode } from "../../store/actions/selection";
import { deleteSlides, duplicateSlides, moveSlidesTo, nudgeSlides } from "../../store/actions/slides";
import { setSorterZoom, setView } from "../../store/actions/view";
import { sectionGroups } from "../../store/commands/slideMove";
import type { EditorStore } from "../../store/EditorStore";
import { selectedSlides } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { LazyThumbnail } from "./LazyThumbnail";
import { sectionMenu, slideViewMenu } from "./slideMenus";
import { advanceText, edgeScroll, hasEffects, headerDrop, sorterDropTarget, type SorterDrop, type ThumbBox } from "./slideViews";

const orange = "#f97316";
/** A press becomes a drag once the pointer has moved this far. */
const dragStart = 5;

export const sorterThumbWidth = (zoom: number) => Math.round(Math.max(40, Math.min(400, 2 * zoom)));

/** The selected slides unless they are every slide: the sorter never empties the deck. */
function deletable(store: EditorStore): NodeId[] {
  const state = store.getState();
  const ids = selectedSlides(state);
  return ids.length < (state.doc.pres?.slides.length ?? 0) ? ids : [];
}

type SorterKey = Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "shiftKey" | "altKey">;

/** What a key pressed in the sorter does; false when the key is not the sorter's. `lead` is the slide arrows move from. */
export function sorterKey(store: EditorStore, event: SorterKey, lead: { id: NodeId | undefined }): boolean {
  const state = store.getState();
  const slides = state.doc.pres?.slides ?? [];
  const mod = event.ctrlKey || event.metaKey;
  const plainMod = mod && !event.shiftKey && !event.altKey;
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  const selected = selectedSlides(state);
  if ((key === "ArrowUp" || key === "ArrowDown") && plainMod) {
    void nudgeSlides(store, key === "ArrowUp" ? -1 : 1);
    return true;
  }
  if (key === "Delete" || key === "Backspace") {
    void deleteSlides(store, deletable(store));
    return true;
  }
  if (mod && !event.shiftKey && key === "d") {
    void duplicateSlides(store, selected);
    return true;
  }
  if (plainMod && key === "a") {
    const current = state.ui.current ?? slides[0]?.id;
    if (current !== undefined)
      selectSlide(
        store,
        current,
        slides.map((s) => s.id),
      );
    return true;
  }
  if (plainMod && key === "c") {
    copySlides(store, selected);
    return true;
  }
  if (plainMod && key === "x") {
    copySlides(store, selected);
    void deleteSlides(store, deletable(store));
    return true;
  }
  if (plainMod && key === "v") {
    void paste(store);
    return true;
  }
  if (key === "Enter" && !mod) {
    setView(store, "normal");
    return true;
  }
  const step = key === "ArrowRight" || key === "ArrowDown" ? 1 : key === "ArrowLeft" || key === "ArrowUp" ? -1 : 0;
  if (step !== 0 && !mod) {
    const from = event.shiftKey ? (lead.id ?? state.ui.current) : state.ui.current;
    const at = slides.findIndex((s) => s.id === from);
    const next = slides[Math.max(0, Math.min(slides.length - 1, at + step))];
    if (next) {
      clickSlide(store, next.id, event.shiftKey ? "range" : "replace");
      lead.id = next.id;
    }
    return true;
  }
  return false;
}

interface Press {
  readonly id: NodeId;
  readonly pointer: number;
  readonly x: number;
  readonly y: number;
  readonly mode: SlideClickMode;
  /** Whether the slide was selected before the press (a plain press then narrows the selection on release). */
  readonly wasSelected: boolean;
  dragging: boolean;
}

interface SorterThumbProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly index: number;
  readonly width: number;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly selected: boolean;
  readonly bar: boolean;
}

const SorterThumb = memo(function SorterThumb({ deck, slide, index, width, media, mediaVersion, selected, bar }: SorterThumbProps) {
  const t = useTranslate();
  const hidden = slide.hidden === true;
  const advance = slide.transition?.advanceAfterMs;
  return (
    <div
      role="option"
      aria-selected={selected}
      aria-label={t("prisk.slideN", { n: index + 1 })}
      data-testid="sorter-thumb"
      data-slide-id={slide.id}
      data-index={index}
      data-hidden={hidden ? "" : undefined}
      // Positioned only while it holds the drop bar: the frames and numbers of thumbnails that are not
      // are painted together, not each between two pictures, which the compositor sorts again at every frame.
      className={`${bar ? "relative " : ""}flex flex-col items-center gap-1 select-none`}
    >
      {bar ? (
        <div data-testid="sorter-drop" className="absolute top-0 -left-2.5 h-full w-1 rounded" style={{ background: orange }} />
      ) : null}
      <LazyThumbnail
        deck={deck}
        slide={slide}
        media={media}
        mediaVersion={mediaVersion}
        width={width}
        className="pointer-events-none bg-white"
        picture
        style={{ outline: selected ? `3px solid ${orange}` : "1px solid rgb(0 0 0 / 0.2)", opacity: hidden ? 0.4 : 1 }}
      />
      <div className="flex w-full items-center justify-between gap-1 text-xs text-ui-muted">
        <span
          data-testid="sorter-number"
          className={hidden ? "line-through" : undefined}
          title={hidden ? t("prisk.hiddenSlide") : undefined}
        >
          {index + 1}
        </span>
        {hasEffects(slide) ? (
          <span role="img" aria-label={t("prisk.hasEffects")} title={t("prisk.hasEffects")}>
            ★
          </span>
        ) : null}
        {advance !== undefined ? <span>{advanceText(advance)}</span> : <span />}
      </div>
    </div>
  );
});

type Menu =
  | { readonly x: number; readonly y: number; readonly kind: "slide"; readonly id: NodeId }
  | { readonly x: number; readonly y: number; readonly kind: "section"; readonly index: number };

/** The thumbnails where they are drawn, in display order, with their sections. */
function thumbBoxes(root: HTMLElement | null, sectionOf: ReadonlyMap<NodeId, number>): ThumbBox[] {
  return [...(root?.querySelectorAll<HTMLElement>("[data-testid=sorter-thumb]") ?? [])].map((element) => {
    const id = Number(element.dataset["slideId"]);
    const r = element.getBoundingClientRect();
    return { id, section: sectionOf.get(id), x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

export function SlideSorter() {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const slideSel = useEditor((s) => s.ui.slideSel);
  const collapsed = useEditor((s) => s.ui.collapsedSections);
  const zoom = useEditor((s) => s.ui.sorterZoom);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const listbox = useRef<HTMLDivElement>(null);
  const press = useRef<Press | undefined>(undefined);
  const lead = useRef<{ id: NodeId | undefined }>({ id: undefined });
  const pointerY = useRef<number | undefined>(undefined);
  const [drop, setDrop] = useState<SorterDrop>();
  const [header, setHeader] = useState<number>();
  const [dragging, setDragging] = useState(false);
  const [menu, setMenu] = useState<Menu>();

  // While dragging, the list scrolls near its top and bottom edges.
  useEffect(() => {
    if (!dragging) return;
    let frame = 0;
    const step = () => {
      const box = listbox.current;
      const y = pointerY.current;
      if (box && y !== undefined) {
        const rect = box.getBoundingClientRect();
        box.scrollTop += edgeScroll(y, rect.top, rect.bottom);
      }
      frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => cancelAnimationFrame(frame);
  }, [dragging]);

  if (!pres) return null;
  const deck = deckViewOf(pres);
  const width = sorterThumbWidth(zoom);
  const groups = sectionGroups(pres);
  const sectionOf = new Map(groups.flatMap((g) => g.slideIds.map((id) => [id, g.index] as const)));
  const indexOf = new Map(pres.slides.map((s, i) => [s.id, i]));
  const byId = new Map(pres.slides.map((s) => [s.id, s]));
  const selected = new Set(slideSel);

  const targetAt = (x: number, y: number): { drop: SorterDrop | undefined; header: number | undefined } => {
    const over = document.elementFromPoint(x, y)?.closest<HTMLElement>("[data-testid=sorter-section]");
    const index = over ? Number(over.dataset["sectionIndex"]) : undefined;
    const group = index === undefined ? undefined : groups[index];
    if (group) return { drop: headerDrop(group), header: group.index };
    return { drop: sorterDropTarget(thumbBoxes(listbox.current, sectionOf), x, y), header: undefined };
  };
  const thumbOf = (target: EventTarget | null) =>
    target instanceof Element ? target.closest<HTMLElement>("[data-testid=sorter-thumb]") : null;
  const idOf = (element: HTMLElement) => Number(element.dataset["slideId"]);

  const down = (event: PointerEvent<HTMLDivElement>) => {
    const thumb = thumbOf(event.target);
    if (!thumb || event.button !== 0) return;
    const id = idOf(thumb);
    const mode: SlideClickMode = event.ctrlKey || event.metaKey ? "toggle" : event.shiftKey ? "range" : "replace";
    const wasSelected = store.getState().ui.slideSel.includes(id);
    event.currentTarget.setPointerCapture?.(event.pointerId);
    press.current = { id, pointer: event.pointerId, x: event.clientX, y: event.clientY, mode, wasSelected, dragging: false };
    if (!(mode === "replace" && wasSelected)) clickSlide(store, id, mode);
    lead.current.id = id;
  };
  const move = (event: PointerEvent<HTMLDivElement>) => {
    const p = press.current;
    if (!p || p.pointer !== event.pointerId) return;
    if (!p.dragging && Math.hypot(event.clientX - p.x, event.clientY - p.y) >= dragStart) {
      p.dragging = true;
      setDragging(true);
    }
    if (!p.dragging) return;
    pointerY.current = event.clientY;
    const found = targetAt(event.clientX, event.clientY);
    setDrop(found.drop);
    setHeader(found.header);
  };
  const finish = () => {
    press.current = undefined;
    pointerY.current = undefined;
    setDragging(false);
    setDrop(undefined);
    setHeader(undefined);
  };
  const up = (event: PointerEvent<HTMLDivElement>) => {
    const p = press.current;
    if (!p || p.pointer !== event.pointerId) return;
    finish();
    if (p.dragging) {
      const found = targetAt(event.clientX, event.clientY).drop;
      if (found) void moveSlidesTo(store, found.target);
    } else if (p.mode === "replace" && p.wasSelected) clickSlide(store, p.id, "replace");
  };
  const keyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.target !== event.currentTarget) return;
    if (sorterKey(store, event, lead.current)) {
      event.preventDefault();
      event.stopPropagation();
    }
  };
  const openMenu = (event: MouseEvent<HTMLDivElement>) => {
    const thumb = thumbOf(event.target);
    const section = event.target instanceof Element ? event.target.closest<HTMLElement>("[data-testid=sorter-section]") : null;
    if (!thumb && !section) return;
    event.preventDefault();
    if (thumb) {
      const id = idOf(thumb);
      const sel = store.getState().ui.slideSel;
      selectSlide(store, id, sel.includes(id) ? sel : [id]);
      setMenu({ x: event.clientX, y: event.clientY, kind: "slide", id });
    } else if (section) setMenu({ x: event.clientX, y: event.clientY, kind: "section", index: Number(section.dataset["sectionIndex"]) });
  };

  const barBefore = drop?.mark.kind === "before" ? drop.mark.id : undefined;
  const endBar = (section: number | undefined) =>
    drop?.mark.kind === "end" && drop.mark.section === section ? (
      <div key={`end-${String(section)}`} data-testid="sorter-drop" className="w-1 self-stretch rounded" style={{ background: orange }} />
    ) : null;
  const thumbs = (ids: readonly NodeId[]) =>
    ids.flatMap((id) => {
      const slide = byId.get(id);
      return slide
        ? [
            <SorterThumb
              key={id}
              deck={deck}
              slide={slide}
              index={indexOf.get(id) ?? 0}
              width={width}
              media={store.media}
              mediaVersion={mediaVersion}
              selected={selected.has(id)}
              bar={barBefore === id}
            />,
          ]
        : [];
    });
  const state = store.getState();
  const menuItems =
    menu?.kind === "slide"
      ? slideViewMenu(state, { t, store }, menu.id)
      : menu?.kind === "section"
        ? sectionMenu(state, { t, store }, menu.index)
        : [];
  return (
    <div data-testid="slide-sorter" className="flex min-h-0 min-w-0 flex-1 flex-col bg-ui-panel">
      <div
        ref={listbox}
        role="listbox"
        aria-multiselectable
        aria-label={t("prisk.view.sorter")}
        tabIndex={0}
        className="min-h-0 flex-1 overflow-y-auto outline-none focus-visible:outline-2 focus-visible:outline-ui-focus"
        onKeyDown={keyDown}
        onPointerDown={down}
        onPointerMove={move}
        onPointerUp={up}
        onPointerCancel={finish}
        onContextMenu={openMenu}
        onDoubleClick={(event) => {
          const thumb = thumbOf(event.target);
          if (!thumb) return;
          selectSlide(store, idOf(thumb));
          setView(store, "normal");
        }}
      >
        {/* Headers and thumbnails are siblings, so that a slide moved to another section keeps its canvas. */}
        <div className="flex flex-wrap items-start gap-x-5 gap-y-4 px-4 py-3">
          {groups.length === 0
            ? [...thumbs(pres.slides.map((s) => s.id)), endBar(undefined)]
            : groups.flatMap((group) => {
                const shut = collapsed.includes(group.index);
                return [
                  <div
                    key={`section-${group.index}`}
                    role="button"
                    data-testid="sorter-section"
                    data-section-index={group.index}
                    aria-expanded={!shut}
                    className="flex basis-full cursor-default items-center gap-1 rounded px-2 py-1 text-sm font-semibold text-ui-fg select-none"
                    style={header === group.index ? { boxShadow: `inset 0 0 0 2px ${orange}` } : undefined}
                    onClick={() => toggleSection(store, group.index)}
                  >
                    <span aria-hidden>{shut ? "▸" : "▾"}</span>
                    <span>{group.name}</span>
                    <span className="font-normal text-ui-muted">{t("prisk.sorter.count", { count: group.count })}</span>
                  </div>,
                  ...(shut ? [] : thumbs(group.slideIds)),
                  endBar(group.index),
                ];
              })}
        </div>
      </div>
      <div className="flex items-center justify-between gap-3 border-t border-ui-border px-3 py-1 text-xs text-ui-muted">
        <span>{t("prisk.sorter.selected", { count: pres.slides.filter((s) => selected.has(s.id)).length })}</span>
        <label className="flex items-center gap-2">
          {t("group.zoom")}
          <input
            type="range"
            data-testid="sorter-zoom"
            aria-label={t("prisk.sorter.zoom")}
            min={20}
            max={200}
            step={10}
            value={zoom}
            onChange={(event) => setSorterZoom(store, Number(event.target.value))}
          />
          <span className="w-10 text-right">{zoom} %</span>
        </label>
      </div>
      <ContextMenu at={menu} label={t("prisk.slideActions")} items={menuItems} onClose={() => setMenu(undefined)} />
    </div>
  );
}
