// The presenter console in the document window: the current slide with its ink, the next build or
// slide, the speaker notes, the two clocks, the controls and the strip of the show's slides.
import { useEffect, useLayoutEffect, useRef, useState, type ReactNode, type SyntheticEvent } from "react";
import type { NodeId, Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideThumbnail } from "../../render/slide/SlideThumbnail";
import { EMU_PER_PX } from "../../render/text/types";
import { dateTimeFormat } from "../../services/i18n/locale";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { notesSizes, readNotesSize, writeNotesSize, type NotesSize } from "../../services/settings";
import { AnimatedSlide } from "../anim/AnimatedSlide";
import type { ShowAction, ShowState } from "../controller/reduceShow";
import type { ShowTimers } from "../controller/timers";
import { formatShowTime } from "../tools/rehearsal";
import { InkLayer } from "../tools/InkLayer";
import { ShowToolbar } from "../tools/ShowToolbar";
import { SlideOverview } from "../tools/SlideOverview";
import { zoomTransform, type ShowTools } from "../tools/tools";
import { ConsoleNotes } from "./ConsoleNotes";
import { changeSlide, elapsedMs, pauseTimer, resetTimer, resumeTimer, slideMs, startConsoleTimer, type ConsoleTimer } from "./consoleTimer";
import { nextView } from "./nextView";

export interface PresenterConsoleProps {
  readonly deck: DeckView;
  readonly slides: readonly Slide[];
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly show: ShowState;
  readonly onAction: (action: ShowAction) => void;
  readonly status?: string;
  readonly tools: ShowTools;
  readonly setTools: (update: (tools: ShowTools) => ShowTools) => void;
  readonly onNotes: (slide: NodeId, text: string) => void;
  readonly onSwap: () => void;
  readonly timers: ShowTimers;
  /** Shown over the console (the questions at the end of the show). */
  readonly overlay?: ReactNode;
}

const keep = (e: SyntheticEvent) => e.stopPropagation();
const button = "rounded bg-neutral-700 px-2 py-1 text-sm text-white hover:bg-neutral-600 disabled:opacity-40";

/** The next size of the notes list in a direction; the same size at its ends. */
export function stepNotesSize(size: NotesSize, direction: 1 | -1): NotesSize {
  const i = notesSizes.indexOf(size);
  return notesSizes[Math.max(0, Math.min(notesSizes.length - 1, i + direction))] ?? size;
}

/** The clocks, ticking every second; a slide change restarts the slide clock. */
function useConsoleTimer(timers: ShowTimers, slide: NodeId | undefined) {
  const [timer, setTimer] = useState<ConsoleTimer>(() => startConsoleTimer(timers.now()));
  const [now, setNow] = useState(() => timers.now());
  useEffect(() => {
    let cancel: () => void = () => undefined;
    const tick = () => {
      setNow(timers.now());
      cancel = timers.after(1000, tick);
    };
    cancel = timers.after(1000, tick);
    return () => cancel();
  }, [timers]);
  const shown = useRef(slide);
  useLayoutEffect(() => {
    if (shown.current === slide) return;
    shown.current = slide;
    setTimer((t) => changeSlide(t, timers.now()));
    setNow(timers.now());
  }, [slide, timers]);
  const update = (change: (t: ConsoleTimer, at: number) => ConsoleTimer) => {
    const at = timers.now();
    setTimer((t) => change(t, at));
    setNow(at);
  };
  return { timer, now, update };
}

/** A slide fitted into a box of the given size. */
function fit(deck: DeckView, width: number, height: number) {
  const sw = deck.slideSize.width / EMU_PER_PX;
  const sh = deck.slideSize.height / EMU_PER_PX;
  const scale = sw > 0 && sh > 0 ? Math.max(0, Math.min(width / sw, height / sh)) : 0;
  return { sw, sh, scale, width: Math.round(sw * scale), height: Math.round(sh * scale) };
}

function useBoxSize() {
  const ref = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const measure = () => setSize({ width: element.clientWidth, height: element.clientHeight });
    measure();
    const observer = typeof ResizeObserver === "undefined" ? undefined : new ResizeObserver(measure);
    observer?.observe(element);
    window.addEventListener("resize", measure);
    return () => {
      observer?.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, []);
  return [ref, size] as const;
}

