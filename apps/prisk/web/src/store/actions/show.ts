// Slide-show settings, custom shows, and what a show leaves behind: rehearsed timings and kept ink.
import type { CustomShow, NodeId, ShowSettings, Transition } from "../../model";
import { wrapCommands } from "../../model";
import { editTransition } from "../../catalogue/editing";
import { defaultShowSettings } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { keepInkCommands, type InkStroke } from "../commands/ink";
import { sameJson } from "../sameJson";
import { run } from "./editing";
import { transitionCommands } from "./transitions";

const showSettingsOf = (store: EditorStore) => store.getState().doc.pres?.showSettings ?? defaultShowSettings;

export async function setShowSettings(store: EditorStore, settings: ShowSettings): Promise<void> {
  if (!store.getState().doc.pres || sameJson(settings, showSettingsOf(store))) return;
  await run(store, { type: "setShowSettings", settings });
}

export async function setCustomShows(store: EditorStore, shows: readonly CustomShow[]): Promise<void> {
  const pres = store.getState().doc.pres;
  if (!pres || sameJson(shows, pres.customShows ?? [])) return;
  await run(store, { type: "setCustomShows", shows });
}

/**
 * Each slide with a rehearsed time advances after it, rounded to whole seconds; the show settings
 * turn timings on when they are off. One step; slides gone from the deck are skipped.
 */
export async function applyTimings(store: EditorStore, times: ReadonlyMap<NodeId, number>): Promise<void> {
  const state = store.getState();
  const slides = state.doc.pres?.slides ?? [];
  const next = new Map<NodeId, Transition | undefined>();
  for (const slide of slides) {
    const ms = times.get(slide.id);
    if (ms === undefined || !Number.isFinite(ms)) continue;
    next.set(slide.id, editTransition(slide.transition, { advanceAfterMs: Math.max(0, Math.round(ms / 1000) * 1000) }));
  }
  if (next.size === 0) return;
  const commands = transitionCommands(state, next);
  const settings = showSettingsOf(store);
  if (!settings.useTimings) commands.push({ type: "setShowSettings", settings: { ...settings, useTimings: true } });
  await run(store, wrapCommands(commands));
}

/** The ink drawn in a show kept as shapes on its slides, in one step; nothing without strokes. */
export async function keepInk(store: EditorStore, ink: ReadonlyMap<NodeId, readonly InkStroke[]>): Promise<void> {
  const order = (store.getState().doc.pres?.slides ?? []).map((s) => s.id);
  await run(store, wrapCommands(keepInkCommands(order, ink, store.nextTempId)));
}
