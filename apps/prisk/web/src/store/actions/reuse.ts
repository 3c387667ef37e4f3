// Slides of another presentation: peeked into the reuse pane, then inserted after the current slide
// with the layouts, designs and media they need.
import type { NodeId } from "../../model";
import type { EditorStore } from "../EditorStore";
import { slideSubset } from "../commands/media";
import { pushError } from "./errors";
import { createSlides } from "./slides";
import { commitEdit } from "./text";
import { selectSlide } from "./selection";

export async function peekReuse(store: EditorStore, file: { readonly name: string; readonly bytesBase64: string }): Promise<void> {
  try {
    const peeked = await store.enqueue(() => store.api.peekPresentation(file.bytesBase64));
    store.set({ ui: { reuse: { name: file.name, pres: peeked.presentation, warnings: peeked.warnings ?? [] }, reusePane: true } });
  } catch (error) {
    pushError(store, error);
  }
}

/** Inserts the peeked slides after the current one; the last inserted becomes current. */
export async function reuseSlides(store: EditorStore, ids: readonly NodeId[], keepSourceFormatting: boolean): Promise<NodeId[]> {
  if (store.getState().ui.masterView) return [];
  await commitEdit(store);
  const { ui } = store.getState();
  const peeked = ui.reuse?.pres;
  if (!peeked || ids.length === 0) return [];
  const { slides, layouts, designs, media } = slideSubset(peeked, ids, keepSourceFormatting);
  if (slides.length === 0) return [];
  const after = ui.current;
  const added = await createSlides(store, {
    type: "insertSlides",
    ...(after !== undefined ? { after } : {}),
    slides,
    layouts,
    ...(designs.length > 0 ? { designs } : {}),
    media,
    keepSourceFormatting,
  });
  const last = added[added.length - 1];
  if (last !== undefined) selectSlide(store, last);
  return added;
}
