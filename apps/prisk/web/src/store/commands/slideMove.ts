// Where moved slides land across sections, and the "moveSlide" steps that get them there: the rules
// of dragging slides in the slide views and of nudging them with Ctrl+arrows.
import type { NodeId, Presentation, PriskCommand, Section } from "../../model";
import { sameJson } from "../sameJson";

export { dropIndex } from "./shapes";

/** A section as the slide views show it: where its slides start in the deck and how many it holds. */
export interface SectionGroup {
  readonly index: number;
  readonly name: string;
  readonly start: number;
  readonly count: number;
  readonly slideIds: readonly NodeId[];
}

/** Where moved slides go: before a slide (none: at the end), in a section (none: the one `before` is in). */
export interface SlideDropTarget {
  readonly before?: NodeId;
  readonly section?: number;
}

export interface SlideMovePlan {
  readonly order: NodeId[];
  /** The new sections, when the presentation has sections. */
  readonly sections?: Section[];
}

export function sectionGroups(pres: Presentation): SectionGroup[] {
  let start = 0;
  return (pres.sections ?? []).map((s, index) => {
    const group = { index, name: s.name, start, count: s.slideIds.length, slideIds: s.slideIds };
    start += s.slideIds.length;
    return group;
  });
}

/** Puts the moved slides at `at` of `list` (the end when none). */
const insertAt = (list: readonly NodeId[], at: number | undefined, moved: readonly NodeId[]) => [
  ...list.slice(0, at ?? list.length),
  ...moved,
  ...list.slice(at ?? list.length),
];

/**
 * The place in `kept` (the list without the moved slides) for slides dropped before `before`: its
 * position, or, when it is itself moved, that of the first slide after it in `original` that stays.
 */
function placeIn(kept: readonly NodeId[], original: readonly NodeId[], before: NodeId | undefined, moved: ReadonlySet<NodeId>) {
  if (before === undefined) return undefined;
  const at = kept.indexOf(before);
  if (at >= 0) return at;
  const from = original.indexOf(before);
  if (from < 0) return undefined;
  const next = original.slice(from).find((id) => !moved.has(id));
  const found = next === undefined ? -1 : kept.indexOf(next);
  return found >= 0 ? found : undefined;
}

/** The deck order (and sections) after moving the slides to the target; they keep their deck order. */
export function planSlideMove(pres: Presentation, ids: readonly NodeId[], target: SlideDropTarget): SlideMovePlan {
  const deck = pres.slides.map((s) => s.id);
  const moved = new Set(ids);
  const movedInOrder = deck.filter((id) => moved.has(id));
  const sections = pres.sections ?? [];
  if (sections.length === 0) {
    const kept = deck.filter((id) => !moved.has(id));
    return { order: insertAt(kept, placeIn(kept, deck, target.before, moved), movedInOrder) };
  }
  const last = sections.length - 1;
  let into: number;
  if (target.section !== undefined) into = target.section >= 0 && target.section <= last ? target.section : last;
  else if (target.before === undefined) into = last;
  else {
    const holder = sections.findIndex((s) => s.slideIds.includes(target.before as NodeId));
    into = holder >= 0 ? holder : last;
  }
  const next = sections.map((s, i): Section => {
    const kept = s.slideIds.filter((id) => !moved.has(id));
    if (i !== into) return { name: s.name, slideIds: kept };
    return { name: s.name, slideIds: insertAt(kept, placeIn(kept, s.slideIds, target.before, moved), movedInOrder) };
  });
  return { order: next.flatMap((s) => s.slideIds), sections: next };
}

function moveTo(list: NodeId[], id: NodeId, to: number): boolean {
  const from = list.indexOf(id);
  if (from === to || from < 0) return false;
  list.splice(from, 1);
  list.splice(to, 0, id);
  return true;
}

/**
 * The "moveSlide" commands that turn the old order into the new one: the moved slides replayed in
 * the order of their new places, each only when it changes place; when that replay misses the new
 * order, the slides are set place by place from the front. A "restoreSections" follows when the
 * sections change.
 */
export function slideMoveCommands(
  oldOrder: readonly NodeId[],
  newOrder: readonly NodeId[],
  ids: readonly NodeId[],
  sections?: { readonly before: readonly Section[]; readonly after: readonly Section[] },
): PriskCommand[] {
  const replay = [...oldOrder];
  let commands: PriskCommand[] = [];
  const byNewPlace = [...ids].filter((id) => newOrder.includes(id)).sort((a, b) => newOrder.indexOf(a) - newOrder.indexOf(b));
  for (const id of byNewPlace) {
    const toIndex = newOrder.indexOf(id);
    if (moveTo(replay, id, toIndex)) commands.push({ type: "moveSlide", id, toIndex });
  }
  if (!sameJson(replay, newOrder)) {
    const walk = [...oldOrder];
    commands = [];
    newOrder.forEach((id, toIndex) => {
      if (walk[toIndex] !== id && moveTo(walk, id, toIndex)) commands.push({ type: "moveSlide", id, toIndex });
    });
  }
  if (sections && !sameJson(sections.before, sections.after)) commands.push({ type: "restoreSections", sections: sections.after });
  return commands;
}

/** The commands of a planned move, with the sections when the presentation has them. */
export function plannedMoveCommands(pres: Presentation, ids: readonly NodeId[], target: SlideDropTarget): PriskCommand[] {
  const plan = planSlideMove(pres, ids, target);
  const before = (pres.sections ?? []).map((s) => ({ name: s.name, slideIds: s.slideIds }));
  return slideMoveCommands(
    pres.slides.map((s) => s.id),
    plan.order,
    ids,
    plan.sections ? { before, after: plan.sections } : undefined,
  );
}

/** The target of Ctrl+ArrowUp (direction < 0) or Ctrl+ArrowDown for the moved slides; none when they stay. */
export function nudgeTarget(pres: Presentation, ids: readonly NodeId[], direction: number): SlideDropTarget | undefined {
  const deck = pres.slides.map((s) => s.id);
  const moved = new Set(ids);
  const places = deck.map((id, i) => (moved.has(id) ? i : -1)).filter((i) => i >= 0);
  const first = places[0];
  const last = places[places.length - 1];
  if (first === undefined || last === undefined) return undefined;
  const groups = sectionGroups(pres);
  const sectionAt = (i: number) => groups.findIndex((g) => i >= g.start && i < g.start + g.count);
  const hasSections = groups.length > 0;
  if (direction < 0) {
    const own = sectionAt(first);
    if (hasSections && own > 0 && groups[own]?.start === first) return { section: own - 1 };
    if (first === 0) return undefined;
    return { before: deck[first - 1], ...(hasSections ? { section: own } : {}) };
  }
  const own = sectionAt(last);
  const group = groups[own];
  if (hasSections && group && own < groups.length - 1 && group.start + group.count - 1 === last) {
    const nextGroup = groups[own + 1] as SectionGroup;
    const top = nextGroup.slideIds.find((id) => !moved.has(id));
    return top === undefined ? { section: own + 1 } : { before: top, section: own + 1 };
  }
  if (last === deck.length - 1) return undefined;
  if (hasSections && group) {
    const twoBelow = last + 2;
    const closes = group.start + group.count - 1 === last + 1;
    if (twoBelow >= deck.length || sectionAt(twoBelow) !== own || closes) return { section: own };
    return { before: deck[twoBelow], section: own };
  }
  const twoBelow = deck[last + 2];
  return twoBelow === undefined ? {} : { before: twoBelow };
}
