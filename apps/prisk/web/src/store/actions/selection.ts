// Selecting shapes and slides.
import type { NodeId } from "../../model";
import type { EditorStore } from "../EditorStore";
import { currentSlide, foundShape } from "../queries";
import { paintAnimations } from "./animations";
import { commitEdit } from "./text";

export type SelectMode = "replace" | "add" | "toggle";
export type SlideClickMode = "replace" | "toggle" | "range";

export function select(store: EditorStore, ids: readonly NodeId[], mode: SelectMode = "replace"): void {
  const state = store.getState();
  const old = state.ui.selection;
  let selection: NodeId[];
  if (mode === "add") selection = [...old, ...ids.filter((id) => !old.includes(id))];
  else if (mode === "toggle") selection = [...old.filter((id) => !ids.includes(id)), ...ids.filter((id) => !old.includes(id))];
  else selection = [...ids];
  const { editing, animSelection, cellSel, editPoints, handleFocus } = state.ui;
  if (editing && !selection.includes(editing.shape) && !selection.includes(foundShape(state, editing.shape)?.top.id ?? NaN)) {
    void commitEdit(store);
  }
  const painter = state.ui.animPainter;
  const painting = painter && mode === "replace" && ids.length > 0 && !ids.includes(painter.source);
  if (painting) void paintAnimations(store, painter.source, ids);
  const single = selection.length === 1 ? selection[0] : undefined;
  const animShape = animSelection === undefined ? undefined : currentSlide(state)?.animations?.find((a) => a.id === animSelection)?.shape;
  const animTop = animShape === undefined ? undefined : foundShape(state, animShape)?.top.id;
  store.set({
    ui: {
      selection,
      animSelection: animTop !== undefined && selection.includes(animTop) ? animSelection : undefined,
      cellSel: cellSel && single === cellSel.shape ? cellSel : undefined,
      editPoints: editPoints !== undefined && single === editPoints ? editPoints : undefined,
      handleFocus: old.length === 1 && single !== undefined && old[0] === single ? handleFocus : undefined,
      ...(painting && !painter.sticky ? { animPainter: undefined } : {}),
    },
  });
}

/** Switches the touch multi-select mode, or sets it to `on`. */
export function toggleMultiSelect(store: EditorStore, on?: boolean): void {
  store.set({ ui: { multiSelect: on ?? !store.getState().ui.multiSelect } });
}

export function selectSlide(store: EditorStore, id: NodeId, slideSel: readonly NodeId[] = [id]): void {
  void commitEdit(store);
  store.set({ ui: { current: id, selection: [], editing: undefined, animSelection: undefined, preview: undefined, slideSel } });
}

export function clickSlide(store: EditorStore, id: NodeId, mode: SlideClickMode = "replace"): void {
  const { doc, ui } = store.getState();
  const slides = doc.pres?.slides ?? [];
  const { current, slideSel } = ui;
  if (mode === "toggle") {
    let next = slideSel.includes(id) ? slideSel.filter((s) => s !== id) : [...slideSel, id];
    if (next.length === 0) next = [id];
    const newCurrent = next.includes(id) ? id : (next[next.length - 1] ?? id);
    selectSlide(store, newCurrent, next);
    return;
  }
  if (mode === "range" && current !== undefined) {
    const a = slides.findIndex((s) => s.id === current);
    const b = slides.findIndex((s) => s.id === id);
    if (a >= 0 && b >= 0) {
      store.set({ ui: { slideSel: slides.slice(Math.min(a, b), Math.max(a, b) + 1).map((s) => s.id) } });
      return;
    }
  }
  selectSlide(store, id);
}
