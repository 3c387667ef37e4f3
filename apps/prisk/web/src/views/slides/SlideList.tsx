// The slide list of the normal view: the slides drawn small in order under their section headers
// (a collapsed section shows its slide count and hides its slides), each with its number, a mark
// when hidden and a star when it has effects; its width handle, its "+" layout menu, its menus, its
// keys, and dragging slides to another place or section.
import {
  memo,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type DragEvent,
  type KeyboardEvent,
  type MouseEvent,
  type PointerEvent,
  type ReactNode,
  type RefObject,
} from "react";
import { ContextMenu } from "../../chrome/controls/ContextMenu";
import { MenuPickButton } from "../../chrome/controls/MenuPickButton";
import type { NodeId, Presentation, Slide } from "../../model";
import { deckViewOf, type DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { thumbnailSizeOf } from "../../render/slide/SlideThumbnail";
import { releaseWarmCanvases, slideAhead, warmCanvases } from "../../render/slide/warmCanvas";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { copySlides, paste } from "../../store/actions/clipboard";
import { moveSlideToSection, toggleSection } from "../../store/actions/sections";
import { redo, undo } from "../../store/actions/history";
import { clickSlide, selectSlide } from "../../store/actions/selection";
import { addSlide, deleteSlides, duplicateSlide, moveSlide, nudgeSlides } from "../../store/actions/slides";
import { setSidebarWidth } from "../../store/actions/view";
import { dropIndex } from "../../store/commands/slideMove";
import type { EditorStore } from "../../store/EditorStore";
import { selectedSlides } from "../../store/queries";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { layoutChoices } from "../stage/menus/slideMenus";
import { LazyThumbnail } from "./LazyThumbnail";
import { useRedrawMoved } from "./redrawMoved";
import { sectionMenu, slideViewMenu } from "./slideMenus";
import { edgeScroll, hasEffects, listWindow, type ListView } from "./slideViews";

const orange = "#f97316";

/** The list's groups: one per section (all slides in one untitled group without sections), in slide order. */
export interface SlideListGroup {
  readonly section?: { readonly index: number; readonly name: string; readonly count: number; readonly collapsed: boolean };
  readonly slides: readonly { readonly slide: Slide; readonly number: number }[];
}

export function slideListGroups(pres: Presentation, collapsed: readonly number[]): SlideListGroup[] {
  const numbers = new Map(pres.slides.map((s, i) => [s.id, i + 1]));
  const byId = new Map(pres.slides.map((s) => [s.id, s]));
  const slidesOf = (ids: readonly NodeId[]) =>
    ids.flatMap((id) => {
      const slide = byId.get(id);
      return slide ? [{ slide, number: numbers.get(id) ?? 0 }] : [];
    });
  const sections = pres.sections ?? [];
  if (sections.length === 0) return [{ slides: slidesOf(pres.slides.map((s) => s.id)) }];
  return sections.map((section, index) => {
    const shut = collapsed.includes(index);
    return {
      section: { index, name: section.name, count: section.slideIds.length, collapsed: shut },
      slides: shut ? [] : slidesOf(section.slideIds),
    };
  });
}

/** The selected slides without the last of the deck: a cut or delete always leaves one slide. */
function removable(store: EditorStore): NodeId[] {
  const state = store.getState();
  const selected = selectedSlides(state);
  const ids = selected.length > 0 ? selected : state.ui.current === undefined ? [] : [state.ui.current];
  return ids.length < (state.doc.pres?.slides.length ?? 0) ? ids : [];
}

type ListKey = Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "shiftKey" | "altKey">;

/** What a key pressed in the list does; false when the key is not the list's. */
export function slideListKey(store: EditorStore, event: ListKey): boolean {
  const state = store.getState();
  const slides = state.doc.pres?.slides ?? [];
  const mod = event.ctrlKey || event.metaKey;
  const plainMod = mod && !event.shiftKey && !event.altKey;
  const at = slides.findIndex((s) => s.id === state.ui.current);
  const current = state.ui.current;
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  const vertical = key === "ArrowUp" || key === "ArrowDown";
  if (vertical && plainMod) {
    void nudgeSlides(store, key === "ArrowUp" ? -1 : 1);
    return true;
  }
  if ((vertical && !mod) || key === "Home" || key === "End") {
    const to =
      key === "Home" ? 0 : key === "End" ? slides.length - 1 : Math.max(0, Math.min(slides.length - 1, at + (key === "ArrowUp" ? -1 : 1)));
    const slide = slides[to];
    if (slide && slide.id !== current) selectSlide(store, slide.id);
    return true;
  }
  if (key === "Delete" || key === "Backspace") {
    void deleteSlides(store, removable(store));
    return true;
  }
  if (plainMod && key === "c") {
    if (current !== undefined) copySlides(store, [current]);
    return true;
  }
  if (plainMod && key === "x") {
    const ids = removable(store);
    if (ids.length > 0) {
      copySlides(store, ids);
      void deleteSlides(store, ids);
    } else if (current !== undefined) copySlides(store, [current]);
    return true;
  }
  if (plainMod && key === "v") {
    void paste(store);
    return true;
  }
  if (mod && !event.shiftKey && key === "d") {
    if (current !== undefined) void duplicateSlide(store, current);
    return true;
  }
  // Undo and redo as everywhere in the editor: the page's own keys skip the list, which has keys of its own.
  if (mod && !event.altKey && (key === "z" || key === "y")) {
    void (key === "y" || event.shiftKey ? redo(store) : undo(store));
    return true;
  }
  return false;
}

/** Drops the dragged slide before (or, `after`, behind) the target slide, into the target's section. */
function dropOnSlide(store: EditorStore, dragged: NodeId, target: NodeId, after: boolean): void {
  const pres = store.getState().doc.pres;
  if (!pres) return;
  const sections = pres.sections ?? [];
  if (sections.length > 0) {
    const index = sections.findIndex((s) => s.slideIds.includes(target));
    const list = sections[index]?.slideIds;
    if (!list) return;
    const position = target === dragged ? list.indexOf(dragged) : list.filter((id) => id !== dragged).indexOf(target) + (after ? 1 : 0);
    void moveSlideToSection(store, dragged, index, position);
    return;
  }
  const ids = pres.slides.map((s) => s.id);
  const to = dropIndex(ids.indexOf(dragged), ids.indexOf(target), after);
  if (to !== undefined) void moveSlide(store, dragged, to);
}

type Drop = { readonly slide: NodeId; readonly after: boolean } | { readonly section: number };

type Menu =
  | { readonly x: number; readonly y: number; readonly kind: "slide"; readonly id: NodeId }
  | { readonly x: number; readonly y: number; readonly kind: "section"; readonly index: number };

/** What the thumbnails call; one object for the list's lifetime, so that the thumbnails stay memoised. */
interface ThumbEvents {
  press(id: NodeId, event: PointerEvent): void;
  menu(id: NodeId, event: MouseEvent): void;
  dragStart(id: NodeId, event: DragEvent): void;
  dragOver(id: NodeId, event: DragEvent): void;
  drop(id: NodeId, event: DragEvent): void;
  dragEnd(): void;
}

interface ThumbProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly number: number;
  readonly width: number;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly current: boolean;
  readonly selected: boolean;
  readonly dragged: boolean;
  readonly bar: "above" | "below" | undefined;
  readonly events: ThumbEvents;
  /** The row is within the scrolled view: its thumbnail is drawn without waiting for the observer. */
  readonly inView: boolean;
}

