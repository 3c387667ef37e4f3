// The shown slide of a show: its transition from the slide shown before (two page layers animated
// with keyframes), its transition sound, and the slide itself played by AnimatedSlide.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import type { Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { AnimatedSlide } from "../anim/AnimatedSlide";
import type { Clock } from "../anim/playGroups";
import { playTransitionSound } from "../media/sounds";
import { transitionPlan } from "./transitionPlan";
import type { ShowVisit } from "./visit";

export interface SlidePlayerProps {
  readonly deck: DeckView;
  /** The slides of the show, in show order. */
  readonly slides: readonly Slide[];
  readonly visit: ShowVisit;
  readonly step: number;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly width: number;
  readonly height: number;
  readonly fired?: readonly string[];
  readonly onPlayed?: () => void;
  readonly clock?: Clock;
}

/** The visit's transition flag is shared with whoever keeps the visit: a transition plays once per visit. */
function markPlayed(flag: { played: boolean }): void {
  flag.played = true;
}

const layerStyle = (zIndex: number): CSSProperties => ({ position: "absolute", inset: 0, zIndex });

export function SlidePlayer({ deck, slides, visit, step, media, mediaVersion, width, height, fired, onPlayed, clock }: SlidePlayerProps) {
  const slide = slides[visit.index];
  // Stepping back, jumping back and the first slide of a show play no transition.
  const outgoing = visit.forward && visit.from >= 0 && visit.index > visit.from ? slides[visit.from] : undefined;
  const transition = slide?.transition;
  const plan = useMemo(() => (outgoing ? transitionPlan(transition) : undefined), [outgoing, transition]);
  // Whether this visit's transition runs: decided when the visit is first drawn.
  const [run, setRun] = useState<{ readonly visit: ShowVisit; readonly active: boolean }>();
  if (run?.visit !== visit) setRun({ visit, active: !visit.transition.played && plan !== undefined && plan.durationMs > 0 });
  const incomingLayer = useRef<HTMLDivElement>(null);
  const outgoingLayer = useRef<HTMLDivElement>(null);
  const transitioning = run?.visit === visit && run.active && plan !== undefined && outgoing !== undefined;

  // Once per visit: the flag is set and the sound of a forward visit plays (the first slide's too).
  useLayoutEffect(() => {
    if (visit.transition.played) return;
    markPlayed(visit.transition);
    const sound = slide?.transition?.sound;
    if (visit.forward && sound) playTransitionSound(sound, media);
    // The visit decides; the slide and media are those of that visit.
  }, [visit]); // eslint-disable-line react-hooks/exhaustive-deps

  useEffect(() => {
    if (!transitioning || !plan) return;
    const shown = visit;
    const animations: Animation[] = [];
    for (const [layer, frames] of [
      [incomingLayer.current, plan.incoming],
      [outgoingLayer.current, plan.outgoing],
    ] as const) {
      if (!layer || !frames) continue;
      try {
        animations.push(layer.animate(frames as Keyframe[], { duration: plan.durationMs, easing: "ease-in-out", fill: "both" }));
      } catch {
        // A layer the engine cannot animate is skipped.
      }
    }
    let live = true;
    const end = () => {
      if (live) setRun((current) => (current?.visit === shown ? { visit: shown, active: false } : current));
    };
    if (animations.length === 0) queueMicrotask(end);
    else void Promise.allSettled(animations.map((a) => a.finished)).then(end);
    return () => {
      live = false;
      for (const a of animations) a.cancel();
    };
  }, [transitioning, plan, visit]);

  if (!slide) return null;
  // Its own stacking context: the layers stack inside it, under whatever is placed over the slide.
  const container: CSSProperties = {
    position: "relative",
    isolation: "isolate",
    width,
    height,
    overflow: "hidden",
    ...(transitioning ? plan?.stage : {}),
  };
  return (
    <div
      data-testid="show-slide"
      data-transition={transitioning ? slide.transition?.kind : undefined}
      data-visit-forward={visit.forward ? "1" : "0"}
      style={container}
    >
      <div ref={incomingLayer} data-layer="incoming" style={layerStyle(1)}>
        <AnimatedSlide
          key={slide.id}
          deck={deck}
          slide={slide}
          media={media}
          mediaVersion={mediaVersion}
          width={width}
          height={height}
          step={step}
          entry={visit.entry}
          entryDelayMs={outgoing && plan ? plan.durationMs : 0}
          fired={fired}
          onPlayed={onPlayed}
          clock={clock}
        />
      </div>
      {transitioning && outgoing ? (
        <div ref={outgoingLayer} data-layer="outgoing" style={layerStyle(plan?.outgoingOnTop ? 2 : 0)}>
          <AnimatedSlide
            deck={deck}
            slide={outgoing}
            media={media}
            mediaVersion={mediaVersion}
            width={width}
            height={height}
            step={visit.fromStep}
            still
          />
        </div>
      ) : null}
    </div>
  );
}
