// Click groups played on the drawn slide frame by frame: each item's effect computed for the time
// since the run began and set on its shape's nodes, the layer drawn once per frame. The frame
// callback and the clock are injected, so a test drives a run one frame at a time.
import type Konva from "konva";
import { applyFrame, baseOf, clearClip, shapeNodes, showParagraphs, showShape } from "./drawn";
import { effectFrame, type FrameBase, type SlideSize } from "./frame";
import type { ClickGroup, TimedItem } from "./timeline";

export interface Clock {
  /** Asks for one call on the next frame; answers a function that withdraws the request. */
  readonly frame: (callback: () => void) => () => void;
  readonly now: () => number;
}

export const pageClock: Clock = {
  frame: (callback) => {
    const id = requestAnimationFrame(() => callback());
    return () => cancelAnimationFrame(id);
  },
  now: () => performance.now(),
};

interface Run {
  readonly item: TimedItem;
  readonly start: number;
  readonly end: number;
  readonly node: Konva.Group;
  readonly paras?: ReadonlySet<number>;
  base?: FrameBase;
  finished: boolean;
  /** A looping item has passed its first cycle. */
  cycled: boolean;
}

/**
 * Plays the groups end to end after `delayMs` on the slide drawn under `root`; `done` is called
 * once when everything has played (loops after their first cycle). Answers the cancel function,
 * which finishes every unfinished item at once.
 */
export function playGroups(
  root: Konva.Container,
  groups: readonly ClickGroup[],
  delayMs: number,
  size: SlideSize,
  done: () => void,
  clock: Clock = pageClock,
): () => void {
  const nodes = shapeNodes(root);
  const runs: Run[] = [];
  let offset = delayMs;
  for (const group of groups) {
    for (const item of group.items) {
      const node = nodes.get(item.anim.shape);
      // Media animations only start and stop clips; an animation of a shape that is gone does nothing.
      if (item.anim.kind === "media" || !node) continue;
      runs.push({
        item,
        start: offset + item.start,
        end: offset + item.end,
        node,
        ...(item.paras ? { paras: new Set(item.paras) } : {}),
        finished: false,
        cycled: false,
      });
    }
    offset += group.durationMs;
  }
  const total = offset;
  const layer = root.getLayer();
  const began = clock.now();
  let withdraw: (() => void) | undefined;
  let reported = false;
  let stopped = false;

  const begin = (run: Run) => {
    run.base = baseOf(run.node);
    if (run.item.anim.kind !== "entrance") return;
    if (run.paras) showParagraphs(run.node, run.paras, true);
    if (!run.paras || !run.item.anim.build?.animateBackground) showShape(run.node, true);
  };
  const frameAt = (run: Run, p: number) => {
    if (run.base) applyFrame(run.node, effectFrame(run.item.anim, p, run.base, size), run.base, run.paras);
  };
  const finish = (run: Run) => {
    if (!run.base) begin(run);
    frameAt(run, 1);
    run.finished = true;
    if (!run.paras) clearClip(run.node);
    if (run.item.anim.kind === "exit" && !run.item.anim.rewind) {
      if (run.paras) showParagraphs(run.node, run.paras, false);
      else showShape(run.node, false);
    }
  };

  const tick = () => {
    withdraw = undefined;
    if (stopped) return;
    const t = clock.now() - began;
    for (const run of runs) {
      if (run.finished || t < run.start) continue;
      if (!run.base) begin(run);
      const length = run.end - run.start;
      let p = length > 0 ? (t - run.start) / length : 1;
      if (run.item.loop && p >= 1) {
        run.cycled = true;
        p = p % 1;
        frameAt(run, p);
      } else if (p >= 1) finish(run);
      else frameAt(run, p);
    }
    layer?.draw();
    const looping = runs.some((r) => r.item.loop);
    if (!reported && t >= total && runs.every((r) => r.finished || (r.item.loop && r.cycled))) {
      reported = true;
      done();
    }
    if (!reported || looping) withdraw = clock.frame(tick);
  };
  withdraw = clock.frame(tick);

  return () => {
    if (stopped) return;
    stopped = true;
    withdraw?.();
    for (const run of runs) if (!run.finished) finish(run);
    layer?.draw();
  };
}
