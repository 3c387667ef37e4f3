// The slide list of the normal view: the slides drawn small in order, each with its number and a
// mark when hidden, under their section headers (a collapsed section shows its slide count and hides
// its slides), and the list's keys: moving the current slide, cutting, deleting and nudging slides.
import { memo, useEffect, useRef, useState, type KeyboardEvent, type RefObject } from "react";
import type { NodeId, Presentation, Slide } from "../../model";
import { deckViewOf, type DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail, thumbnailSize } from "../../render/slide/SlideThumbnail";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { copySlides } from "../../store/actions/clipboard";
import { toggleSection } from "../../store/actions/sections";
import { clickSlide, selectSlide } from "../../store/actions/selection";
import { deleteSlides, nudgeSlides } from "../../store/actions/slides";
import type { EditorStore } from "../../store/EditorStore";
import { selectedSlides } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";

const thumbWidth = 160;

/** The rows of the list: section headers and the slides of expanded sections, in slide order. */
export type SlideListRow =
  | { readonly kind: "section"; readonly index: number; readonly name: string; readonly count: number; readonly collapsed: boolean }
  | { readonly kind: "slide"; readonly slide: Slide; readonly number: number };

export function slideListRows(pres: Presentation, collapsed: readonly number[]): SlideListRow[] {
  const numbers = new Map(pres.slides.map((s, i) => [s.id, i + 1]));
  const byId = new Map(pres.slides.map((s) => [s.id, s]));
  const slideRow = (id: NodeId): SlideListRow[] => {
    const slide = byId.get(id);
    return slide ? [{ kind: "slide", slide, number: numbers.get(id) ?? 0 }] : [];
  };
  const sections = pres.sections ?? [];
  if (sections.length === 0) return pres.slides.flatMap((s) => slideRow(s.id));
  return sections.flatMap((section, index): SlideListRow[] => {
    const shut = collapsed.includes(index);
    const head: SlideListRow = { kind: "section", index, name: section.name, count: section.slideIds.length, collapsed: shut };
    return shut ? [head] : [head, ...section.slideIds.flatMap(slideRow)];
  });
}

/** The selected slides without the last of the deck: a cut or delete always leaves one slide. */
function removable(store: EditorStore): NodeId[] {
  const state = store.getState();
  const selected = selectedSlides(state);
  const ids = selected.length > 0 ? selected : state.ui.current === undefined ? [] : [state.ui.current];
  return ids.length < (state.doc.pres?.slides.length ?? 0) ? ids : [];
}

/** What a key pressed in the list does; false when the key is not the list's. */
export function slideListKey(store: EditorStore, event: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "shiftKey">): boolean {
  const state = store.getState();
  const slides = state.doc.pres?.slides ?? [];
  const mod = event.ctrlKey || event.metaKey;
  const at = slides.findIndex((s) => s.id === state.ui.current);
  const vertical = event.key === "ArrowUp" || event.key === "ArrowDown";
  if (vertical && mod) {
    void nudgeSlides(store, event.key === "ArrowUp" ? -1 : 1);
    return true;
  }
  if (vertical || event.key === "Home" || event.key === "End") {
    const to =
      event.key === "Home"
        ? 0
        : event.key === "End"
          ? slides.length - 1
          : Math.max(0, Math.min(slides.length - 1, at + (event.key === "ArrowUp" ? -1 : 1)));
    const slide = slides[to];
    if (slide && slide.id !== state.ui.current) selectSlide(store, slide.id);
    return true;
  }
  if (event.key === "Delete" || event.key === "Backspace") {
    void deleteSlides(store, removable(store));
    return true;
  }
  if (mod && event.key.toLowerCase() === "x") {
    const ids = removable(store);
    if (ids.length > 0) {
      copySlides(store, ids);
      void deleteSlides(store, ids);
    }
    return true;
  }
  return false;
}

interface ThumbProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly number: number;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly current: boolean;
  readonly selected: boolean;
  readonly store: EditorStore;
}

