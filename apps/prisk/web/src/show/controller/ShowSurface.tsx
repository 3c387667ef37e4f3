// The full-window surface of a show: the slide fitted on black (or a blank screen), its overlay,
// the ink tools, the end screen and the counter; clicks, taps, swipes, full screen and the idle
// pointer.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type PointerEvent, type ReactNode } from "react";
import type { Hyperlink, Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { EMU_PER_PX } from "../../render/text/types";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { stopShowSounds } from "../media/sounds";
import { ShowOverlay } from "../player/ShowOverlay";
import { SlidePlayer } from "../player/SlidePlayer";
import type { ShowVisit } from "../player/visit";
import { InkLayer } from "../tools/InkLayer";
import { ShowToolbar } from "../tools/ShowToolbar";
import { SlideOverview } from "../tools/SlideOverview";
import { toolsHoldClicks, zoomTransform, type ShowTools } from "../tools/tools";
import { clickHalfAction, ignoredKey, showKeyAction, swipeAction, tapThirdAction } from "./input";
import type { ShowAction, ShowState } from "./reduceShow";
import type { ShowTimers } from "./timers";
import { TouchShowMenu } from "./TouchShowMenu";

export interface ShowSurfaceProps {
  readonly deck: DeckView;
  readonly slides: readonly Slide[];
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly show: ShowState;
  readonly visit: ShowVisit;
  readonly fired: readonly string[];
  readonly onAction: (action: ShowAction) => void;
  readonly onTrigger: (key: string) => void;
  readonly onLink: (link: Hyperlink) => void;
  readonly fullscreenExits?: boolean;
  readonly overlay?: ReactNode;
  /** Ink tools on. */
  readonly tools?: boolean;
  readonly toolbarExtra?: ReactNode;
  readonly toolsState?: readonly [ShowTools, (update: (tools: ShowTools) => ShowTools) => void];
  /** Another window's tools, shown read-only: its ink, laser and zoom, without touch gestures. */
  readonly mirror?: ShowTools;
  /** Told where the pointer is, as fractions of the window (the focus of a key zoom). */
  readonly onPointerAt?: (at: { x: number; y: number }) => void;
  readonly mediaControls?: boolean;
  readonly timers: ShowTimers;
}

function useWindowSize() {
  const [size, setSize] = useState(() => ({ width: window.innerWidth, height: window.innerHeight }));
  useEffect(() => {
    const onResize = () => setSize({ width: window.innerWidth, height: window.innerHeight });
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);
  return size;
}

/**
 * Full screen while mounted; leaving it (when it had been entered) may end the show. Answers the
 * request made again: a window that never got full screen (the first request came without the
 * user's gesture) asks once more with each of the user's actions.
 */
function useFullscreen(root: React.RefObject<HTMLElement | null>, onExit: () => void, exits: boolean): () => void {
  const latest = useRef(onExit);
  useLayoutEffect(() => {
    latest.current = onExit;
  });
  const ask = useRef<() => void>(() => undefined);
  useEffect(() => {
    const element = root.current;
    let entered = false;
    const onChange = () => {
      if (document.fullscreenElement === element) entered = true;
      else if (entered && exits) {
        entered = false;
        latest.current();
      }
    };
    const request = () => {
      try {
        // Entered once the request is granted, whatever order the change events come in.
        if (document.fullscreenEnabled && element)
          void element
            .requestFullscreen()
            .then(() => {
              if (document.fullscreenElement === element) entered = true;
            })
            .catch(() => undefined);
      } catch {
        // The show runs in the window.
      }
    };
    document.addEventListener("fullscreenchange", onChange);
    request();
    ask.current = () => {
      if (!entered && document.fullscreenElement !== element) request();
    };
    return () => {
      ask.current = () => undefined;
      document.removeEventListener("fullscreenchange", onChange);
      if (document.fullscreenElement) void document.exitFullscreen?.().catch(() => undefined);
    };
  }, [root, exits]);
  return useCallback(() => ask.current(), []);
}

/** The screen turned to landscape while mounted, on a device with touch points; failures change nothing. */
function useLandscape() {
  useEffect(() => {
    if (typeof navigator === "undefined" || !(navigator.maxTouchPoints > 0)) return;
    const orientation = (globalThis.screen as Screen | undefined)?.orientation as
      (ScreenOrientation & { lock?: (to: string) => Promise<void> }) | undefined;
    if (!orientation?.lock) return;
    try {
      void orientation.lock("landscape").catch(() => undefined);
    } catch {
      return;
    }
    return () => {
      try {
        orientation.unlock?.();
      } catch {
        // Nothing was locked.
      }
    };
  }, []);
}

/** Idle 3000 ms after the last mouse move. */
function useIdle(timers: ShowTimers): readonly [boolean, () => void] {
  const [idle, setIdle] = useState(false);
  const cancel = useRef<() => void>(() => undefined);
  const wake = useRef<() => void>(() => undefined);
  useEffect(() => {
    wake.current = () => {
      cancel.current();
      setIdle(false);
      cancel.current = timers.after(3000, () => setIdle(true));
    };
    wake.current();
    return () => cancel.current();
  }, [timers]);
  return [idle, () => wake.current()];
}

export function ShowSurface(props: ShowSurfaceProps) {
  const { deck, slides, media, mediaVersion, show, visit, fired, timers, tools: toolsOn = false } = props;
  const t = useTranslate();
  const root = useRef<HTMLDivElement>(null);
  const { width, height } = useWindowSize();
  const [idle, wake] = useIdle(timers);
  const [menu, setMenu] = useState(false);
  const gesture = useRef<{ x: number; y: number; at: number; id: number } | undefined>(undefined);
  const touchAt = useRef(-Infinity);
  const swipedAt = useRef(-Infinity);
  const pendingTap = useRef<() => void>(() => undefined);
  const exits = props.fullscreenExits ?? true;
  const askFullscreen = useFullscreen(root, () => props.onAction({ type: "exit" }), exits);
  useLandscape();
  // In the audience window every action asks for full screen again until it has been had once.
  const onAction = (action: ShowAction) => {
    if (!exits) askFullscreen();
    props.onAction(action);
  };
  // The show's keys are heard by the window, not the surface: in the audience window each asks too.
  useEffect(() => {
    if (exits) return;
    const onKey = (event: KeyboardEvent) => {
      if (!ignoredKey(event) && showKeyAction(event.key)) askFullscreen();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [exits, askFullscreen]);
  useEffect(
    () => () => {
      pendingTap.current();
      stopShowSounds();
    },
    [],
  );

  const mirror = props.mirror;
  const tools = props.toolsState?.[0] ?? mirror;
  const setTools = props.toolsState?.[1];
  const slide = slides[show.index];
  const sw = deck.slideSize.width / EMU_PER_PX;
  const sh = deck.slideSize.height / EMU_PER_PX;
  const scale = sw > 0 && sh > 0 ? Math.min(width / sw, height / sh) : 0;
  const box = { width: Math.round(sw * scale), height: Math.round(sh * scale) };
  const left = Math.round((width - box.width) / 2);
  const top = Math.round((height - box.height) / 2);
  const covered = show.blank !== "none" || show.ended;
  const held = toolsOn && tools !== undefined && toolsHoldClicks(tools);

  const onClick = (e: React.MouseEvent) => {
    if (menu || held || timers.now() - swipedAt.current < 600) return;
    pendingTap.current();
    const x = e.clientX - (root.current?.getBoundingClientRect().left ?? 0);
    const touch = (e.nativeEvent as globalThis.PointerEvent).pointerType === "touch" || timers.now() - touchAt.current < 800;
    onAction(touch ? tapThirdAction(x, width) : clickHalfAction(x, width));
  };
  const onPointerDown = (e: PointerEvent) => {
    if (e.pointerType !== "touch" || mirror) return;
    touchAt.current = timers.now();
    if (e.isPrimary && !held) gesture.current = { x: e.clientX, y: e.clientY, at: timers.now(), id: e.pointerId };
  };
  const onPointerUp = (e: PointerEvent) => {
    const start = gesture.current;
    gesture.current = undefined;
    if (!start || start.id !== e.pointerId || held) return;
    const dx = e.clientX - start.x;
    const dy = e.clientY - start.y;
    const swipe = swipeAction(dx, dy);
    if (swipe) {
      swipedAt.current = timers.now();
      onAction(swipe);
      return;
    }
    if (Math.hypot(dx, dy) <= 10 && timers.now() - start.at <= 500) {
      const x = e.clientX - (root.current?.getBoundingClientRect().left ?? 0);
      pendingTap.current();
      pendingTap.current = timers.after(350, () => {
        pendingTap.current = () => undefined;
        onAction(tapThirdAction(x, width));
      });
    }
  };
  const onContextMenu = (e: React.MouseEvent) => {
    if (mirror || timers.now() - touchAt.current > 1500) return;
    e.preventDefault();
    setMenu(true);
  };
  const onMouseMove = (e: React.MouseEvent) => {
    props.onPointerAt?.({ x: width > 0 ? e.clientX / width : 0.5, y: height > 0 ? e.clientY / height : 0.5 });
    wake();
  };

  const zoom = tools ? zoomTransform(tools, width, height) : undefined;
  const style: CSSProperties = {
    position: "fixed",
    inset: 0,
    zIndex: 1000,
    overflow: "hidden",
    background: show.blank === "white" && !show.ended ? "#ffffff" : "#000000",
    cursor: idle ? "none" : undefined,
  };
  return (
    <div
      ref={root}
      role="dialog"
      aria-label={t("prisk.presentation")}
      data-testid="presenter"
      data-blank={show.blank}
      data-step={show.step}
      data-fired={fired.join(" ")}
      data-ended={show.ended ? "true" : "false"}
      data-idle={idle ? "true" : "false"}
      data-tool={tools?.mode}
      data-zoom={tools?.zoom}
      style={style}
      onClick={onClick}
      onPointerDown={onPointerDown}
      onPointerUp={onPointerUp}
      onContextMenu={onContextMenu}
      onMouseMove={onMouseMove}
    >
      {!covered && slide ? (
        <div data-testid="show-zoom" style={{ position: "absolute", inset: 0, transformOrigin: "0 0", transform: zoom }}>
          <div style={{ position: "absolute", left, top, width: box.width, height: box.height }}>
            <SlidePlayer
              deck={deck}
              slides={slides}
              visit={visit}
              step={show.step}
              media={media}
              mediaVersion={mediaVersion}
              width={box.width}
              height={box.height}
              fired={fired}
            />
            <div style={{ position: "absolute", inset: 0, zIndex: 4 }}>
              <ShowOverlay
                deck={deck}
                slide={slide}
                step={show.step}
                media={media}
                width={box.width}
                height={box.height}
                fired={fired}
                onTrigger={props.onTrigger}
                onLink={props.onLink}
                controls={props.mediaControls ?? true}
              />
            </div>
            {(toolsOn || mirror) && tools ? (
              <InkLayer
                tools={tools}
                setTools={mirror ? undefined : setTools}
                slide={slide.id}
                slideWidth={sw}
                slideHeight={sh}
                scale={scale}
                readOnly={mirror !== undefined}
              />
            ) : null}
          </div>
        </div>
      ) : null}
      {toolsOn && tools && setTools && tools.seeAll ? (
        <SlideOverview
          deck={deck}
          slides={slides}
          media={media}
          mediaVersion={mediaVersion}
          current={show.index}
          width={width}
          onPick={(index) => {
            setTools((x) => ({ ...x, seeAll: false }));
            onAction({ type: "goto", index });
          }}
        />
      ) : null}
      {toolsOn && tools && setTools && !show.ended ? (
        <ShowToolbar
          tools={tools}
          setTools={setTools}
          slide={slide?.id}
          onPrev={() => onAction({ type: "prev" })}
          onNext={() => onAction({ type: "next" })}
          visible={!idle}
          extra={props.toolbarExtra}
        />
      ) : null}
      {show.ended ? (
        <div data-testid="presenter-end" className="absolute inset-x-0 top-4 text-center text-sm text-white">
          {t("prisk.endClick")}
        </div>
      ) : null}
      {!covered ? (
        <div data-testid="presenter-counter" className="absolute right-3 bottom-2 text-xs text-white/70" style={{ zIndex: 6 }}>
          {show.index + 1} / {show.count}
        </div>
      ) : null}
      {props.overlay}
      {menu ? (
        <TouchShowMenu
          deck={deck}
          slides={slides}
          media={media}
          mediaVersion={mediaVersion}
          index={show.index}
          width={width}
          toolsState={toolsOn ? props.toolsState : undefined}
          onAction={onAction}
          onClose={() => setMenu(false)}
        />
      ) : null}
    </div>
  );
}