/** A row's height: the thumbnail's and its padding. */
const rowHeightOf = (slideSize: DeckView["slideSize"], width: number) => thumbnailSizeOf(slideSize, width).height + 12;
const rowHeight = (deck: DeckView, width: number) => rowHeightOf(deck.slideSize, width);

/** A section header's height, for placing the rows under it. */
const headerHeight = 24;

/** The list's view, and whether it was measured rather than guessed from the window. */
interface MeasuredView extends ListView {
  readonly measured: boolean;
}

/**
 * The scrolled view of the list, in steps of half its height (the list renders again only when a
 * step is crossed); before the first measure, the height of the list's region from the top, read
 * before the deck arrives, or else the window's. None where the page cannot watch sizes: every row
 * is mounted there.
 */
function useListView(
  region: RefObject<HTMLElement | null>,
  scroller: RefObject<HTMLElement | null>,
  ready: boolean,
): MeasuredView | undefined {
  const [view, setView] = useState<MeasuredView | undefined>(() =>
    typeof ResizeObserver === "function" ? { top: 0, height: globalThis.innerHeight || 800, measured: false } : undefined,
  );
  useLayoutEffect(() => {
    const box = region.current;
    if (ready || !box || typeof ResizeObserver !== "function") return;
    const height = box.clientHeight;
    // The height is the page's, read once before the deck arrives: it becomes the view's first guess.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    if (height > 0) setView((was) => (was?.measured && was.top === 0 && was.height === height ? was : { top: 0, height, measured: true }));
  }, [region, ready]);
  useEffect(() => {
    const box = scroller.current;
    if (!ready || !box || typeof ResizeObserver !== "function") return;
    let height = 0;
    const update = () => {
      if (height <= 0) return;
      const step = Math.max(1, Math.round(height / 2));
      const top = Math.floor(box.scrollTop / step) * step;
      setView((was) => (was?.measured && was.top === top && was.height === height ? was : { top, height, measured: true }));
    };
    const observer = new ResizeObserver((entries) => {
      height = entries[0]?.contentRect.height ?? height;
      update();
    });
    observer.observe(box);
    box.addEventListener("scroll", update, { passive: true });
    return () => {
      observer.disconnect();
      box.removeEventListener("scroll", update);
    };
  }, [scroller, ready]);
  return view;
}

