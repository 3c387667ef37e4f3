// The editing shortcuts the core runs.
import type { ZOp } from "../../model";
import type { EditorStore } from "../EditorStore";
import { currentSlide } from "../queries";
import { canPaste, copy, cut, duplicateSelection, paste } from "./clipboard";
import { redo, undo } from "./history";
import { select } from "./selection";
import { group, nudge, ungroup, zOrder } from "./arrange";
import { deleteSelection } from "./shapes";
import { startEdit } from "./text";

/**
 * An editing shortcut: delete, duplicate, undo, redo, copy, cut, paste, selectAll, deselect, nudge
 * {dx, dy, shift, fine}, group, ungroup, zOrder {op} and editText.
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
    case "nudge": {
      const { dx, dy, shift, fine } = action as { dx?: number; dy?: number; shift?: boolean; fine?: boolean };
      if (store.getState().ui.selection.length === 0 || store.getState().ui.editing) return false;
      await nudge(store, dx ?? 0, dy ?? 0, { shift: shift === true, fine: fine === true });
      return true;
    }
    case "group":
      await group(store);
      return true;
    case "ungroup":
      await ungroup(store);
      return true;
    case "zOrder":
      await zOrder(store, action["op"] as ZOp);
      return true;
    case "editText": {
      const { selection, editing } = store.getState().ui;
      const only = selection.length === 1 ? selection[0] : undefined;
      if (editing || only === undefined) return false;
      startEdit(store, only);
      return store.getState().ui.editing !== undefined;
    }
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
