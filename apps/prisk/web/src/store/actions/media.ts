// Audio and video clips: inserting one, its playback settings and its poster frame.
import type { MediaClip, Shape } from "../../model";
import type { EditorState } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { selectedShapes } from "../queries";
import { runSelecting, run } from "./editing";
import { commitEdit } from "./text";
import { setRibbonTab } from "./view";

/** The selected shapes that are clips. */
export function selectedMedia(state: EditorState): Shape[] {
  return selectedShapes(state).filter((s) => s.kind.kind === "media");
}

/** A new clip on the current slide (not in master view), selected, with the Playback tab shown. */
export async function insertMedia(store: EditorStore, contentType: string, bytesBase64: string): Promise<void> {
  const { current: slide, masterView } = store.getState().ui;
  if (slide === undefined || masterView !== undefined) return;
  await commitEdit(store);
  const newId = store.nextTempId();
  const done = await runSelecting(store, [newId], { type: "insertMedia", slide, contentType, bytesBase64, newId });
  if (done) setRibbonTab(store, "playback");
}

export type MediaPatch = { readonly [K in keyof MediaClip]?: MediaClip[K] };

export async function setMediaProps(store: EditorStore, patch: MediaPatch): Promise<void> {
  const shapes = selectedMedia(store.getState()).map((s) => s.id);
  if (shapes.length > 0) await run(store, { type: "setMediaProps", shapes, patch });
}

/** A new poster frame for the one selected clip, or none to remove it. */
export async function setMediaPoster(
  store: EditorStore,
  poster: { readonly contentType: string; readonly bytesBase64: string } | null,
): Promise<void> {
  const clips = selectedMedia(store.getState());
  const only = clips.length === 1 ? clips[0] : undefined;
  if (!only || selectedShapes(store.getState()).length !== 1) return;
  await run(store, { type: "setMediaPoster", shape: only.id, ...(poster ?? {}) });
}