const Thumb = memo(function Thumb({
  deck,
  slide,
  number,
  width,
  media,
  mediaVersion,
  current,
  selected,
  dragged,
  bar,
  events,
  inView,
}: ThumbProps) {
  const t = useTranslate();
  const hidden = slide.hidden === true;
  return (
    // Not focusable itself: a press focuses the list, which stays while rows come and go, so that its
    // keys keep working after the row pressed has left the view and been dropped.
    <div
      role="button"
      draggable
      aria-label={t("prisk.slideN", { n: number })}
      aria-current={current ? "true" : undefined}
      aria-pressed={selected}
      data-testid="thumbnail"
      data-slide-id={slide.id}
      data-hidden={hidden ? "" : undefined}
      className="relative flex cursor-default gap-1 px-1 py-1.5"
      // No content-visibility here: WebKit left a thumbnail drawn while its row was skipped white on
      // the screen once the row came into view. Only the rows near the view are mounted anyway.
      style={dragged ? { opacity: 0.5 } : undefined}
      onPointerDown={(event) => events.press(slide.id, event)}
      onContextMenu={(event) => events.menu(slide.id, event)}
      onDragStart={(event) => events.dragStart(slide.id, event)}
      onDragOver={(event) => events.dragOver(slide.id, event)}
      onDrop={(event) => events.drop(slide.id, event)}
      onDragEnd={() => events.dragEnd()}
    >
      {bar ? (
        <div
          data-testid="drop-indicator"
          className="pointer-events-none absolute right-1 left-6 h-1 rounded"
          style={{ background: orange, ...(bar === "above" ? { top: -2 } : { bottom: -2 }) }}
        />
      ) : null}
      <div className="flex w-6 flex-col items-end gap-0.5 text-xs text-ui-muted">
        {/* A new element for each number, as wide as the column: WebKit left a row's old number on the
            screen when only the text changed, and painted again only where the old number stood, so
            that a row renumbered from 9 to 10 read "0". */}
        <span
          key={number}
          className={hidden ? "self-stretch text-right line-through" : "self-stretch text-right"}
          title={hidden ? t("prisk.hiddenSlide") : undefined}
        >
          {number}
        </span>
        {hasEffects(slide) ? (
          <span data-testid="effects-star" role="img" aria-label={t("prisk.hasEffects")} title={t("prisk.hasEffects")}>
            ★
          </span>
        ) : null}
      </div>
      <LazyThumbnail
        deck={deck}
        slide={slide}
        media={media}
        mediaVersion={mediaVersion}
        width={width}
        inView={inView}
        warmCanvas
        className="bg-white"
        style={{
          outline: current ? "2px solid #c2410c" : selected ? "2px solid #fdba74" : "1px solid rgb(0 0 0 / 0.15)",
          opacity: hidden ? 0.4 : 1,
        }}
      />
    </div>
  );
});

