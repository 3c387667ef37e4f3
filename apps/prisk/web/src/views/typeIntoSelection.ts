// A character typed while one text box is selected, and no text is being edited, starts editing
// that box with the character typed at the end of its text: no typed key is dropped without effect.
import { useEffect } from "react";
import { isInField } from "../chrome/shortcuts/ShortcutMap";
import { editText, startEdit } from "../store/actions/text";
import type { EditorStore } from "../store/EditorStore";

/** A space pressed on a focused control presses it. */
const pressesControl = (event: KeyboardEvent) =>
  event.key === " " && event.target instanceof Element && event.target.closest("button, a[href], [role], [tabindex]") !== null;

/** Whether the key was typed into the selected box; the caller then marks it handled. */
export function typeIntoSelection(store: EditorStore, event: KeyboardEvent): boolean {
  if (event.defaultPrevented || event.isComposing || event.keyCode === 229) return false;
  if (event.ctrlKey || event.metaKey || event.altKey || [...event.key].length !== 1) return false;
  if (isInField(event) || pressesControl(event)) return false;
  const { ui, doc } = store.getState();
  const editorView = ui.view === "normal" || ui.view === "outline";
  const busy = ui.editing !== undefined || ui.dialog !== undefined || ui.drawMode !== undefined || ui.crop !== undefined;
  const only = ui.selection.length === 1 ? ui.selection[0] : undefined;
  if (!doc.pres || !editorView || busy || only === undefined) return false;
  startEdit(store, only);
  const session = store.getState().ui.editing;
  if (!session) return false;
  editText(store, session.start, session.end, event.key);
  return true;
}

/** While enabled, characters typed on the editor go into its single selected box. */
export function useTypeIntoSelection(store: EditorStore, enabled: boolean): void {
  useEffect(() => {
    if (!enabled) return;
    const keyDown = (event: KeyboardEvent) => {
      if (typeIntoSelection(store, event)) event.preventDefault();
    };
    window.addEventListener("keydown", keyDown);
    return () => window.removeEventListener("keydown", keyDown);
  }, [store, enabled]);
}
