// The animations of the current slide: queries, effects applied and added, timing patches, order,
// the animation painter, custom motion paths and the stage preview.
import type { Animation, AnimationClass, NodeId, Opaque, PriskCommand } from "../../model";
import { wrapCommands } from "../../model";
import { effectChangePatch, newAnimation } from "../../catalogue/editing";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { animationsOfShape, movedAnimationOrder, paintCommands, topOf as topIn } from "../commands/animations";
import { currentSlide, selectedShapes } from "../queries";
import { run } from "./editing";
import { commitEdit } from "./text";

export interface EffectChoice {
  readonly kind: AnimationClass;
  readonly effect: string;
}

const effectPatch = (a: Animation, choice: EffectChoice): Opaque => ({ ...effectChangePatch(a, choice.kind, choice.effect) });

/** The current slide's animations, in play order. */
export function animations(state: EditorState): readonly Animation[] {
  return currentSlide(state)?.animations ?? [];
}

export function animation(state: EditorState, id: NodeId): Animation | undefined {
  return animations(state).find((a) => a.id === id);
}

/** The id of the top-level shape of the current slide holding the shape `id` (the id itself when not found). */
export function topOf(state: EditorState, id: NodeId): NodeId {
  return topIn(currentSlide(state)?.shapes ?? [], id);
}

/** The selected animation, while its top-level shape is selected. */
export function selectedAnimation(state: EditorState): Animation | undefined {
  const id = state.ui.animSelection;
  const found = id === undefined ? undefined : animation(state, id);
  return found && state.ui.selection.includes(topOf(state, found.shape)) ? found : undefined;
}

/** The selected animation, else every animation inside a selected top-level shape. */
export function targetAnimations(state: EditorState): Animation[] {
  const selected = selectedAnimation(state);
  if (selected) return [selected];
  const shapes = new Set(state.ui.selection);
  return animations(state).filter((a) => shapes.has(topOf(state, a.shape)));
}

export function selectAnimation(store: EditorStore, id: NodeId): void {
  const state = store.getState();
  const found = animation(state, id);
  if (!found) {
    store.set({ ui: { animSelection: undefined } });
    return;
  }
  void commitEdit(store);
  store.set({ ui: { animSelection: id, selection: [topOf(state, found.shape)], editing: undefined } });
}

/** Sends the command; when it succeeds, selects the animation that the temporary id became. */
async function runSelectingAnimation(store: EditorStore, command: PriskCommand | undefined, newId: NodeId | undefined) {
  const done = await run(store, command);
  const real = newId === undefined ? undefined : done?.idMap.get(newId);
  if (real !== undefined && animation(store.getState(), real)) store.set({ ui: { animSelection: real } });
}

/**
 * Applies an effect: none removes the targets; a selected animation changes effect; otherwise each
 * selected shape's first animation changes, or the shape gets a new one.
 */
export async function applyEffect(store: EditorStore, choice: EffectChoice | undefined): Promise<void> {
  await commitEdit(store);
  const state = store.getState();
  const slide = currentSlide(state);
  if (!slide) return;
  if (!choice) {
    await run(store, wrapCommands(targetAnimations(state).map((a): PriskCommand => ({ type: "removeAnimation", id: a.id }))));
    return;
  }
  const selected = selectedAnimation(state);
  if (selected) {
    await run(store, { type: "updateAnimation", id: selected.id, patch: effectPatch(selected, choice) });
    return;
  }
  const shapes = selectedShapes(state);
  const commands: PriskCommand[] = [];
  let added: NodeId | undefined;
  for (const shape of shapes) {
    const first = (slide.animations ?? []).find((a) => topOf(state, a.shape) === shape.id);
    if (first) commands.push({ type: "updateAnimation", id: first.id, patch: effectPatch(first, choice) });
    else {
      added = store.nextTempId();
      commands.push({ type: "addAnimation", slide: slide.id, animation: newAnimation(shape.id, choice.kind, choice.effect), newId: added });
    }
  }
  await runSelectingAnimation(store, wrapCommands(commands), shapes.length === 1 ? added : undefined);
}

/** Adds the effect to every selected shape; the last one added is selected. */
export async function addAnimation(store: EditorStore, kind: AnimationClass, effect: string): Promise<void> {
  await addToSelected(store, (shape) => newAnimation(shape, kind, effect));
}

