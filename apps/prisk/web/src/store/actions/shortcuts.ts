// The editing shortcuts the core runs.
import type { EditorStore } from "../EditorStore";
import { currentSlide } from "../queries";
import { canPaste, copy, cut, duplicateSelection, paste } from "./clipboard";
import { redo, undo } from "./history";
import { select } from "./selection";
import { deleteSelection } from "./shapes";

/**
 * An editing shortcut. The core runs delete, duplicate, undo, redo, copy, cut, paste, selectAll and
 * deselect; the kinds that need the shape actions (nudge, group, ungroup, zOrder, editText) answer
 * false until those exist.
 */
export interface ShortcutAction {
  readonly kind: string;
  readonly [key: string]: unknown;
}

/** Runs one editing shortcut; gives whether it was handled. */
export async function shortcut(store: EditorStore, action: ShortcutAction): Promise<boolean> {
  switch (action.kind) {
    case "delete":
      await deleteSelection(store);
      return true;
    case "duplicate":
      await duplicateSelection(store);
      return true;
    case "undo":
      await undo(store);
      return true;
    case "redo":
      await redo(store);
      return true;
    case "copy":
      return copy(store);
    case "cut":
      return cut(store);
    case "paste":
      if (!canPaste(store) || store.getState().ui.editing) return false;
      await paste(store);
      return true;
    case "selectAll":
      select(
        store,
        (currentSlide(store.getState())?.shapes ?? []).map((s) => s.id),
      );
      return true;
    case "deselect":
      deselect(store);
      return true;
    default:
      return false;
  }
}

/** Leaves the first armed mode, in order; with none armed, clears the selection. */
function deselect(store: EditorStore): void {
  const s = store.getState().ui;
  if (s.pathDraw) store.set({ ui: { pathDraw: false } });
  else if (s.animPainter) store.set({ ui: { animPainter: undefined } });
  else if (s.drawMode !== undefined) store.set({ ui: { drawMode: undefined } });
  else if (s.handleFocus !== undefined) store.set({ ui: { handleFocus: undefined } });
  else if (s.editPoints !== undefined) store.set({ ui: { editPoints: undefined } });
  else select(store, []);
}
