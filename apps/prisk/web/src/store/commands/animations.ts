// Pure rules for a slide's animations: the top-level shape of an animation, the order after moving
// one (click groups move whole), and the commands that copy one shape's animations onto others.
import type { Animation, NodeId, PriskCommand, Shape, Slide } from "../../model";
import { findShape } from "../findShape";
import { sameJson } from "../sameJson";

/** The id of the top-level shape holding the shape `id`; the id itself when it is not on the slide. */
export function topOf(shapes: readonly Shape[], id: NodeId): NodeId {
  return findShape(shapes, id)?.top.id ?? id;
}

/** The animations that belong to a shape: those on the shape itself, else those inside it (by top-level shape). */
export function animationsOfShape(slide: Slide, shape: NodeId): Animation[] {
  const all = slide.animations ?? [];
  const own = all.filter((a) => a.shape === shape);
  return own.length > 0 ? own : all.filter((a) => topOf(slide.shapes, a.shape) === shape);
}

const onClick = (a: Animation) => (a.trigger ?? "onClick") === "onClick";

/** The end (exclusive) of the click group that starts at `from`: up to the next on-click animation. */
function groupEnd(list: readonly Animation[], from: number): number {
  let end = from + 1;
  while (end < list.length && !onClick(list[end] as Animation)) end++;
  return end;
}

/**
 * The slide's whole animation order after moving the animation `id` one step (direction < 0 up),
 * among the animations of its start condition: an on-click animation takes its click group with it
 * and swaps with the neighbouring click group, any other swaps with its neighbour. None when it cannot move.
 */
export function movedAnimationOrder(animations: readonly Animation[], id: NodeId, direction: number): NodeId[] | undefined {
  const moved = animations.find((a) => a.id === id);
  if (!moved || direction === 0) return undefined;
  const list = animations.filter((a) => sameJson(a.startOn, moved.startOn));
  const at = list.indexOf(moved);
  const end = onClick(moved) ? groupEnd(list, at) : at + 1;
  let next: Animation[];
  if (direction < 0) {
    if (at === 0) return undefined;
    let from = at - 1;
    if (onClick(moved)) while (from > 0 && !onClick(list[from] as Animation)) from--;
    next = [...list.slice(0, from), ...list.slice(at, end), ...list.slice(from, at), ...list.slice(end)];
  } else {
    if (end >= list.length) return undefined;
    const after = onClick(moved) ? groupEnd(list, end) : end + 1;
    next = [...list.slice(0, at), ...list.slice(end, after), ...list.slice(at, end), ...list.slice(after)];
  }
  // The other start conditions keep their places; this one's places take its new order.
  const queue = next.map((a) => a.id);
  return animations.map((a) => (list.includes(a) ? (queue.shift() as NodeId) : a.id));
}

function hasText(shape: Shape | undefined): boolean {
  if (shape?.kind.kind !== "auto") return false;
  return (shape.kind.value.text?.paragraphs ?? []).some((p) => p.runs.some((r) => r.text !== ""));
}

/**
 * The commands that give each target a copy of the source's animations in place of its own: media
 * animations stay behind, a click trigger on the source becomes one on the target, and paragraph
 * builds go only to auto shapes with text.
 */
export function paintCommands(slide: Slide, source: NodeId, targets: readonly NodeId[], newId: () => NodeId): PriskCommand[] {
  const copies = animationsOfShape(slide, source).filter((a) => a.kind !== "media");
  const commands: PriskCommand[] = [];
  for (const target of targets) {
    for (const a of animationsOfShape(slide, target)) commands.push({ type: "removeAnimation", id: a.id });
    const text = hasText(findShape(slide.shapes, target)?.shape);
    for (const a of copies) {
      const { build, iterate, startOn, ...rest } = a;
      const clicked = startOn?.kind === "click" && (startOn.value === source || startOn.value === a.shape);
      const animation: Animation = {
        ...rest,
        id: 0,
        shape: target,
        ...(startOn ? { startOn: clicked ? { kind: "click", value: target } : startOn } : {}),
        ...(text && build ? { build } : {}),
        ...(text && iterate ? { iterate } : {}),
      };
      commands.push({ type: "addAnimation", slide: slide.id, animation, newId: newId() });
    }
  }
  return commands;
}