export function PresenterConsole(props: PresenterConsoleProps) {
  const { deck, slides, media, mediaVersion, show, onAction, tools, setTools, timers } = props;
  const t = useTranslate();
  const slide = slides[show.index];
  const { timer, now, update } = useConsoleTimer(timers, slide?.id);
  const paused = timer.pausedAt !== undefined;
  const [notesSize, setNotesSize] = useState<NotesSize>(() => readNotesSize());
  const resize = (direction: 1 | -1) => {
    const next = stepNotesSize(notesSize, direction);
    setNotesSize(next);
    writeNotesSize(next);
  };
  const [currentBox, current] = useBoxSize();
  const [nextBoxRef, nextSize] = useBoxSize();
  const strip = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (show.ended) return;
    strip.current?.querySelector<HTMLElement>(`[data-index="${show.index}"]`)?.scrollIntoView?.({ block: "nearest", inline: "nearest" });
  }, [show.index, show.ended]);

  const shown = fit(deck, current.width, current.height);
  const next = nextView(show);
  const nextFit = fit(deck, nextSize.width, nextSize.height);
  const nextSlide = next.kind === "slide" ? slides[next.index] : undefined;
  const clock = dateTimeFormat({ hour: "2-digit", minute: "2-digit" }).format(now);
  const sectionOf = new Map<NodeId, string>();
  for (const section of deck.sections ?? []) for (const id of section.slideIds) if (!sectionOf.has(id)) sectionOf.set(id, section.name);
  const firstOfSection = new Set<number>();
  const seen = new Set<string>();
  slides.forEach((s, i) => {
    const name = sectionOf.get(s.id);
    if (name !== undefined && !seen.has(name)) {
      seen.add(name);
      firstOfSection.add(i);
    }
  });
  const screen = show.ended
    ? t("prisk.end")
    : show.blank === "black"
      ? t("prisk.blackScreen")
      : show.blank === "white"
        ? t("prisk.whiteScreen")
        : undefined;

  return (
    <div
      role="dialog"
      aria-label={t("prisk.presenterView")}
      data-testid="presenter-console"
      data-step={show.step}
      data-blank={show.blank}
      data-ended={show.ended ? "true" : "false"}
      className="fixed inset-0 flex flex-col gap-2 bg-neutral-900 p-3 text-white"
      style={{ zIndex: 1000 }}
    >
      <header className="flex items-center gap-3 text-sm">
        <span
          data-testid="presenter-timer"
          aria-label={t("prisk.elapsed")}
          data-paused={paused ? "" : undefined}
          className={paused ? "text-lg opacity-50" : "text-lg"}
        >
          {formatShowTime(elapsedMs(timer, now))}
        </span>
        <button type="button" data-testid="timer-pause" className={button} onClick={() => update(paused ? resumeTimer : pauseTimer)}>
          {paused ? t("prisk.resumeTimer") : t("prisk.pauseTimer")}
        </button>
        <button type="button" className={button} onClick={() => update(resetTimer)}>
          {t("prisk.resetTimer")}
        </button>
        <span data-testid="presenter-slide-timer" aria-label={t("prisk.slideTime")} title={t("prisk.slideTime")}>
          {formatShowTime(slideMs(timer, now))}
        </span>
        <span data-testid="console-counter">
          {show.ended ? t("prisk.end") : t("prisk.slideOf", { n: show.index + 1, count: show.count })}
        </span>
        {show.autoStopped ? <span>{t("prisk.autoStopped")}</span> : null}
        {props.status ? <span data-testid="console-status">{props.status}</span> : null}
        <span className="ml-auto">{clock}</span>
      </header>
      <div className="flex min-h-0 flex-1 gap-3">
        <section aria-label={t("prisk.currentSlide")} className="flex min-w-0 flex-[2] flex-col gap-2">
          <div ref={currentBox} className="relative min-h-0 flex-1 overflow-hidden">
            {slide && !show.ended && shown.scale > 0 ? (
              <div
                data-testid="console-current"
                data-zoom={tools.zoom}
                data-tool={tools.mode}
                className="absolute overflow-hidden"
                style={{
                  left: Math.round((current.width - shown.width) / 2),
                  top: Math.round((current.height - shown.height) / 2),
                  width: shown.width,
                  height: shown.height,
                  opacity: show.blank === "none" ? 1 : 0.3,
                }}
              >
                <div
                  style={{
                    position: "absolute",
                    inset: 0,
                    transformOrigin: "0 0",
                    transform: zoomTransform(tools, shown.width, shown.height),
                  }}
                >
                  <AnimatedSlide
                    deck={deck}
                    slide={slide}
                    media={media}
                    mediaVersion={mediaVersion}
                    width={shown.width}
                    height={shown.height}
                    step={show.step}
                  />
                  <InkLayer
                    tools={tools}
                    setTools={setTools}
                    slide={slide.id}
                    slideWidth={shown.sw}
                    slideHeight={shown.sh}
                    scale={shown.scale}
                  />
                </div>
              </div>
            ) : null}
            {screen ? (
              <div data-testid="console-screen" className="absolute inset-0 flex items-center justify-center text-lg">
                {screen}
              </div>
            ) : null}
          </div>
          <div className="flex flex-wrap items-center gap-2">
            <button type="button" className={button} onClick={() => onAction({ type: "prev" })}>
              {t("prisk.previous")}
            </button>
            <button type="button" className={button} onClick={() => onAction({ type: "next" })}>
              {t("prisk.next")}
            </button>
            <button
              type="button"
              className={button}
              aria-pressed={show.blank === "black"}
              onClick={() => onAction({ type: "blank", color: "black" })}
            >
              {t("prisk.blackScreen")}
            </button>
            <button
              type="button"
              className={button}
              aria-pressed={show.blank === "white"}
              onClick={() => onAction({ type: "blank", color: "white" })}
            >
              {t("prisk.whiteScreen")}
            </button>
            <ShowToolbar tools={tools} setTools={setTools} slide={slide?.id} visible inline />
            <button type="button" data-testid="swap-displays" className={button} title={t("prisk.swapDisplaysTip")} onClick={props.onSwap}>
              {t("prisk.swapDisplays")}
            </button>
            <button type="button" className={`${button} ml-auto`} onClick={() => onAction({ type: "exit" })}>
              {t("prisk.endShow")}
            </button>
          </div>
        </section>
        <section className="flex min-w-0 flex-1 flex-col gap-2">
          <h2 className="text-sm font-semibold">{t("prisk.nextHeading")}</h2>
          <div
            ref={nextBoxRef}
            data-testid="console-next"
            data-next={next.kind === "slide" ? `${next.index}:${next.step}` : next.kind}
            className="relative w-full bg-black"
            style={{ aspectRatio: "16 / 9" }}
          >
            {nextSlide && nextFit.scale > 0 ? (
              <div
                className="absolute"
                style={{ left: Math.round((nextSize.width - nextFit.width) / 2), top: Math.round((nextSize.height - nextFit.height) / 2) }}
              >
                <AnimatedSlide
                  deck={deck}
                  slide={nextSlide}
                  media={media}
                  mediaVersion={mediaVersion}
                  width={nextFit.width}
                  height={nextFit.height}
                  step={next.kind === "slide" ? next.step : 0}
                  still
                />
              </div>
            ) : next.kind === "end" ? (
              <div className="absolute inset-0 flex items-center justify-center text-sm">{t("prisk.end")}</div>
            ) : null}
          </div>
          <div className="flex items-center gap-2">
            <h2 className="text-sm font-semibold">{t("prisk.notes")}</h2>
            <button
              type="button"
              className={button}
              aria-label={t("prisk.smallerNotes")}
              disabled={notesSize === notesSizes[0]}
              onClick={() => resize(-1)}
            >
              A−
            </button>
            <button
              type="button"
              className={button}
              aria-label={t("prisk.largerNotes")}
              disabled={notesSize === notesSizes.at(-1)}
              onClick={() => resize(1)}
            >
              A+
            </button>
          </div>
          <ConsoleNotes slide={slide?.id} notes={slide?.notes ?? ""} size={notesSize} readOnly={show.ended} onNotes={props.onNotes} />
        </section>
      </div>
      <footer aria-label={t("prisk.slides")} ref={strip} className="flex shrink-0 gap-2 overflow-x-auto pb-1" onClick={keep}>
        {slides.map((s, i) => (
          <div key={s.id} className="flex shrink-0 items-end gap-1">
            {firstOfSection.has(i) ? (
              <span data-testid="console-section" className="text-xs" style={{ writingMode: "vertical-rl" }}>
                {sectionOf.get(s.id)}
              </span>
            ) : null}
            <button
              type="button"
              data-testid="console-strip-item"
              data-index={i}
              aria-label={t("prisk.goTo", { n: i + 1 })}
              aria-current={i === show.index && !show.ended ? "true" : undefined}
              className="flex flex-col items-center text-xs"
              style={{ outline: i === show.index && !show.ended ? "3px solid #f97316" : undefined }}
              onClick={() => onAction({ type: "goto", index: i })}
            >
              <SlideThumbnail deck={deck} slide={s} media={media} mediaVersion={mediaVersion} width={112} />
              <span>{i + 1}</span>
            </button>
          </div>
        ))}
      </footer>
      {tools.seeAll ? (
        <SlideOverview
          deck={deck}
          slides={slides}
          media={media}
          mediaVersion={mediaVersion}
          current={show.index}
          width={typeof window === "undefined" ? 800 : window.innerWidth}
          onPick={(index) => {
            setTools((x) => ({ ...x, seeAll: false }));
            onAction({ type: "goto", index });
          }}
        />
      ) : null}
      {props.overlay}
    </div>
  );
}
