// The audience window of a presenter view: it draws what the presenter sends (deck, slides, media
// and outlines; the show's state; the ink tools) and sends back the actions of its keys and
// clicks. It reduces nothing itself: the presenter owns the show.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { ShapePathCache } from "../../engine/ShapePathCache";
import type { PresenterShell } from "../../host/bridge";
import type { Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import { ShapePathsContext } from "../../render/slide/shapePaths";
import { useTranslate } from "../../services/i18n/LocaleGate";
import { useShowKeys } from "../controller/input";
import type { ShowAction, ShowState } from "../controller/reduceShow";
import { ShowSurface } from "../controller/ShowSurface";
import { pageTimers, type ShowTimers } from "../controller/timers";
import { nextVisit, type ShowVisit } from "../player/visit";
import { newShowTools, type ShowTools } from "../tools/tools";
import { closeAudienceEvent } from "./audienceWindow";
import { documentLabel, openPresenterChannel, type PresenterChannel, type SentTools, type StateMessage } from "./channel";

export interface AudiencePageProps {
  readonly id: string;
  readonly shell: PresenterShell;
  /** A channel opened already (tests); else the page opens its own. */
  readonly channel?: PresenterChannel<"audience">;
  readonly onEnd?: () => void;
  readonly timers?: ShowTimers;
}

interface Received {
  readonly deck: DeckView;
  readonly slides: readonly Slide[];
  readonly media: ReadonlyMap<number, string>;
  readonly version: number;
}

const showId = /^[A-Za-z0-9]+$/;
const noFired: readonly string[] = [];
const firstState: Omit<StateMessage, "kind"> = { slideIndex: 0, step: 0, blackout: "none", ended: false };

/** The received tools over the defaults: ink by slide, never the overview, the default pen colour. */
export function receivedTools(sent: SentTools): ShowTools {
  const base = newShowTools();
  return {
    ...base,
    mode: sent.mode,
    ink: new Map(sent.ink),
    inkVisible: sent.inkVisible,
    zoom: sent.zoom,
    focus: sent.focus,
    ...(sent.laser ? { laser: sent.laser } : {}),
  };
}

function closeThisWindow(shell: PresenterShell): void {
  void shell.closeWindow().catch(() => window.close());
}

export function AudiencePage({ id, shell, channel: given, onEnd, timers = pageTimers }: AudiencePageProps) {
  const t = useTranslate();
  const partner = documentLabel(shell.label);
  const valid = showId.test(id) && partner !== undefined;
  const paths = useMemo(() => new ShapePathCache(), []);
  const [received, setReceived] = useState<Received>();
  const [state, setState] = useState(firstState);
  const [tools, setTools] = useState<ShowTools>(() => newShowTools());
  const channel = useRef<PresenterChannel<"audience"> | undefined>(undefined);
  const end = useRef(onEnd ?? (() => closeThisWindow(shell)));
  useLayoutEffect(() => {
    end.current = onEnd ?? (() => closeThisWindow(shell));
  });

  useEffect(() => {
    document.title = "Velkora Prisk – Slide show";
  }, []);

  useEffect(() => {
    if (!valid || !partner) return;
    const open = given ?? openPresenterChannel(shell, id, "audience", partner);
    const stop = open.listen((message) => {
      switch (message.kind) {
        case "deck":
          paths.load(message.paths);
          setReceived((r) => ({
            deck: message.deck,
            slides: message.slides,
            media: new Map(message.media),
            version: (r?.version ?? 0) + 1,
          }));
          return;
        case "state":
          setState({ slideIndex: message.slideIndex, step: message.step ?? 0, blackout: message.blackout, ended: message.ended });
          return;
        case "tools":
          setTools(receivedTools(message.tools));
          return;
        case "end":
          end.current();
          return;
      }
    });
    // The document window closes the window of an earlier show through this event.
    const stopClose = shell.listen(closeAudienceEvent, (_payload, sender) => {
      if (sender === partner) end.current();
    });
    channel.current = open;
    open.post({ kind: "hello" });
    const onHide = () => open.post({ kind: "bye" });
    window.addEventListener("pagehide", onHide);
    return () => {
      window.removeEventListener("pagehide", onHide);
      stop();
      stopClose();
      channel.current = undefined;
      if (!given) open.close();
    };
  }, [valid, partner, given, shell, id, paths]);

  const post = useCallback((action: ShowAction) => channel.current?.post({ kind: "action", action }), []);
  useShowKeys(post, received !== undefined);

  const index = received ? Math.max(0, Math.min(received.slides.length - 1, state.slideIndex)) : 0;
  const [visit, setVisit] = useState<{ readonly visit: ShowVisit; readonly index: number; readonly step: number }>(() => ({
    visit: nextVisit(undefined, 0, 0),
    index: 0,
    step: 0,
  }));
  if (visit.index !== index) setVisit({ visit: nextVisit(visit.visit, index, visit.step), index, step: state.step });
  else if (visit.step !== state.step) setVisit({ ...visit, step: state.step });

  if (!valid) return null;
  if (!received)
    return (
      <div data-testid="audience-waiting" className="flex h-full items-center justify-center bg-black text-sm text-white/70">
        {t("prisk.waiting")}
      </div>
    );
  const show: ShowState = {
    index,
    count: received.slides.length,
    blank: state.blackout,
    ended: state.ended,
    typed: "",
    step: state.step,
    steps: [],
    clickAdvance: [],
    numbers: [],
    autoStopped: false,
    loop: false,
  };
  return (
    <ShapePathsContext value={paths}>
      <div data-testid="audience" data-show={id}>
        <ShowSurface
          deck={received.deck}
          slides={received.slides}
          media={received.media}
          mediaVersion={received.version}
          show={show}
          visit={visit.visit}
          fired={noFired}
          onAction={post}
          onTrigger={() => undefined}
          onLink={() => undefined}
          fullscreenExits={false}
          mirror={tools}
          mediaControls
          timers={timers}
        />
      </div>
    </ShapePathsContext>
  );
}
