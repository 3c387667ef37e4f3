// The running show: one dispatcher for every show action, the return stack of custom shows, the
// automatic advance, the rehearsal clock, and the questions at the end (timings, ink).
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import type { Hyperlink, NodeId, Slide } from "../../model";
import { deckViewOf } from "../../render/slide/deck";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { selectSlide } from "../../store/actions/selection";
import type { EditorStore } from "../../store/EditorStore";
import { setNotes as writeNotes } from "../../store/actions/notes";
import { applyTimings, keepInk } from "../../store/actions/show";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { autoAdvanceDelay } from "../anim/timeline";
import { resolveClickAction } from "../player/clickActions";
import { nextVisit, type ShowVisit } from "../player/visit";
import { ConfirmScreen } from "../tools/ConfirmScreen";
import { RehearseBar } from "../tools/RehearseBar";
import { formatShowTime, leaveSlide, startRehearsal, sumTimes, type Rehearsal } from "../tools/rehearsal";
import { hasInk, newShowTools, serializeTools, type ShowTools } from "../tools/tools";
import { useToolKeys } from "../tools/useToolKeys";
import { useShowKeys } from "./input";
import { NotesOverlay } from "./NotesOverlay";
import { newShowState, reduceShow, showStepTables, type ShowAction, type ShowState } from "./reduceShow";
import { customShowSlides, prepareShowSlides, showLoops, showSlideList } from "./showSlides";
import { ShowSurface } from "./ShowSurface";
import { pageTimers, type ShowTimers } from "./timers";
import type { ToPresenter } from "../presenter/channel";
import { deckMessage } from "../presenter/deckMessage";
import { PresenterConsole } from "../presenter/PresenterConsole";
import { swapDisplays } from "../presenter/monitors";
import { usePresenterShell } from "../presenter/shellContext";
import { usePresenterLink } from "../presenter/usePresenterLink";

/** What the root holds while a show runs. */
export interface ShowRequest {
  readonly mode: "single" | "presenter";
  readonly rehearse: boolean;
  readonly record: boolean;
  readonly customShow?: number;
  /** Presenter view without an audience window: the notes toggle starts shown (the window failed) or hidden. */
  readonly notesShown?: boolean;
  /** Presenter view with the console here and an audience window of its own. */
  readonly link?: boolean;
}

export interface SlideShowProps {
  readonly request: ShowRequest;
  readonly onEnd: () => void;
  readonly timers?: ShowTimers;
}

interface ShowList {
  readonly ids: readonly NodeId[];
  readonly state: ShowState;
}

type Phase = "running" | "askTimings" | "askInk";

const noFired: readonly string[] = [];

/** How long a slide stays shown before the editor moves to it. */
export const editorFollowMs = 400;

function followShow(store: EditorStore, id: NodeId): void {
  if (store.getState().ui.current !== id && store.getState().doc.pres?.slides.some((s) => s.id === id)) selectSlide(store, id);
}

