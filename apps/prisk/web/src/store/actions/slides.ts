// Whole slides: adding, duplicating, layouts, hiding, backgrounds, deleting, moving and resetting.
import type { Color, NodeId, PriskCommand } from "../../model";
import { wrapCommands } from "../../model";
import type { EditorStore } from "../EditorStore";
import { nudgeTarget, plannedMoveCommands, type SlideDropTarget } from "../commands/slideMove";
import { selectedSlides } from "../queries";
import { run } from "./editing";
import { selectSlide } from "./selection";
import { commitEdit } from "./text";

const slideIds = (store: EditorStore) => (store.getState().doc.pres?.slides ?? []).map((s) => s.id);

/**
 * Sends a command that creates slides and makes the first new one current; gives its id. The new
 * ones are those of the reply's slide order that were not there before.
 */
export async function createSlides(store: EditorStore, command: PriskCommand): Promise<NodeId[]> {
  const before = new Set(slideIds(store));
  const done = await run(store, command);
  const order = done?.env.patch.slidesOrder ?? [];
  const added = order.filter((id) => !before.has(id));
  const first = added[0];
  if (first !== undefined) selectSlide(store, first);
  return added;
}

export async function addSlide(store: EditorStore, layout: string): Promise<NodeId | undefined> {
  const after = store.getState().ui.current;
  return (await createSlides(store, { type: "addSlide", ...(after !== undefined ? { after } : {}), layout }))[0];
}

export async function duplicateSlide(store: EditorStore, id: NodeId): Promise<NodeId | undefined> {
  return (await createSlides(store, { type: "duplicateSlide", id }))[0];
}

/** Duplicates each slide in turn (default: the selected slides). */
export async function duplicateSlides(store: EditorStore, ids: readonly NodeId[] = selectedSlides(store.getState())): Promise<void> {
  for (const id of ids) await duplicateSlide(store, id);
}

export async function setSlideLayout(store: EditorStore, layout: string, slides?: readonly NodeId[]): Promise<void> {
  await commitEdit(store);
  const current = store.getState().ui.current;
  const ids = slides ?? (current === undefined ? [] : [current]);
  await run(store, wrapCommands(ids.map((slide): PriskCommand => ({ type: "setSlideLayout", slide, layout }))));
}

/** Hides the slides (default: the current one), or shows them again when every one is hidden. */
export async function toggleHidden(store: EditorStore, ids?: readonly NodeId[]): Promise<void> {
  const { doc, ui } = store.getState();
  const wanted = ids ?? (ui.current === undefined ? [] : [ui.current]);
  const found = (doc.pres?.slides ?? []).filter((s) => wanted.includes(s.id));
  if (found.length === 0) return;
  const hidden = !found.every((s) => s.hidden === true);
  await run(store, { type: "setSlidesHidden", slides: found.map((s) => s.id), hidden });
}

/** A solid background of the colour (none: the slide's own is removed) for the current slide or every slide. */
export async function setBackground(store: EditorStore, color: Color | null, all = false): Promise<void> {
  const { ui } = store.getState();
  const slides = all ? slideIds(store) : ui.current === undefined ? [] : [ui.current];
  const fill = color ? ({ kind: "solid", value: color } as const) : null;
  await run(store, wrapCommands(slides.map((slide): PriskCommand => ({ type: "setSlideBackground", slide, fill }))));
}

export async function deleteSlides(store: EditorStore, ids: readonly NodeId[]): Promise<void> {
  if (ids.length > 0) await run(store, { type: "deleteSlides", ids });
}

export async function moveSlide(store: EditorStore, id: NodeId, toIndex: number): Promise<void> {
  const ids = slideIds(store);
  const from = ids.indexOf(id);
  if (from < 0 || from === toIndex || !Number.isInteger(toIndex) || toIndex < 0 || toIndex >= ids.length) return;
  await run(store, { type: "moveSlide", id, toIndex });
}

/** Moves the slides (default: the selected ones) to the target, across sections, in one step. */
export async function moveSlidesTo(store: EditorStore, target: SlideDropTarget, ids?: readonly NodeId[]): Promise<void> {
  const state = store.getState();
  const pres = state.doc.pres;
  if (!pres) return;
  await run(store, wrapCommands(plannedMoveCommands(pres, ids ?? selectedSlides(state), target)));
}

/** Moves the selected slides (or the current one) one step up (direction < 0) or down. */
export async function nudgeSlides(store: EditorStore, direction: number): Promise<void> {
  const state = store.getState();
  const pres = state.doc.pres;
  const selected = selectedSlides(state);
  const ids = selected.length > 0 ? selected : state.ui.current === undefined ? [] : [state.ui.current];
  const target = pres && nudgeTarget(pres, ids, direction);
  if (pres && target) await run(store, wrapCommands(plannedMoveCommands(pres, ids, target)));
}

export async function resetSlide(store: EditorStore): Promise<void> {
  if (store.getState().ui.current === undefined) return;
  await commitEdit(store);
  const current = store.getState().ui.current;
  if (current !== undefined) await run(store, { type: "resetSlide", slides: [current] });
}