/** The handle at the list's right edge: dragged, or ArrowLeft and ArrowRight, set the list's width. */
function ResizeHandle({ width }: { readonly width: number }) {
  const store = useEditorStore();
  const t = useTranslate();
  const start = useRef<{ x: number; width: number } | undefined>(undefined);
  return (
    <div
      role="separator"
      aria-orientation="vertical"
      aria-label={t("prisk.sidebar.resize")}
      aria-valuenow={width}
      aria-valuemin={120}
      aria-valuemax={480}
      tabIndex={0}
      data-testid="sidebar-resize"
      className="absolute top-0 -right-1 bottom-0 z-10 w-2 cursor-col-resize touch-none focus-visible:outline-2 focus-visible:outline-ui-focus"
      onPointerDown={(event) => {
        if (event.button !== 0) return;
        event.preventDefault();
        event.currentTarget.setPointerCapture?.(event.pointerId);
        start.current = { x: event.clientX, width: store.getState().ui.sidebarWidth };
      }}
      onPointerMove={(event) => {
        if (start.current) setSidebarWidth(store, start.current.width + event.clientX - start.current.x);
      }}
      onPointerUp={() => (start.current = undefined)}
      onPointerCancel={() => (start.current = undefined)}
      onKeyDown={(event) => {
        if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
        event.preventDefault();
        event.stopPropagation();
        setSidebarWidth(store, store.getState().ui.sidebarWidth + (event.key === "ArrowLeft" ? -16 : 16));
      }}
    />
  );
}

function NewSlideButton({ pres }: { readonly pres: Presentation }) {
  const store = useEditorStore();
  const t = useTranslate();
  const items = layoutChoices(pres, t).map(({ kind, name }) => ({ value: kind, label: name }));
  return (
    <MenuPickButton
      label={t("prisk.newSlide")}
      trigger={<span className="px-1.5 text-base leading-none">+</span>}
      items={items}
      onSelect={(kind) => void addSlide(store, kind)}
    />
  );
}

/** Scrolls the element while something is dragged near its top or bottom edge. */
function useEdgeScroll(scroller: RefObject<HTMLElement | null>, active: boolean) {
  useEffect(() => {
    if (!active) return;
    let y: number | undefined;
    let frame = 0;
    const over = (event: globalThis.DragEvent) => {
      y = event.clientY;
    };
    const step = () => {
      const box = scroller.current;
      if (box && y !== undefined) {
        const rect = box.getBoundingClientRect();
        box.scrollTop += edgeScroll(y, rect.top, rect.bottom);
      }
      frame = requestAnimationFrame(step);
    };
    document.addEventListener("dragover", over, true);
    frame = requestAnimationFrame(step);
    return () => {
      document.removeEventListener("dragover", over, true);
      cancelAnimationFrame(frame);
    };
  }, [scroller, active]);
}

