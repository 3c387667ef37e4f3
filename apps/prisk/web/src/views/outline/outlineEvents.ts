// The outline editor's handling of the browser's events on its element: editing input, the keys,
// the clipboard, composition and the focus. Keys without Ctrl or Meta stay inside the editor; the
// browser's own undo never runs here.
import { keyValue } from "../../chrome/ui/shortcutKeys";
import { clipboardListeners, inputRange, listenAll } from "../text/editableEvents";
import { inputEdit } from "../text/inputEdit";
import type { OutlineEditor } from "./OutlineEditor";

const collapseKeys = new Set(["-", "_", "Minus", "NumpadSubtract"]);
const expandKeys = new Set(["+", "=", "Equal", "NumpadAdd"]);
const collapseAllKeys = new Set(["1", "!", "Digit1"]);
const expandAllKeys = new Set(["9", "(", "Digit9"]);
const flags = { b: "bold", i: "italic", u: "underline" } as const;

const hits = (keys: ReadonlySet<string>, event: KeyboardEvent) => keys.has(event.key) || keys.has(event.code);

/** Listens to the element for the editor; gives the function that stops listening. */
export function listenToOutline(el: HTMLElement, editor: OutlineEditor): () => void {
  const beforeInput = (event: InputEvent) => {
    const type = event.inputType;
    if (type.includes("Composition")) return;
    if (editor.composing) editor.endComposition();
    else if (event.isComposing) return;
    event.preventDefault();
    if (type === "historyUndo" || type === "historyRedo") return;
    const { start, end } = inputRange(el, event, editor.range());
    const edit = inputEdit(editor.text(), start, end, {
      inputType: type,
      data: event.data,
      transfer: event.dataTransfer?.getData("text/plain"),
    });
    if (edit) editor.edit(edit.start, edit.end, edit.insert);
  };

  const keyDown = (event: KeyboardEvent) => {
    if (editor.composing || event.isComposing || event.keyCode === 229) return;
    const mod = event.ctrlKey || event.metaKey;
    if (!mod) event.stopPropagation();
    const act = (run: () => void) => {
      event.preventDefault();
      run();
    };
    if (keyValue(event) === "Tab" && !mod && !event.altKey) return act(() => editor.shift(event.shiftKey ? -1 : 1));
    if (!mod && event.altKey && event.shiftKey) {
      if (event.key === "ArrowRight") return act(() => editor.shift(1));
      if (event.key === "ArrowLeft") return act(() => editor.shift(-1));
      if (event.key === "ArrowUp") return act(() => editor.move(-1));
      if (event.key === "ArrowDown") return act(() => editor.move(1));
      if (hits(collapseKeys, event)) return act(() => void editor.setCollapsed(true));
      if (hits(expandKeys, event)) return act(() => void editor.setCollapsed(false));
      if (hits(collapseAllKeys, event)) return act(() => void editor.setCollapsed(true, true));
      if (hits(expandAllKeys, event)) return act(() => void editor.setCollapsed(false, true));
      return;
    }
    if (!mod || event.altKey || event.shiftKey) return;
    const lower = event.key.toLowerCase();
    if (lower === "b" || lower === "i" || lower === "u") return act(() => editor.toggle(flags[lower]));
    // Undo here drops the edits not yet committed; the page's own undo does not act in the outline.
    if (lower === "z") return act(() => editor.discard());
  };

  const compositionStart = () => {
    editor.composing = true;
  };
  const compositionEnd = () => editor.endComposition();
  const focus = () => editor.focused();
  const blur = () => {
    if (editor.composing) editor.endComposition();
    editor.blurred();
  };

  return listenAll(el, [
    ["beforeinput", beforeInput as EventListener],
    ["keydown", keyDown as EventListener],
    ["compositionstart", compositionStart],
    ["compositionend", compositionEnd],
    ...clipboardListeners({
      range: () => editor.range(),
      text: () => editor.text(),
      edit: (_, start, end, insert) => editor.edit(start, end, insert),
    }),
    ["focus", focus],
    ["blur", blur],
  ]);
}
