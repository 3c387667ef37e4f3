// The preview on the stage: the current slide's transition from the slide before it (or from a
// black slide), or its animations played step after step. A press or Escape ends it.
import { useEffect, useMemo, useState } from "react";
import type { Slide } from "../../../model";
import { deckViewOf } from "../../../render/slide/deck";
import { AnimatedSlide } from "../../../show/anim/AnimatedSlide";
import { clickSteps } from "../../../show/anim/timeline";
import { SlidePlayer } from "../../../show/player/SlidePlayer";
import type { ShowVisit } from "../../../show/player/visit";
import { endPreview } from "../../../store/actions/animations";
import { currentSlide } from "../../../store/queries";
import { useEditor, useEditorStore } from "../../../store/useEditor";
import type { StageBox } from "./stageBox";

const blackSlide = (id: number): Slide => ({
  id,
  layout: "",
  shapes: [],
  showMasterShapes: false,
  background: { kind: "fill", value: { kind: "solid", value: { kind: "rgb", value: "000000" } } },
});

export function StagePreview({ box, kind }: { readonly box: StageBox; readonly kind: string }) {
  const store = useEditorStore();
  const pres = useEditor((s) => s.doc.pres);
  const slide = useEditor(currentSlide);
  const mediaVersion = useEditor((s) => s.doc.mediaVersion);
  const deck = useMemo(() => (pres ? deckViewOf(pres) : undefined), [pres]);
  // The slide and the one before it as they were when the preview began.
  const [shown] = useState(() => {
    const slides = pres?.slides ?? [];
    const at = slides.findIndex((s) => s.id === slide?.id);
    return { slide, before: at > 0 ? slides[at - 1] : undefined };
  });
  const transition = kind === "transition";
  const durationMs = shown.slide?.transition?.durationMs ?? 0;

  useEffect(() => {
    if (!transition) return;
    const timer = setTimeout(() => endPreview(store), durationMs + 60);
    return () => clearTimeout(timer);
  }, [transition, durationMs, store]);

  useEffect(() => {
    const key = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      e.stopImmediatePropagation();
      endPreview(store);
    };
    window.addEventListener("keydown", key, true);
    return () => window.removeEventListener("keydown", key, true);
  }, [store]);

  const visit = useMemo((): ShowVisit | undefined => {
    if (!transition || !shown.slide) return undefined;
    const before = shown.before;
    return {
      index: 1,
      forward: true,
      from: 0,
      fromStep: before ? clickSteps(before) : 0,
      seq: 1,
      entry: { played: true },
      transition: { played: false },
    };
  }, [transition, shown]);

  if (!deck || !shown.slide || !(box.width > 0)) return null;
  const current = shown.slide;
  return (
    <div
      data-testid="stage-preview"
      data-kind={kind}
      className="absolute inset-0 z-20 overflow-hidden"
      style={{ background: "#000" }}
      onPointerDown={(e) => {
        e.stopPropagation();
        endPreview(store);
      }}
    >
      {visit ? (
        <SlidePlayer
          deck={deck}
          slides={[shown.before ?? blackSlide(-1), current]}
          visit={visit}
          step={0}
          media={store.media}
          mediaVersion={mediaVersion}
          width={box.width}
          height={box.height}
        />
      ) : (
        <AnimatedSlide
          deck={deck}
          slide={current}
          media={store.media}
          mediaVersion={mediaVersion}
          width={box.width}
          height={box.height}
          step={0}
          playAll
          onPlayed={() => endPreview(store)}
        />
      )}
    </div>
  );
}
