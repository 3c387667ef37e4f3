// The compact layout's row of slides above the stage: a press makes a slide current, a mouse drag
// or a long press and move reorders, a long press held still (or a right click) opens the slide's
// touch menu.
import { memo, useEffect, useRef, useState, type MouseEvent, type PointerEvent as ReactPointerEvent } from "react";
import { ContextMenu } from "../../chrome/controls/ContextMenu";
import type { NodeId, Slide } from "../../model";
import { deckViewOf, type DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectSlide } from "../../store/actions/selection";
import { moveSlide } from "../../store/actions/slides";
import { dropIndex } from "../../store/commands/slideMove";
import type { EditorStore } from "../../store/EditorStore";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { LazyThumbnail } from "./LazyThumbnail";
import { useRedrawMoved } from "./redrawMoved";
import { touchLayoutMenu, touchSlideMenu } from "./slideMenus";

const stripHeight = 50;
/** A press becomes a drag once the pointer has moved this far. */
export const dragSlop = 8;

/** The index the dragged slide would be dropped at: before the first thumbnail whose middle lies right of `x`, else the end. */
export function stripDropAt(middles: readonly number[], x: number): number {
  const at = middles.findIndex((m) => m > x);
  return at < 0 ? middles.length : at;
}

/** The slide's new index for a drop at `at` of `count` slides; none when it stays. */
export const stripMoveIndex = (from: number, at: number, count: number) => dropIndex(from, Math.min(at, count - 1), at >= count);

interface Press {
  readonly id: NodeId;
  readonly from: number;
  readonly pointer: number;
  readonly touch: boolean;
  readonly x: number;
  readonly y: number;
  /** A touch press held long enough to drag or open the menu. */
  armed: boolean;
  dragging: boolean;
}

interface StripThumbProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly number: number;
  readonly width: number;
  readonly current: boolean;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly store: EditorStore;
}

const StripThumb = memo(function StripThumb({ deck, slide, number, width, current, media, mediaVersion, store }: StripThumbProps) {
  const t = useTranslate();
  const hidden = slide.hidden === true;
  return (
    <button
      type="button"
      aria-label={t("prisk.slideN", { n: number })}
      aria-current={current ? "true" : undefined}
      data-slide-id={slide.id}
      data-hidden={hidden ? "" : undefined}
      className="flex min-h-11 min-w-11 shrink-0 flex-col items-center justify-center rounded px-0.5 select-none"
      onClick={() => selectSlide(store, slide.id)}
    >
      <LazyThumbnail
        deck={deck}
        slide={slide}
        media={media}
        mediaVersion={mediaVersion}
        width={width}
        className="pointer-events-none bg-white"
        style={{ outline: current ? "2px solid #f97316" : "1px solid rgb(0 0 0 / 0.15)", opacity: hidden ? 0.4 : 1 }}
      />
      <span className={`text-[10px] leading-3 text-ui-muted ${hidden ? "line-through" : ""}`}>{number}</span>
    </button>
  );
});

type Menu = { readonly x: number; readonly y: number; readonly id: NodeId; readonly layouts: boolean };

