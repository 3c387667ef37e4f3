// What the slide views compute beside the store: a slide's effects mark and its advance time, the
// list's edge scrolling while dragging, and where slides dragged in the sorter would land.
import type { NodeId, Slide } from "../../model";
import type { SectionGroup, SlideDropTarget } from "../../store/commands/slideMove";

/** Whether the slide has a transition or animations. */
export const hasEffects = (slide: Slide): boolean => slide.transition !== undefined || (slide.animations?.length ?? 0) > 0;

/** A transition's automatic advance as minutes and two-digit seconds, rounded to whole seconds. */
export function advanceText(ms: number): string {
  const seconds = Math.max(0, Math.round(ms / 1000));
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
}

export const edgeZone = 24;
export const edgeStep = 12;

/** How far a list scrolls in one frame while something is dragged at `y` over it (from `top` to `bottom`). */
export function edgeScroll(y: number, top: number, bottom: number): number {
  if (y < top || y > bottom) return 0;
  if (y < top + edgeZone) return -edgeStep;
  if (y > bottom - edgeZone) return edgeStep;
  return 0;
}

/** A sorter thumbnail where it is drawn, in display order, with the section it belongs to. */
export interface ThumbBox {
  readonly id: NodeId;
  readonly section?: number | undefined;
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/** Where dragged slides would go, and where the bar shows it: left of a slide or after a group's last. */
export interface SorterDrop {
  readonly target: SlideDropTarget;
  readonly mark: { readonly kind: "before"; readonly id: NodeId } | { readonly kind: "end"; readonly section?: number | undefined };
}

/** A thumbnail is near the pointer when its height grown by this much on both sides holds it. */
export const nearRows = 8;

const inSection = (section: number | undefined) => (section === undefined ? {} : { section });

/**
 * The drop under the pointer among the thumbnails of the rows it is in: before the one whose
 * middle is nearest when left of that middle, else before the next one, or the end of its section
 * past its last slide; none when no thumbnail is near.
 */
export function sorterDropTarget(thumbs: readonly ThumbBox[], x: number, y: number): SorterDrop | undefined {
  let best: number | undefined;
  let distance = Infinity;
  thumbs.forEach((box, i) => {
    if (y < box.y - nearRows || y > box.y + box.height + nearRows) return;
    const d = Math.abs(x - (box.x + box.width / 2));
    if (d < distance) [best, distance] = [i, d];
  });
  if (best === undefined) return undefined;
  const box = thumbs[best] as ThumbBox;
  if (x < box.x + box.width / 2) return { target: { before: box.id, ...inSection(box.section) }, mark: { kind: "before", id: box.id } };
  const next = thumbs[best + 1];
  if (next && next.section === box.section)
    return { target: { before: next.id, ...inSection(box.section) }, mark: { kind: "before", id: next.id } };
  return { target: inSection(box.section), mark: { kind: "end", section: box.section } };
}

/** A drop on a section's header: the top of that section. */
export function headerDrop(group: SectionGroup): SorterDrop {
  const first = group.slideIds[0];
  return first === undefined
    ? { target: { section: group.index }, mark: { kind: "end", section: group.index } }
    : { target: { before: first, section: group.index }, mark: { kind: "before", id: first } };
}

/** The scrolled part of the list: its top and its height. */
export interface ListView {
  readonly top: number;
  readonly height: number;
}

/** An item of the list shown, or a run of items left out that keeps their height. */
export type ListPart = { readonly show: number } | { readonly from: number; readonly to: number; readonly height: number };

/**
 * Which of the list's items (of the given heights, in order) to mount: those within a screen of the
 * view, and those `kept`; each run of the others becomes one gap of their height. Without a view,
 * every item.
 */
export function listWindow(heights: readonly number[], view: ListView | undefined, kept: (index: number) => boolean): ListPart[] {
  const parts: ListPart[] = [];
  let top = 0;
  heights.forEach((height, index) => {
    const near = !view || (top + height > view.top - view.height && top < view.top + 2 * view.height);
    const last = parts.at(-1);
    if (near || kept(index)) parts.push({ show: index });
    else if (last && "from" in last) parts[parts.length - 1] = { from: last.from, to: index, height: last.height + height };
    else parts.push({ from: index, to: index, height });
    top += height;
  });
  return parts;
}
