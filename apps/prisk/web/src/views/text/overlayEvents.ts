// The text editing overlay's handling of the browser's events on its element: editing input, the
// keys, the clipboard, composition, selection changes and the focus leaving. Each edit goes to the
// store's session, with a snapshot in the overlay's own history first.
import { keyValue } from "../../chrome/ui/shortcutKeys";
import { PX_PER_PT } from "../../render/text/types";
import { cellNavKey } from "../../store/commands/table";
import type { RunProperties } from "../../model";
import { positionOfOffset } from "../../store/commands/text";
import { moveCellEdit } from "../../store/actions/tables";
import { commitEdit, editText, indent, restoreEdit, sessionBody, stepFont, updateEdit } from "../../store/actions/text";
import type { EditingSession } from "../../store/EditorState";
import type { EditorStore } from "../../store/EditorStore";
import { inputEdit } from "./inputEdit";
import type { OverlayGeometry } from "./overlayGeometry";
import { clipboardListeners, inputRange, listenAll } from "./editableEvents";
import { domSelection, readDomText, setDomSelection } from "./richTextDom";
import type { Snapshot, TypingHistory } from "./TypingHistory";

const snapshotOf = (s: EditingSession): Snapshot => ({ text: s.text, body: s.body, start: s.start, end: s.end });

/** Whether a focused element keeps text editing going (a control inside a "data-keep-edit" container). */
const keepsEditing = (target: EventTarget | null) => target instanceof Element && target.closest("[data-keep-edit]") !== null;

/** The editor's own state beside the session: what a render, a key and an event share. */
export interface OverlayLocal {
  composing: boolean;
  /** The keys of the paragraphs last built into the element; none to build it whole. */
  content: string[] | undefined;
  backward: boolean;
  written: { start: number; end: number } | undefined;
  history: TypingHistory;
  target: string;
  geometry: OverlayGeometry | undefined;
}

/**
 * Listens to the element and the document for the overlay while it shows a session; `refresh`
 * brings the element up to date with the session. Gives the function that stops listening.
 */
