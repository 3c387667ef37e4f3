// Slide transitions: changed for the selected slides (or the current one), copied to all, sounds.
import type { NodeId, PriskCommand, Transition } from "../../model";
import { wrapCommands } from "../../model";
import { editTransition, type TransitionChange } from "../../catalogue/editing";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { selectedSlides } from "../queries";
import { sameJson } from "../sameJson";
import { run } from "./editing";

/** The selected slides when several are selected and the current one is among them, else the current one. */
export function transitionTargets(state: EditorState): NodeId[] {
  const { current } = state.ui;
  if (current === undefined) return [];
  const selected = selectedSlides(state);
  return selected.length > 1 && selected.includes(current) ? selected : [current];
}

/**
 * One "setTransition" per distinct new transition, for the slides that get it, in the order of
 * their first slide; slides whose transition stays are left out.
 */
export function transitionCommands(state: EditorState, next: ReadonlyMap<NodeId, Transition | undefined>): PriskCommand[] {
  const slides = state.doc.pres?.slides ?? [];
  const groups = new Map<string, { slides: NodeId[]; transition: Transition | null }>();
  for (const slide of slides) {
    if (!next.has(slide.id)) continue;
    const transition = next.get(slide.id) ?? null;
    if (sameJson(transition, slide.transition ?? null)) continue;
    const key = JSON.stringify(transition);
    const group = groups.get(key);
    if (group) group.slides.push(slide.id);
    else groups.set(key, { slides: [slide.id], transition });
  }
  return [...groups.values()].map((g): PriskCommand => ({ type: "setTransition", ...g }));
}

export async function setTransition(store: EditorStore, change: TransitionChange): Promise<void> {
  const state = store.getState();
  const slides = state.doc.pres?.slides ?? [];
  const next = new Map<NodeId, Transition | undefined>();
  for (const id of transitionTargets(state)) next.set(id, editTransition(slides.find((s) => s.id === id)?.transition, change));
  await run(store, wrapCommands(transitionCommands(state, next)));
}

export async function applyTransitionToAll(store: EditorStore): Promise<void> {
  const from = store.getState().ui.current;
  if (from !== undefined) await run(store, { type: "applyTransitionToAll", from });
}

/** None removes the sound; `stop` stops the sound playing before; a file plays. */
export type SoundChoice =
  undefined | { readonly stop: true } | { readonly file: { readonly contentType: string; readonly bytesBase64: string } };

export async function setTransitionSound(store: EditorStore, sound: SoundChoice): Promise<void> {
  const state = store.getState();
  const slides = transitionTargets(state);
  const first = state.doc.pres?.slides.find((s) => s.id === slides[0]);
  if (!first) return;
  const playing = first.transition?.sound?.kind === "play" ? first.transition.sound.value : undefined;
  const file = sound && "file" in sound ? sound.file : undefined;
  await run(store, {
    type: "setTransitionSound",
    slides,
    ...(file ? { contentType: file.contentType, bytesBase64: file.bytesBase64 } : {}),
    stopPrevious: sound !== undefined && "stop" in sound,
    loop: playing?.loop ?? false,
  });
}

/** Loops (or stops looping) the sound of each target slide that plays one. */
export async function setTransitionSoundLoop(store: EditorStore, on: boolean): Promise<void> {
  const state = store.getState();
  const slides = state.doc.pres?.slides ?? [];
  const commands: PriskCommand[] = [];
  for (const id of transitionTargets(state)) {
    const transition = slides.find((s) => s.id === id)?.transition;
    const sound = transition?.sound;
    if (!transition || sound?.kind !== "play" || sound.value.loop === on) continue;
    commands.push({
      type: "setTransition",
      slides: [id],
      transition: { ...transition, sound: { kind: "play", value: { ...sound.value, loop: on } } },
    });
  }
  await run(store, wrapCommands(commands));
}