export function SlideStrip() {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const current = useEditor((s) => s.ui.current);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const list = useRef<HTMLDivElement>(null);
  const press = useRef<Press | undefined>(undefined);
  const [drop, setDrop] = useState<{ readonly at: number; readonly id: NodeId } | undefined>();
  const [menu, setMenu] = useState<Menu>();
  const count = pres?.slides.length ?? 0;

  useEffect(() => {
    const element = list.current?.querySelector(`[data-slide-id="${String(current)}"]`);
    if (element && "scrollIntoView" in element) element.scrollIntoView({ block: "nearest", inline: "nearest" });
  }, [current, count]);

  // While a long press is armed the row does not scroll under the finger.
  useEffect(() => {
    const row = list.current;
    if (!row) return;
    const hold = (event: TouchEvent) => {
      if (press.current?.armed && event.cancelable) event.preventDefault();
    };
    row.addEventListener("touchmove", hold, { passive: false });
    return () => row.removeEventListener("touchmove", hold);
  }, [pres]);
  useRedrawMoved(list, pres !== undefined);

  if (!pres) return null;
  const deck = deckViewOf(pres);
  const width = Math.round((stripHeight * deck.slideSize.width) / deck.slideSize.height);

  const thumbAt = (target: EventTarget | null) => (target instanceof Element ? target.closest<HTMLElement>("[data-slide-id]") : null);
  const middles = () =>
    [...(list.current?.querySelectorAll<HTMLElement>("[data-slide-id]") ?? [])].map((b) => {
      const r = b.getBoundingClientRect();
      return r.left + r.width / 2;
    });
  const dropFor = (p: Press, x: number) => {
    const at = stripDropAt(middles(), x);
    return stripMoveIndex(p.from, at, count) === undefined ? undefined : { at, id: p.id };
  };
  const end = () => {
    press.current = undefined;
    setDrop(undefined);
  };

  const down = (event: ReactPointerEvent<HTMLDivElement>) => {
    const thumb = thumbAt(event.target);
    const touch = event.pointerType === "touch";
    if (!thumb || (!touch && event.button !== 0)) return;
    const id = Number(thumb.dataset["slideId"]);
    press.current = {
      id,
      from: pres.slides.findIndex((s) => s.id === id),
      pointer: event.pointerId,
      touch,
      x: event.clientX,
      y: event.clientY,
      armed: false,
      dragging: false,
    };
  };
  const move = (event: ReactPointerEvent<HTMLDivElement>) => {
    const p = press.current;
    if (!p || p.pointer !== event.pointerId || (p.touch && !p.armed)) return;
    if (!p.dragging && Math.hypot(event.clientX - p.x, event.clientY - p.y) > dragSlop) {
      p.dragging = true;
      list.current?.setPointerCapture?.(event.pointerId);
    }
    if (p.dragging) setDrop(dropFor(p, event.clientX));
  };
  const up = (event: ReactPointerEvent<HTMLDivElement>) => {
    const p = press.current;
    if (!p || p.pointer !== event.pointerId) return;
    end();
    if (p.dragging) {
      const to = stripMoveIndex(p.from, stripDropAt(middles(), event.clientX), count);
      if (to !== undefined) void moveSlide(store, p.id, to);
      // The click that follows a drag selects nothing.
      const swallow = (click: Event) => click.stopPropagation();
      window.addEventListener("click", swallow, { capture: true, once: true });
      setTimeout(() => window.removeEventListener("click", swallow, { capture: true }), 0);
    } else if (p.armed) setMenu({ x: p.x, y: p.y, id: p.id, layouts: false });
  };
  const contextMenu = (event: MouseEvent<HTMLDivElement>) => {
    const thumb = thumbAt(event.target);
    if (!thumb) return;
    event.preventDefault();
    const id = Number(thumb.dataset["slideId"]);
    const p = press.current;
    if (p?.touch && p.id === id && !p.dragging) {
      p.armed = true;
      return;
    }
    selectSlide(store, id);
    setMenu({ x: event.clientX, y: event.clientY, id, layouts: false });
  };

  const state = store.getState();
  const env = { t, store };
  const items = menu
    ? menu.layouts
      ? touchLayoutMenu(state, env, menu.id)
      : touchSlideMenu(state, env, menu.id, () => setMenu({ ...menu, layouts: true }))
    : [];
  const bar = drop ? (drop.at < count ? { before: pres.slides[drop.at]?.id } : { end: true }) : undefined;
  return (
    <div data-testid="slide-strip" className="relative h-[72px] shrink-0 border-b border-ui-border bg-ui-bg">
      <div
        ref={list}
        data-testid="slide-strip-list"
        className="flex h-full touch-pan-x items-center gap-1.5 overflow-x-auto overflow-y-hidden px-2 [scrollbar-width:none]"
        onPointerDown={down}
        onPointerMove={move}
        onPointerUp={up}
        onPointerCancel={end}
        onContextMenu={contextMenu}
      >
        {pres.slides.map((slide, i) => (
          <div key={slide.id} className="relative flex shrink-0 items-center">
            {bar?.before === slide.id ? (
              <div data-testid="drop-indicator" className="absolute top-1 bottom-1 -left-1 w-1 rounded bg-orange-500" />
            ) : null}
            <StripThumb
              deck={deck}
              slide={slide}
              number={i + 1}
              width={width}
              current={slide.id === current}
              media={store.media}
              mediaVersion={mediaVersion}
              store={store}
            />
          </div>
        ))}
        {bar?.end ? <div data-testid="drop-indicator" className="h-12 w-1 shrink-0 rounded bg-orange-500" /> : null}
      </div>
      <ContextMenu at={menu} label={t("prisk.slideActions")} items={items} onClose={() => setMenu(undefined)} />
    </div>
  );
}