export function listenToOverlay(el: HTMLElement, store: EditorStore, state: OverlayLocal, refresh: () => void): () => void {
  const doc = el.ownerDocument;
  const editing = () => store.getState().ui.editing;

  /** The page selection, else the session's range. */
  const range = () => {
    const picked = domSelection(el);
    const s = editing();
    return picked ?? { start: s?.start ?? 0, end: s?.end ?? 0, backward: false };
  };
  const syncSelection = () => {
    const s = editing();
    const picked = domSelection(el);
    if (!s || !picked) return;
    state.backward = picked.backward;
    updateEdit(store, s.text, picked.start, picked.end);
  };
  const apply = (kind: string, start: number, end: number, insert: string) => {
    const s = editing();
    if (!s) return;
    state.history.record(kind, insert, snapshotOf(s));
    editText(store, start, end, insert);
  };
  const restore = (snapshot: Snapshot | undefined) => {
    if (snapshot) restoreEdit(store, snapshot.text, snapshot.body, snapshot.start, snapshot.end);
  };
  const undo = () => {
    const s = editing();
    if (s) restore(state.history.undo(snapshotOf(s)));
  };
  const redo = () => {
    const s = editing();
    if (s) restore(state.history.redo(snapshotOf(s)));
  };

  /** Ends a composition: the text the browser left is read back and laid into the session. */
  const endComposition = () => {
    if (!state.composing) return;
    state.composing = false;
    const text = readDomText(el);
    state.content = undefined;
    const s = editing();
    if (!s) return;
    const picked = domSelection(el);
    if (text === s.text) {
      state.written = undefined;
      refresh();
      return;
    }
    updateEdit(store, text, picked?.start ?? text.length, picked?.end ?? text.length);
  };

  const beforeInput = (event: InputEvent) => {
    const type = event.inputType;
    if (type.includes("Composition")) return;
    if (state.composing) endComposition();
    else if (event.isComposing) return;
    event.preventDefault();
    if (type === "historyUndo") return undo();
    if (type === "historyRedo") return redo();
    const s = editing();
    if (!s) return;
    const { start, end } = inputRange(el, event, range());
    const edit = inputEdit(s.text, start, end, {
      inputType: type,
      data: event.data,
      transfer: event.dataTransfer?.getData("text/plain"),
    });
    if (edit) apply(type, edit.start, edit.end, edit.insert);
  };

  /** The size a run at the caret shows in, with what it inherits (hundredths of a point). */
  const shownSize = (run: RunProperties): number => {
    const s = editing();
    const shown = state.geometry;
    if (!s || !shown) return run.size ?? 1800;
    const paragraph = positionOfOffset(sessionBody(store, s), s.start).paragraph;
    const level = shown.placed.paragraphs[paragraph]?.level ?? 0;
    return Math.round((shown.env.runStyle(run, level).sizePx / PX_PER_PT) * 100);
  };

  const keyDown = (event: KeyboardEvent) => {
    if (state.composing || event.isComposing || event.keyCode === 229) return;
    const mod = event.ctrlKey || event.metaKey;
    if (!mod) event.stopPropagation();
    else syncSelection();
    const s = editing();
    if (!s) return;
    const key = keyValue(event);
    // In a table cell Tab and the arrows at the text's edges move to the neighbouring cell.
    if (s.cell && !mod && !event.altKey) {
      const { start, end } = range();
      const direction = cellNavKey(key, event.shiftKey, s.text, start, end);
      if (direction) {
        event.preventDefault();
        syncSelection();
        void moveCellEdit(store, direction);
        return;
      }
    }
    if (key === "Escape" || (mod && key === "Enter")) {
      event.preventDefault();
      void commitEdit(store);
      return;
    }
    if (key === "Tab" && !mod && !event.altKey) {
      event.preventDefault();
      syncSelection();
      void indent(store, event.shiftKey ? -1 : 1);
      return;
    }
    if (!mod) return;
    const lower = key.toLowerCase();
    if (lower === "a" && !event.altKey && !event.shiftKey) {
      event.preventDefault();
      updateEdit(store, s.text, 0, s.text.length);
      state.backward = false;
      setDomSelection(el, 0, s.text.length);
      state.written = { start: 0, end: s.text.length };
      return;
    }
    const grow = event.shiftKey ? key === ">" || event.code === "Period" : key === "]" || event.code === "BracketRight";
    const shrink = event.shiftKey ? key === "<" || event.code === "Comma" : key === "[" || event.code === "BracketLeft";
    if (grow || shrink) {
      event.preventDefault();
      if (editing()) void stepFont(store, grow ? 1 : -1, shownSize);
      return;
    }
    if (!event.altKey && (lower === "z" || lower === "y")) {
      event.preventDefault();
      if (lower === "y" || event.shiftKey) redo();
      else undo();
    }
  };

  const selectionChange = () => {
    if (state.composing) return;
    syncSelection();
  };
  const compositionStart = () => {
    const s = editing();
    state.composing = true;
    if (s) state.history.record("composition", "", snapshotOf(s));
  };

  const focusOut = (event: FocusEvent) => {
    if (state.composing) endComposition();
    if (keepsEditing(event.relatedTarget)) return;
    // Another window taking the keyboard leaves editing open; it goes on when this one comes back.
    if (!doc.hasFocus()) return;
    void commitEdit(store);
  };

  // The focus arriving anywhere but here or a keeping container, from wherever it was, ends editing.
  const focusIn = (event: FocusEvent) => {
    if (event.target === el || keepsEditing(event.target) || !editing()) return;
    if (state.composing) endComposition();
    void commitEdit(store);
  };

  const stop = listenAll(el, [
    ["beforeinput", beforeInput as EventListener],
    ["keydown", keyDown as EventListener],
    ["compositionstart", compositionStart],
    ["compositionend", endComposition],
    ...clipboardListeners({ range, text: () => editing()?.text ?? "", edit: apply }),
    ["focusout", focusOut as EventListener],
  ]);
  const stopDocument = listenAll(doc, [
    ["selectionchange", selectionChange],
    ["focusin", focusIn as EventListener],
  ]);
  return () => {
    stopDocument();
    stop();
  };
}
