// The reading view: the presentation played inside the window with a small bar, through the show's
// state machine and slide player; leaving it lands on the last slide read.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import type { Hyperlink, NodeId } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { EMU_PER_PX } from "../../render/text/types";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { clickHalfAction, useShowKeys } from "../../show/controller/input";
import { newShowState, reduceShow, showStepTables, type ShowAction, type ShowState } from "../../show/controller/reduceShow";
import { showSlideList } from "../../show/controller/showSlides";
import { resolveClickAction } from "../../show/player/clickActions";
import { ShowOverlay } from "../../show/player/ShowOverlay";
import { SlidePlayer } from "../../show/player/SlidePlayer";
import { nextVisit, type ShowVisit } from "../../show/player/visit";
import { selectSlide } from "../../store/actions/selection";
import { setView } from "../../store/actions/view";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { readingTitle } from "./readingTitle";

export interface ReadingViewProps {
  /** Back to the normal view, then the show from the current slide. */
  readonly onSlideShow: () => void;
}

const barButton =
  "flex h-7 min-w-7 items-center justify-center rounded px-2 text-white hover:bg-white/20 focus-visible:outline-2 focus-visible:outline-white";

export function ReadingView({ onSlideShow }: ReadingViewProps) {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  // The slides are fixed when the view opens.
  const [ids] = useState<readonly NodeId[]>(() => {
    const { doc, ui } = store.getState();
    return doc.pres ? showSlideList(doc.pres.slides, ui.current).ids : [];
  });
  const slides = useMemo(() => {
    const byId = new Map((pres?.slides ?? []).map((s) => [s.id, s]));
    return ids.flatMap((id) => byId.get(id) ?? []);
  }, [pres, ids]);
  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  const [show, setShow] = useState<ShowState>(() => {
    const current = store.getState().ui.current;
    return newShowState(
      ids.length,
      current === undefined ? 0 : Math.max(0, ids.indexOf(current)),
      showStepTables(slides, store.getState().doc.pres?.slides),
    );
  });
  const [visit, setVisit] = useState<ShowVisit>(() => nextVisit(undefined, show.index, 0));
  const [menu, setMenu] = useState(false);
  const [fired, setFired] = useState<{ index: number; keys: readonly string[] }>({ index: -1, keys: [] });
  const area = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const el = area.current;
    if (!el) return;
    const measure = () => setSize({ width: el.clientWidth, height: el.clientHeight });
    measure();
    const observer = typeof ResizeObserver === "undefined" ? undefined : new ResizeObserver(measure);
    observer?.observe(el);
    return () => observer?.disconnect();
  }, []);

  const latest = useRef({ show, visit });
  useLayoutEffect(() => {
    latest.current = { show, visit };
  });
  const dispatch = useCallback(
    (action: ShowAction) => {
      const before = latest.current.show;
      const next = reduceShow(before, action);
      if (next === "exit") {
        setView(store, "normal");
        return;
      }
      if (next.index !== before.index) {
        const v = nextVisit(latest.current.visit, next.index, before.step);
        latest.current = { ...latest.current, visit: v };
        setVisit(v);
      }
      latest.current = { ...latest.current, show: next };
      setShow(next);
    },
    [store],
  );
  useShowKeys(dispatch, !menu);
  const shownId = ids[show.index];
  useEffect(() => {
    if (shownId !== undefined && store.getState().ui.current !== shownId) selectSlide(store, shownId);
  }, [store, shownId]);

  const onLink = (link: Hyperlink) => {
    const action = resolveClickAction(link, ids);
    if (action.kind === "goto") dispatch({ type: "goto", index: action.index });
    else if (action.kind === "first" || action.kind === "last" || action.kind === "next") dispatch({ type: action.kind });
    else if (action.kind === "previous") dispatch({ type: "prev" });
    else if (action.kind === "end") dispatch({ type: "exit" });
  };

  const slide = slides[show.index];
  if (!deck || !slide) return null;
  const sw = deck.slideSize.width / EMU_PER_PX;
  const sh = deck.slideSize.height / EMU_PER_PX;
  const scale = sw > 0 && sh > 0 ? Math.min(size.width / sw, size.height / sh) : 0;
  const box = { width: Math.round(sw * scale), height: Math.round(sh * scale) };
  const covered = show.blank !== "none" || show.ended;
  const keys = fired.index === show.index ? fired.keys : [];
  return (
    <div
      role="dialog"
      aria-label={t("prisk.view.reading")}
      data-testid="reading-view"
      data-step={show.step}
      className="fixed inset-0 flex flex-col"
      style={{ zIndex: 900 }}
    >
      <div
        ref={area}
        className="relative min-h-0 flex-1 overflow-hidden"
        style={{ background: show.blank === "white" && !show.ended ? "#ffffff" : "#000000" }}
        onClick={(e) => {
          const left = area.current?.getBoundingClientRect().left ?? 0;
          dispatch(clickHalfAction(e.clientX - left, size.width));
        }}
      >
        {!covered && box.width > 0 ? (
          <div
            style={{
              position: "absolute",
              left: (size.width - box.width) / 2,
              top: (size.height - box.height) / 2,
              width: box.width,
              height: box.height,
            }}
          >
            <SlidePlayer
              deck={deck}
              slides={slides}
              visit={visit}
              step={show.step}
              media={store.media}
              mediaVersion={mediaVersion}
              width={box.width}
              height={box.height}
              fired={keys}
            />
            <div style={{ position: "absolute", inset: 0, zIndex: 4 }}>
              <ShowOverlay
                deck={deck}
                slide={slide}
                step={show.step}
                media={store.media}
                width={box.width}
                height={box.height}
                fired={keys}
                onLink={onLink}
                onTrigger={(key) => setFired((f) => ({ index: show.index, keys: f.index === show.index ? [...f.keys, key] : [key] }))}
              />
            </div>
          </div>
        ) : null}
        {show.ended ? <div className="absolute inset-x-0 top-4 text-center text-sm text-white">{t("prisk.endClick")}</div> : null}
      </div>
      <div data-testid="reading-bar" className="relative flex h-8 shrink-0 items-center gap-1 bg-neutral-800 px-2 text-sm text-white">
        <span data-testid="reading-counter" className="mr-2">
          {t("prisk.slideOf", { n: show.index + 1, count: show.count })}
        </span>
        <button
          type="button"
          className={barButton}
          aria-label={t("prisk.reading.previous")}
          title={t("prisk.reading.previous")}
          onClick={() => dispatch({ type: "prev" })}
        >
          ◀
        </button>
        <button type="button" className={barButton} aria-haspopup="menu" aria-expanded={menu} onClick={() => setMenu((m) => !m)}>
          {t("prisk.reading.menu")}
        </button>
        <button
          type="button"
          className={barButton}
          aria-label={t("prisk.reading.next")}
          title={t("prisk.reading.next")}
          onClick={() => dispatch({ type: "next" })}
        >
          ▶
        </button>
        <span className="mx-1 h-5 w-px bg-white/30" />
        <button type="button" className={barButton} onClick={() => setView(store, "normal")}>
          {t("prisk.master.normal")}
        </button>
        <button type="button" className={barButton} onClick={() => setView(store, "sorter")}>
          {t("prisk.view.sorter")}
        </button>
        <button type="button" className={barButton} onClick={onSlideShow}>
          {t("prisk.slideShow")}
        </button>
        {menu ? (
          <div
            role="menu"
            aria-label={t("prisk.reading.menu")}
            className="absolute bottom-9 left-24 max-h-96 w-72 overflow-auto rounded bg-neutral-900 p-1 shadow-lg"
          >
            {slides.map((s, i) => (
              <button
                key={s.id}
                type="button"
                role="menuitem"
                className="block w-full truncate rounded px-2 py-1 text-left hover:bg-white/15"
                onClick={() => {
                  setMenu(false);
                  dispatch({ type: "goto", index: i });
                }}
              >
                {`${i + 1}. ${readingTitle(s) || t("prisk.slideN", { n: i + 1 })}`}
              </button>
            ))}
            <div className="my-1 h-px bg-white/20" />
            <button
              type="button"
              role="menuitem"
              className="block w-full rounded px-2 py-1 text-left hover:bg-white/15"
              onClick={() => setView(store, "normal")}
            >
              {t("prisk.reading.end")}
            </button>
          </div>
        ) : null}
      </div>
    </div>
  );
}