export function SlideShow({ request, onEnd, timers = pageTimers }: SlideShowProps) {
  const store = useEditorStore();
  const t = useTranslate();
  const pres = useEditor((s) => s.doc.pres);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const rehearsing = request.rehearse || request.record;
  const settings = pres?.showSettings;
  const loop = showLoops(settings, rehearsing);

  const prepare = useCallback(
    (ids: readonly NodeId[]): readonly Slide[] => {
      const byId = new Map((store.getState().doc.pres?.slides ?? []).map((s) => [s.id, s]));
      const slides = ids.flatMap((id) => {
        const slide = byId.get(id);
        return slide ? [slide] : [];
      });
      return prepareShowSlides(slides, store.getState().doc.pres?.showSettings, rehearsing);
    },
    [store, rehearsing],
  );
  const listOf = useCallback(
    (ids: readonly NodeId[], index: number): ShowList => ({
      ids,
      state: newShowState(ids.length, index, showStepTables(prepare(ids), store.getState().doc.pres?.slides), loop),
    }),
    [store, prepare, loop],
  );

  const [list, setList] = useState<ShowList>(() => {
    const state = store.getState();
    const p = state.doc.pres;
    if (!p) return listOf([], 0);
    const custom = request.customShow === undefined ? [] : customShowSlides(p, request.customShow);
    if (custom.length > 0) return listOf(custom, 0);
    const { ids, start } = showSlideList(p.slides, state.ui.current, p.showSettings?.range);
    return listOf(ids, start);
  });
  const slides = useMemo(() => prepare(list.ids), [prepare, list.ids, pres]); // eslint-disable-line react-hooks/exhaustive-deps
  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  const show = list.state;
  const shownId = list.ids[show.index];

  const [visit, setVisit] = useState<ShowVisit>(() => nextVisit(undefined, show.index, 0));
  const [fired, setFired] = useState<{ readonly index: number; readonly keys: readonly string[] }>({ index: -1, keys: noFired });
  const [tools, setToolsState] = useState<ShowTools>(() => newShowTools(settings?.penColor));
  const [rehearsal, setRehearsal] = useState<Rehearsal | undefined>(() => (rehearsing ? startRehearsal(timers.now()) : undefined));
  const [phase, setPhase] = useState<Phase>("running");
  const [notes, setNotes] = useState(request.notesShown ?? false);
  const returns = useRef<{ ids: readonly NodeId[]; index: number }[]>([]);
  const shownBefore = useRef<number | undefined>(undefined);
  const pointer = useRef({ x: 0.5, y: 0.5 });
  const onPointerAt = useCallback((at: { x: number; y: number }) => {
    pointer.current = at;
  }, []);

  // The dispatcher reduces the latest values, whatever rendered last.
  const latest = useRef({ list, tools, rehearsal, phase, visit });
  useLayoutEffect(() => {
    latest.current = { list, tools, rehearsal, phase, visit };
  });
  const setTools = useCallback((update: (tools: ShowTools) => ShowTools) => {
    const next = update(latest.current.tools);
    latest.current = { ...latest.current, tools: next };
    setToolsState(next);
  }, []);

  const end = useCallback(() => {
    latest.current = { ...latest.current, phase: "askInk" };
    onEnd();
  }, [onEnd]);
  const inkStep = useCallback(() => {
    if (hasInk(latest.current.tools)) {
      latest.current = { ...latest.current, phase: "askInk" };
      setPhase("askInk");
    } else end();
  }, [end]);

  /** Moves to a list and state, carrying the visit, the fired triggers and the rehearsal clock. */
  const move = useCallback(
    (next: ShowList) => {
      const before = latest.current.list;
      const leftId = before.ids[before.state.index];
      const newId = next.ids[next.state.index];
      const replaced = next.ids !== before.ids;
      if (replaced || next.state.index !== before.state.index) {
        shownBefore.current = before.state.index;
        const visit = replaced
          ? nextVisit(undefined, next.state.index, 0)
          : nextVisit(latest.current.visit, next.state.index, before.state.step);
        latest.current = { ...latest.current, visit };
        setVisit(visit);
        if (latest.current.rehearsal && (replaced || leftId !== newId)) {
          const r = leaveSlide(latest.current.rehearsal, leftId, timers.now());
          latest.current = { ...latest.current, rehearsal: r };
          setRehearsal(r);
        }
      }
      latest.current = { ...latest.current, list: next };
      setList(next);
    },
    [timers],
  );

  const finish = useCallback(() => {
    const { rehearsal: r, list: at } = latest.current;
    latest.current = { ...latest.current, phase: "askTimings" };
    if (r) {
      const done = leaveSlide(r, at.ids[at.state.index], timers.now());
      latest.current = { ...latest.current, rehearsal: done };
      setRehearsal(done);
      if (request.record) {
        const ink = latest.current.tools.ink;
        const kept = hasInk(latest.current.tools);
        void applyTimings(store, done.times).then(() => (kept ? keepInk(store, ink) : undefined));
        end();
        return;
      }
      setPhase("askTimings");
      return;
    }
    inkStep();
  }, [store, request.record, timers, end, inkStep]);

  const dispatch = useCallback(
    (action: ShowAction) => {
      const { list: now, phase: at } = latest.current;
      if (at !== "running") return;
      const result = reduceShow(now.state, action);
      if (result !== "exit" && result.ended && !now.state.ended) {
        const back = returns.current.pop();
        if (back) {
          move(listOf(back.ids, back.index));
          return;
        }
        if (latest.current.rehearsal) return finish();
      }
      if (result === "exit") return finish();
      if (result !== now.state) move({ ids: now.ids, state: result });
    },
    [move, listOf, finish],
  );

  const onCustomShow = useCallback(
    (id: number, returnAfter: boolean) => {
      const p = store.getState().doc.pres;
      const ids = p ? customShowSlides(p, id) : [];
      if (ids.length === 0) return;
      const { list: now } = latest.current;
      if (returnAfter) returns.current.push({ ids: now.ids, index: now.state.index });
      else returns.current = [];
      move(listOf(ids, 0));
    },
    [store, move, listOf],
  );

  const onLink = useCallback(
    (link: Hyperlink) => {
      const action = resolveClickAction(link, latest.current.list.ids);
      switch (action.kind) {
        case "end":
          return dispatch({ type: "exit" });
        case "customShow":
          return onCustomShow(action.id, action.returnAfter);
        case "goto":
          return dispatch({ type: "goto", index: action.index });
        case "first":
        case "last":
        case "next":
          return dispatch({ type: action.kind });
        case "previous":
          return dispatch({ type: "prev" });
        case "back":
          if (shownBefore.current !== undefined) dispatch({ type: "goto", index: shownBefore.current });
          return;
        default:
          return;
      }
    },
    [dispatch, onCustomShow],
  );

  const onTrigger = useCallback((key: string) => {
    const index = latest.current.list.state.index;
    setFired((f) => ({ index, keys: f.index === index ? [...f.keys, key] : [key] }));
  }, []);

  // The editor under the show follows it once a slide has stayed a moment, and at the end: paging
  // through the show redraws only the show, not the hidden editor's slide at every step.
  const following = useRef<NodeId | undefined>(undefined);
  useEffect(() => {
    if (shownId === undefined) return;
    following.current = shownId;
    return timers.after(editorFollowMs, () => followShow(store, shownId));
  }, [store, shownId, timers]);
  useEffect(
    () => () => {
      if (following.current !== undefined) followShow(store, following.current);
    },
    [store],
  );

  // Automatic advance: one timeout per slide and step, cleared on every change.
  const shownSlide = slides[show.index];
  useEffect(() => {
    if (phase !== "running" || show.ended || show.blank !== "none" || show.autoStopped || !shownSlide) return;
    const delay = autoAdvanceDelay(shownSlide, show.step);
    if (delay === undefined) return;
    const armed = { index: show.index, step: show.step, ids: list.ids };
    return timers.after(delay, () => {
      const now = latest.current.list;
      if (now.ids === armed.ids && now.state.index === armed.index && now.state.step === armed.step && !now.state.ended)
        dispatch({ type: "next", via: "timer" });
    });
  }, [phase, show.ended, show.blank, show.autoStopped, show.index, show.step, shownSlide, list.ids, timers, dispatch]);

  // The presenter view's link: the console here, the slides in the audience window.
  const shell = usePresenterShell();
  const hello = useRef<() => void>(() => undefined);
  const onMessage = useCallback(
    (message: ToPresenter) => {
      if (message.kind === "hello") hello.current();
      else if (message.kind === "action") dispatch(message.action);
      // The audience window has gone: the show ends at once, without its questions (timings, ink).
      else end();
    },
    [dispatch, end],
  );
  const link = usePresenterLink(request.mode === "presenter" && request.link ? (shell ?? undefined) : undefined, t, onMessage);
  const linked = request.mode === "presenter" && request.link === true && shell !== null && link.phase !== "fallback";
  const channel = link.channel;
  const sentDeck = useRef(0);
  const postDeck = useCallback(() => {
    const at = ++sentDeck.current;
    if (!channel || !deck) return;
    void deckMessage(deck, slides, store.media, store.shapePaths).then((message) => {
      if (at === sentDeck.current) channel.post(message);
    });
  }, [channel, deck, slides, store, mediaVersion]); // eslint-disable-line react-hooks/exhaustive-deps
  const stateMessage = useMemo(
    () => ({ kind: "state" as const, slideIndex: show.index, step: show.step, blackout: show.blank, ended: show.ended }),
    [show.index, show.step, show.blank, show.ended],
  );
  const toolsMessage = useMemo(() => ({ kind: "tools" as const, tools: serializeTools(tools) }), [tools]);
  useLayoutEffect(() => {
    hello.current = () => {
      postDeck();
      channel?.post(stateMessage);
      channel?.post(toolsMessage);
    };
  });
  useEffect(() => postDeck(), [postDeck]);
  useEffect(() => channel?.post(stateMessage), [channel, stateMessage]);
  useEffect(() => channel?.post(toolsMessage), [channel, toolsMessage]);

  const presenterFallback = request.mode === "presenter" && !linked;
  const toolsOn = !presenterFallback && phase === "running";
  useToolKeys(setTools, shownId, pointer, toolsOn, tools);
  useShowKeys(dispatch, phase === "running");

  if (!pres || !deck || slides.length === 0) return null;
  const question =
    phase === "askTimings" && rehearsal ? (
      <ConfirmScreen
        testId="rehearse-confirm"
        title={t("prisk.rehearse")}
        text={t("prisk.rehearse.keep", { time: formatShowTime(sumTimes(rehearsal.times)) })}
        yes={t("prisk.rehearse.yes")}
        no={t("prisk.rehearse.no")}
        onYes={() => {
          void applyTimings(store, rehearsal.times);
          inkStep();
        }}
        onNo={inkStep}
      />
    ) : phase === "askInk" ? (
      <ConfirmScreen
        testId="ink-confirm"
        title={t("prisk.ink.title")}
        text={t("prisk.ink.keep")}
        yes={t("prisk.ink.yes")}
        no={t("prisk.ink.no")}
        onYes={() => {
          void keepInk(store, latest.current.tools.ink);
          end();
        }}
        onNo={end}
      />
    ) : null;
  if (linked)
    return (
      <PresenterConsole
        deck={deck}
        slides={slides}
        media={store.media}
        mediaVersion={mediaVersion}
        show={show}
        onAction={dispatch}
        status={link.phase === "opening" ? t("prisk.opening") : undefined}
        tools={tools}
        setTools={setTools}
        onNotes={(slide, text) => void writeNotes(store, slide, text)}
        onSwap={() => void (shell ? swapDisplays(shell) : undefined)}
        timers={timers}
        overlay={question}
      />
    );
  const notesOverlay = presenterFallback ? (
    <NotesOverlay slide={shownSlide} shown={notes && !show.ended} onToggle={() => setNotes((v) => !v)} />
  ) : null;
  return (
    <ShowSurface
      deck={deck}
      slides={slides}
      media={store.media}
      mediaVersion={mediaVersion}
      show={show}
      visit={visit}
      fired={fired.index === show.index ? fired.keys : noFired}
      onAction={dispatch}
      onTrigger={onTrigger}
      onLink={onLink}
      overlay={
        <>
          {notesOverlay}
          {question}
        </>
      }
      tools={toolsOn}
      toolsState={[tools, setTools]}
      onPointerAt={onPointerAt}
      toolbarExtra={
        rehearsal ? (
          <RehearseBar
            rehearsal={rehearsal}
            setRehearsal={(u) => setRehearsal((r) => (r ? u(r) : r))}
            slide={shownId}
            onNext={() => dispatch({ type: "next" })}
            timers={timers}
          />
        ) : undefined
      }
      mediaControls={settings?.showMediaControls ?? true}
      timers={timers}
    />
  );
}