/**
 * Whether the element has come within a screen of the scrolled view; once near, it stays drawn. A
 * long deck opens at the cost of what is seen. Without an intersection observer nothing is drawn.
 */
function useSeen(element: RefObject<HTMLElement | null>): boolean {
  const [seen, setSeen] = useState(false);
  useEffect(() => {
    const target = element.current;
    if (seen || !target || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((e) => e.isIntersecting)) setSeen(true);
      },
      { rootMargin: "100% 0px" },
    );
    observer.observe(target);
    return () => observer.disconnect();
  }, [element, seen]);
  return seen;
}

const Thumb = memo(function Thumb({ deck, slide, number, media, mediaVersion, current, selected, store }: ThumbProps) {
  const t = useTranslate();
  const box = useRef<HTMLDivElement>(null);
  const seen = useSeen(box);
  const size = thumbnailSize(deck, thumbWidth);
  return (
    <div
      role="option"
      aria-selected={selected}
      aria-current={current ? "true" : undefined}
      aria-label={t("prisk.slideN", { n: number })}
      data-testid={`slide-thumb-${number}`}
      data-slide-id={slide.id}
      className="flex cursor-default gap-1 px-1 py-1.5"
      onPointerDown={(event) => {
        if (event.button !== 0) return;
        clickSlide(store, slide.id, event.ctrlKey || event.metaKey ? "toggle" : event.shiftKey ? "range" : "replace");
      }}
    >
      <div className="flex w-5 flex-col items-end text-xs text-ui-muted">
        <span className={slide.hidden ? "line-through" : undefined}>{number}</span>
        {slide.hidden ? (
          <span data-testid="hidden-mark" title={t("prisk.hideSlide")} aria-hidden>
            ⊘
          </span>
        ) : null}
      </div>
      <div
        ref={box}
        className="bg-white"
        style={{
          width: size.width,
          height: size.height,
          outline: current ? "2px solid #c2410c" : selected ? "2px solid #fdba74" : "1px solid rgb(0 0 0 / 0.15)",
          opacity: slide.hidden ? 0.5 : 1,
        }}
      >
        {seen ? <SlideThumbnail deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} width={thumbWidth} /> : null}
      </div>
    </div>
  );
});

export function SlideList() {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const current = useEditor((s) => s.ui.current);
  const slideSel = useEditor((s) => s.ui.slideSel);
  const collapsed = useEditor((s) => s.ui.collapsedSections);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  if (!pres) return null;
  const deck = deckViewOf(pres);
  const rows = slideListRows(pres, collapsed);
  return (
    <nav
      aria-label={t("prisk.slides")}
      data-testid="slide-list"
      className="flex w-52 shrink-0 flex-col overflow-y-auto border-r border-ui-border bg-ui-bg py-1"
    >
      <div
        role="listbox"
        aria-label={t("prisk.slides")}
        aria-multiselectable
        tabIndex={0}
        className="outline-none"
        onKeyDown={(event) => {
          if (slideListKey(store, event)) {
            event.preventDefault();
            event.stopPropagation();
          }
        }}
      >
        {rows.map((row) =>
          row.kind === "section" ? (
            <button
              key={`section-${row.index}`}
              type="button"
              data-testid={`section-${row.index}`}
              aria-expanded={!row.collapsed}
              className="flex w-full items-center gap-1 px-2 py-1 text-left text-xs font-semibold text-ui-fg"
              onClick={() => toggleSection(store, row.index)}
            >
              <span aria-hidden>{row.collapsed ? "▸" : "▾"}</span>
              <span className="truncate">{row.name}</span>
              {row.collapsed ? <span className="text-ui-muted">({row.count})</span> : null}
            </button>
          ) : (
            <Thumb
              key={row.slide.id}
              deck={deck}
              slide={row.slide}
              number={row.number}
              media={store.media}
              mediaVersion={mediaVersion}
              current={row.slide.id === current}
              selected={slideSel.includes(row.slide.id)}
              store={store}
            />
          ),
        )}
      </div>
    </nav>
  );
}
