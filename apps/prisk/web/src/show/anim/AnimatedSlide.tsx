// A slide drawn once and played on: what shows after each click step, the new group played when
// the show steps forward by one, the entry group after the slide's transition, triggered groups
// as their keys fire, and instant states for jumps and steps back.
import type Konva from "konva";
import { useEffect, useLayoutEffect, useMemo, useRef } from "react";
import { Layer, Stage } from "react-konva";
import type { NodeId, Slide } from "../../model";
import type { DeckView } from "../../render/slide/deck";
import type { MediaMap } from "../../render/slide/RenderContext";
import { SlideRenderer } from "../../render/slide/SlideRenderer";
import { EMU_PER_PX } from "../../render/text/types";
import { applyStates, shapeNodes } from "./drawn";
import { pageClock, playGroups, type Clock } from "./playGroups";
import { shapeStatesAt, type ShapeState } from "./states";
import { buildClickGroups, firedGroups, type ClickGroup } from "./timeline";

export interface AnimatedSlideProps {
  readonly deck: DeckView;
  readonly slide: Slide;
  readonly media: MediaMap;
  readonly mediaVersion: number;
  readonly width: number;
  readonly height: number;
  readonly step: number;
  /** The visit's flag: whether the entry group has played. */
  readonly entry?: { played: boolean };
  readonly entryDelayMs?: number;
  readonly playAll?: boolean;
  readonly still?: boolean;
  readonly onPlayed?: () => void;
  readonly fired?: readonly string[];
  readonly clock?: Clock;
}

/** What the slide remembers of its last run: the target, where the run began, its delay, whether it was cut. */
interface Memory {
  target: number;
  from: number;
  delay: number;
  cut: boolean;
}

const noFired: readonly string[] = [];

/** The visit's entry flag is shared with the slide player: the entry group plays once per visit. */
function markPlayed(flag: { played: boolean }): void {
  flag.played = true;
}

const fixed = (v: number) => (Math.round(v * 1000) / 1000).toFixed(3);

/** The data attributes that tell what the slide shows: hidden shapes and paragraphs, moved shapes. */
export function stateAttributes(states: ReadonlyMap<NodeId, ShapeState>) {
  const sorted = [...states].sort(([a], [b]) => a - b);
  return {
    "data-hidden-shapes": sorted
      .filter(([, s]) => !s.visible)
      .map(([id]) => id)
      .join(","),
    "data-hidden-paras": sorted
      .filter(([, s]) => s.hiddenParas.length > 0)
      .map(([id, s]) => `${id}:${s.hiddenParas.join(",")}`)
      .join(";"),
    "data-moved": sorted
      .filter(([, s]) => Math.abs(s.dx) > 1e-9 || Math.abs(s.dy) > 1e-9)
      .map(([id, s]) => `${id}:${fixed(s.dx)},${fixed(s.dy)}`)
      .join(";"),
  };
}

export function AnimatedSlide(props: AnimatedSlideProps) {
  const { deck, slide, media, mediaVersion, width, height, step, entry, entryDelayMs = 0, playAll = false, still = false } = props;
  const fired = props.fired ?? noFired;
  const layer = useRef<Konva.Layer>(null);
  const memory = useRef(new Map<NodeId, Memory>());
  // Whether any state was ever put on the drawn nodes: until then a slide without effects stands as drawn.
  const touched = useRef(false);
  const latest = useRef({ onPlayed: props.onPlayed, fired, clock: props.clock ?? pageClock });
  useLayoutEffect(() => {
    latest.current = { onPlayed: props.onPlayed, fired, clock: props.clock ?? pageClock };
  });
  const groups = useMemo(() => buildClickGroups(slide), [slide]);
  const done = playAll ? groups.length : Math.min(Math.max(0, step), groups.length - 1) + 1;
  const slideW = deck.slideSize.width / EMU_PER_PX;
  const slideH = deck.slideSize.height / EMU_PER_PX;
  const scale = slideW > 0 ? width / slideW : 1;
  const attributes = useMemo(() => stateAttributes(shapeStatesAt(slide, done, fired)), [slide, done, fired]);

  // What to play whenever the slide, the step or the flags change.
  useEffect(() => {
    const root = layer.current;
    if (!root) return;
    const size = { width: slideW, height: slideH };
    const nodes = shapeNodes(root);
    const settle = (v: number) => {
      const states = shapeStatesAt(slide, v, latest.current.fired);
      if (states.size === 0 && !touched.current) return;
      touched.current = true;
      applyStates(nodes, states, size);
      root.batchDraw();
    };
    const prev = memory.current.get(slide.id);
    const mem: Memory = { target: done, from: done, delay: 0, cut: false };
    memory.current.set(slide.id, mem);
    let play: { from: number; list: readonly ClickGroup[]; delay: number } | undefined;
    if (still) settle(done);
    else if (playAll) play = { from: 0, list: groups, delay: 0 };
    else if (prev && done === prev.target + 1) play = { from: prev.target, list: groups.slice(prev.target, done), delay: 0 };
    else if (prev && done === prev.target && prev.cut) play = { from: prev.from, list: groups.slice(prev.from, done), delay: prev.delay };
    else if (entry && !entry.played && done === 1) {
      markPlayed(entry);
      play = { from: 0, list: groups.slice(0, 1), delay: entryDelayMs };
    } else settle(done);
    if (!play) return;
    // Groups with nothing to animate (a slide without effects) play in no time and draw nothing.
    if (play.list.every((group) => group.items.length === 0)) {
      settle(done);
      latest.current.onPlayed?.();
      return;
    }
    touched.current = true;
    Object.assign(mem, { from: play.from, delay: play.delay, cut: true });
    settle(play.from);
    let running = true;
    const cancel = playGroups(
      root,
      play.list,
      play.delay,
      size,
      () => {
        running = false;
        mem.cut = false;
        settle(done);
        latest.current.onPlayed?.();
      },
      latest.current.clock,
    );
    return () => {
      if (running) mem.cut = true;
      cancel();
    };
  }, [slide, groups, done, playAll, still, entry, entryDelayMs, slideW, slideH]);

  // Trigger keys fired on this slide: their new groups play at once, then the state with them.
  const firedBefore = useRef({ slide: slide.id, count: fired.length });
  useEffect(() => {
    const root = layer.current;
    const before = firedBefore.current;
    firedBefore.current = { slide: slide.id, count: fired.length };
    if (!root || before.slide !== slide.id || fired.length <= before.count) return;
    const fresh = firedGroups(slide, fired).slice(firedGroups(slide, fired.slice(0, before.count)).length);
    const size = { width: slideW, height: slideH };
    return playGroups(
      root,
      fresh,
      0,
      size,
      () => {
        applyStates(shapeNodes(root), shapeStatesAt(slide, done, fired), size);
        root.batchDraw();
      },
      latest.current.clock,
    );
  }, [slide, fired, done, slideW, slideH]);

  return (
    <div
      data-testid="animated-slide"
      data-slide={slide.id}
      data-step={step}
      {...attributes}
      style={{ width, height, position: "relative" }}
    >
      <Stage width={width} height={height} listening={false}>
        <Layer ref={layer} scaleX={scale} scaleY={scale} listening={false}>
          <SlideRenderer deck={deck} slide={slide} media={media} mediaVersion={mediaVersion} />
        </Layer>
      </Stage>
    </div>
  );
}