export function SlideList() {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const current = useEditor((s) => s.ui.current);
  const slideSel = useEditor((s) => s.ui.slideSel);
  const collapsed = useEditor((s) => s.ui.collapsedSections);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const sidebarWidth = useEditor((s) => s.ui.sidebarWidth);
  const region = useRef<HTMLElement>(null);
  const scroller = useRef<HTMLDivElement>(null);
  const [menu, setMenu] = useState<Menu>();
  const [dragged, setDragged] = useState<NodeId>();
  const [drop, setDrop] = useState<Drop>();
  const draggedRef = useRef<NodeId | undefined>(undefined);
  useEdgeScroll(scroller, dragged !== undefined);
  useRedrawMoved(region);
  const view = useListView(region, scroller, pres !== undefined);

  const events = useMemo<ThumbEvents>(() => {
    const end = () => {
      draggedRef.current = undefined;
      setDragged(undefined);
      setDrop(undefined);
    };
    return {
      press: (id, event) => {
        if (event.button !== 0) return;
        clickSlide(store, id, event.ctrlKey || event.metaKey ? "toggle" : event.shiftKey ? "range" : "replace");
      },
      menu: (id, event) => {
        event.preventDefault();
        const { slideSel: sel } = store.getState().ui;
        selectSlide(store, id, sel.includes(id) ? sel : [id]);
        setMenu({ x: event.clientX, y: event.clientY, kind: "slide", id });
      },
      dragStart: (id, event) => {
        event.dataTransfer.setData("text/plain", String(id));
        event.dataTransfer.effectAllowed = "move";
        draggedRef.current = id;
        setDragged(id);
      },
      dragOver: (id, event) => {
        if (draggedRef.current === undefined) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = "move";
        const rect = event.currentTarget.getBoundingClientRect();
        const after = event.clientY > rect.top + rect.height / 2;
        setDrop((was) => (was && "slide" in was && was.slide === id && was.after === after ? was : { slide: id, after }));
      },
      drop: (id, event) => {
        const from = draggedRef.current;
        if (from === undefined) return;
        event.preventDefault();
        const rect = event.currentTarget.getBoundingClientRect();
        dropOnSlide(store, from, id, event.clientY > rect.top + rect.height / 2);
        end();
      },
      dragEnd: end,
    };
  }, [store]);

  useEffect(() => {
    const element = region.current?.querySelector(`[data-testid=thumbnail][data-slide-id="${String(current)}"]`);
    if (element && "scrollIntoView" in element) element.scrollIntoView({ block: "nearest" });
  }, [current]);

  // While the page waits for a deck, the canvases of the first thumbnails the list will show (of a
  // new deck's slides) are made ahead; those no thumbnail took are let go a second after it came.
  const waiting = pres === undefined;
  const viewHeight = view?.height ?? 0;
  useEffect(() => {
    if (!waiting) {
      const late = setTimeout(() => releaseWarmCanvases("slide list"), 1000);
      return () => clearTimeout(late);
    }
    const width = Math.max(60, sidebarWidth - 40);
    const size = thumbnailSizeOf(slideAhead, width);
    warmCanvases("slide list", size.width, size.height, Math.min(12, Math.ceil(viewHeight / rowHeightOf(slideAhead, width))));
    return undefined;
  }, [waiting, sidebarWidth, viewHeight]);
  useEffect(() => () => releaseWarmCanvases("slide list"), []);

  if (!pres) return <nav ref={region} aria-label={t("prisk.slides")} data-testid="slide-list" />;
  const deck = deckViewOf(pres);
  const groups = slideListGroups(pres, collapsed);
  const width = Math.max(60, sidebarWidth - 40);
  const menuItems =
    menu?.kind === "slide"
      ? slideViewMenu(store.getState(), { t, store }, menu.id)
      : menu?.kind === "section"
        ? sectionMenu(store.getState(), { t, store }, menu.index)
        : [];
  const thumb = ({ slide, number }: SlideListGroup["slides"][number], inView: boolean) => (
    <Thumb
      key={slide.id}
      deck={deck}
      slide={slide}
      number={number}
      width={width}
      media={store.media}
      mediaVersion={mediaVersion}
      current={slide.id === current}
      selected={slideSel.includes(slide.id)}
      dragged={slide.id === dragged}
      bar={drop && "slide" in drop && drop.slide === slide.id ? (drop.after ? "below" : "above") : undefined}
      events={events}
      inView={inView}
    />
  );
  // Only the rows near the view are mounted (and the current and the dragged slide's); the others
  // stand as gaps of their height. Headers are always there.
  const listParts = (list: readonly SlideListGroup[], header: (group: SlideListGroup) => ReactNode) => {
    const items = list.flatMap((group) => [...(group.section ? [{ group }] : []), ...group.slides.map((row) => ({ row }))]);
    const height = rowHeight(deck, width);
    const heights = items.map((item) => ("row" in item ? height : headerHeight));
    // The rows within the measured view itself are drawn at once, the others when they come near it.
    let bottom = 0;
    const tops = heights.map((h) => (bottom += h) - h);
    const seen = (index: number) => {
      const top = tops[index] ?? 0;
      return view?.measured === true && top < view.top + view.height && top + (heights[index] ?? 0) > view.top;
    };
    const kept = (index: number) => {
      const item = items[index];
      return !item || !("row" in item) || item.row.slide.id === current || item.row.slide.id === dragged;
    };
    return listWindow(heights, view, kept).map((part) => {
      if (!("show" in part)) {
        const first = items[part.from];
        return <div key={`gap-${first && "row" in first ? first.row.slide.id : part.from}`} aria-hidden style={{ height: part.height }} />;
      }
      const item = items[part.show];
      return !item ? null : "row" in item ? thumb(item.row, seen(part.show)) : header(item.group);
    });
  };
  const keyDown = (event: KeyboardEvent<HTMLElement>) => {
    const target = event.target as HTMLElement;
    if (target !== event.currentTarget && !target.closest("[data-testid=thumbnail]")) return;
    if (slideListKey(store, event)) {
      event.preventDefault();
      event.stopPropagation();
    }
  };
  return (
    <nav
      ref={region}
      aria-label={t("prisk.slides")}
      data-testid="slide-list"
      tabIndex={0}
      className="relative flex shrink-0 flex-col border-r border-ui-border bg-ui-bg outline-none focus-visible:outline-2 focus-visible:outline-ui-focus"
      style={{ width: sidebarWidth }}
      onKeyDown={keyDown}
    >
      <div className="flex items-center justify-between px-2 py-1 text-xs font-semibold text-ui-muted">
        <span>{t("prisk.slides")}</span>
        <NewSlideButton pres={pres} />
      </div>
      <div ref={scroller} className="min-h-0 flex-1 overflow-y-auto pb-2">
        {listParts(groups, (group) => {
          const section = group.section;
          if (!section) return null;
          const ringed = drop !== undefined && "section" in drop && drop.section === section.index;
          // Headers and thumbnails are siblings, so that a slide moved to another section keeps its canvas.
          const head = (
            <div key={`section-${section.index}`} data-testid="section" data-section-index={section.index}>
              <button
                type="button"
                data-testid="section-header"
                aria-expanded={!section.collapsed}
                tabIndex={-1}
                className="flex w-full items-center gap-1 rounded px-2 py-1 text-left text-xs font-semibold text-ui-fg"
                style={ringed ? { boxShadow: `inset 0 0 0 2px ${orange}` } : undefined}
                onClick={() => toggleSection(store, section.index)}
                onContextMenu={(event) => {
                  event.preventDefault();
                  setMenu({ x: event.clientX, y: event.clientY, kind: "section", index: section.index });
                }}
                onDragOver={(event) => {
                  if (draggedRef.current === undefined) return;
                  event.preventDefault();
                  event.dataTransfer.dropEffect = "move";
                  setDrop((was) => (was && "section" in was && was.section === section.index ? was : { section: section.index }));
                }}
                onDrop={(event) => {
                  const from = draggedRef.current;
                  if (from === undefined) return;
                  event.preventDefault();
                  void moveSlideToSection(store, from, section.index, 0);
                  events.dragEnd();
                }}
              >
                <span aria-hidden>{section.collapsed ? "▸" : "▾"}</span>
                <span data-testid="section-name" className="truncate">
                  {section.name}
                </span>
                {section.collapsed ? <span className="text-ui-muted">({section.count})</span> : null}
              </button>
            </div>
          );
          return head;
        })}
      </div>
      <ResizeHandle width={sidebarWidth} />
      <ContextMenu at={menu} label={t("prisk.slideActions")} items={menuItems} onClose={() => setMenu(undefined)} />
    </nav>
  );
}
