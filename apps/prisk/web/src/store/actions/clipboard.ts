// The page clipboard: shapes or slides copied inside the page, and duplicates of the selection.
import type { NodeId, Shape } from "../../model";
import { duplicateShapes, pasteOffset } from "../duplicateShapes";
import type { EditorStore } from "../EditorStore";
import { selectedShapes } from "../queries";
import { run, runSelecting } from "./editing";
import { selectSlide } from "./selection";
import { deleteSelection } from "./shapes";
import { commitEdit } from "./text";

type Clip =
  | { readonly kind: "shapes"; readonly shapes: readonly Shape[]; readonly slide: NodeId; readonly pastes: number }
  | { readonly kind: "slides"; readonly ids: readonly NodeId[] };

/** The clipboard's contents, per store. */
const clips = new WeakMap<EditorStore, Clip>();

/** Whether the clipboard holds anything to paste. */
export function canPaste(store: EditorStore): boolean {
  return clips.has(store);
}

export function copy(store: EditorStore): boolean {
  const state = store.getState();
  const shapes = selectedShapes(state);
  const slide = state.ui.current;
  if (state.ui.editing || shapes.length === 0 || slide === undefined) return false;
  clips.set(store, { kind: "shapes", shapes: structuredClone(shapes), slide, pastes: 0 });
  store.set({ ui: { clipboard: "shapes" } });
  return true;
}

export async function cut(store: EditorStore): Promise<boolean> {
  if (!copy(store)) return false;
  await deleteSelection(store);
  return true;
}

export function copySlides(store: EditorStore, ids: readonly NodeId[]): void {
  if (ids.length === 0) return;
  clips.set(store, { kind: "slides", ids: [...ids] });
  store.set({ ui: { clipboard: "slides" } });
}

export async function paste(store: EditorStore): Promise<void> {
  const clip = clips.get(store);
  if (clip?.kind === "slides") return pasteSlides(store, clip.ids);
  if (clip?.kind !== "shapes" || clip.shapes.length === 0 || store.getState().ui.current === undefined) return;
  await commitEdit(store);
  const slide = store.getState().ui.current;
  if (slide === undefined) return;
  let offset = 0;
  if (slide === clip.slide) {
    const pastes = clip.pastes + 1;
    clips.set(store, { ...clip, pastes });
    offset = pasteOffset * pastes;
  }
  await addCopies(store, slide, clip.shapes, offset);
}

export async function duplicateSelection(store: EditorStore): Promise<void> {
  const state = store.getState();
  const slide = state.ui.current;
  const shapes = selectedShapes(state);
  if (slide !== undefined && shapes.length > 0) await addCopies(store, slide, shapes, pasteOffset);
}

async function addCopies(store: EditorStore, slide: NodeId, shapes: readonly Shape[], offset: number): Promise<void> {
  const { command, ids } = duplicateShapes(slide, shapes, store.nextTempId, offset);
  await runSelecting(store, ids, command);
}

export async function pasteSlides(store: EditorStore, ids: readonly NodeId[]): Promise<void> {
  for (const id of ids) {
    const before = store.getState().doc.pres?.slides ?? [];
    if (!before.some((s) => s.id === id)) continue;
    const previous = store.getState().ui.current;
    const done = await run(store, { type: "duplicateSlide", id });
    if (!done) return;
    const known = new Set(before.map((s) => s.id));
    const slides = store.getState().doc.pres?.slides ?? [];
    const copied = slides.find((s) => !known.has(s.id))?.id;
    if (copied === undefined) return;
    selectSlide(store, copied);
    const others = slides.filter((s) => s.id !== copied);
    const toIndex = others.findIndex((s) => s.id === previous) + 1;
    if (slides.findIndex((s) => s.id === copied) !== toIndex) await run(store, { type: "moveSlide", id: copied, toIndex });
  }
}