async function addToSelected(store: EditorStore, make: (shape: NodeId) => Animation): Promise<void> {
  const state = store.getState();
  const slide = state.ui.current === undefined ? undefined : currentSlide(state);
  if (!slide || state.ui.selection.length === 0) return;
  await commitEdit(store);
  const shapes = selectedShapes(store.getState());
  let last: NodeId | undefined;
  const commands = shapes.map((shape): PriskCommand => {
    last = store.nextTempId();
    return { type: "addAnimation", slide: slide.id, animation: make(shape.id), newId: last };
  });
  await runSelectingAnimation(store, wrapCommands(commands), last);
}

/** One patch for every target animation; a member set to null clears that field. */
export async function updateAnimations(store: EditorStore, patch: Opaque): Promise<void> {
  const targets = targetAnimations(store.getState());
  await run(store, wrapCommands(targets.map((a): PriskCommand => ({ type: "updateAnimation", id: a.id, patch }))));
}

export async function setStartOn(store: EditorStore, startOn: Animation["startOn"] | null): Promise<void> {
  await updateAnimations(store, { startOn: startOn ?? null });
}

export async function removeAnimation(store: EditorStore, id: NodeId): Promise<void> {
  if (animation(store.getState(), id)) await run(store, { type: "removeAnimation", id });
}

export async function reorderAnimation(store: EditorStore, id: NodeId, index: number): Promise<void> {
  const list = animations(store.getState());
  const from = list.findIndex((a) => a.id === id);
  if (from < 0 || !Number.isInteger(index) || index < 0 || index >= list.length || index === from) return;
  await run(store, { type: "reorderAnimation", id, index });
}

function movedOrder(state: EditorState, direction: number): NodeId[] | undefined {
  const selected = selectedAnimation(state);
  return selected ? movedAnimationOrder(animations(state), selected.id, direction) : undefined;
}

export function canMoveAnimation(state: EditorState, direction: number): boolean {
  return movedOrder(state, direction) !== undefined;
}

/** Moves the selected animation (with its click group) one step among those of its start condition. */
export async function moveAnimation(store: EditorStore, direction: number): Promise<void> {
  const state = store.getState();
  const slide = currentSlide(state);
  const order = movedOrder(state, direction);
  if (slide && order) await run(store, { type: "setAnimationOrder", slide: slide.id, order });
}

/** Disarms an armed painter; otherwise arms it with the first selected shape when that has animations. */
export function toggleAnimationPainter(store: EditorStore, sticky = false): void {
  const state = store.getState();
  if (state.ui.animPainter) {
    store.set({ ui: { animPainter: undefined } });
    return;
  }
  const slide = currentSlide(state);
  const source = state.ui.selection[0];
  if (slide && source !== undefined && animationsOfShape(slide, source).length > 0) store.set({ ui: { animPainter: { source, sticky } } });
}

/** Gives each target a copy of the source's animations in place of its own, in one step. */
export async function paintAnimations(store: EditorStore, source: NodeId, targets: readonly NodeId[]): Promise<void> {
  const slide = currentSlide(store.getState());
  if (slide) await run(store, wrapCommands(paintCommands(slide, source, targets, store.nextTempId)));
}

export function armCustomPath(store: EditorStore, on: boolean): void {
  if (on && store.getState().ui.selection.length === 0) return;
  store.set({ ui: { pathDraw: on } });
}

/** A drawn motion path for every selected shape; the last one added is selected. */
export async function finishCustomPath(store: EditorStore, path: string): Promise<void> {
  store.set({ ui: { pathDraw: false } });
  await addToSelected(store, (shape) => ({ ...newAnimation(shape, "path", "pathCustom"), path }));
}

export async function setAnimationPath(store: EditorStore, id: NodeId, path: string): Promise<void> {
  await run(store, { type: "updateAnimation", id, patch: { path } });
}

export function startPreview(store: EditorStore, kind: string): void {
  const state = store.getState();
  if (!currentSlide(state)) return;
  void commitEdit(store);
  store.set({ ui: { preview: { kind, seq: (state.ui.preview?.seq ?? 0) + 1 } } });
}

export function endPreview(store: EditorStore): void {
  if (store.getState().ui.preview) store.set({ ui: { preview: undefined } });
}
