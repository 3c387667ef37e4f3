// The outline editor's handling of the browser's events on its element: editing input, the keys,
// the clipboard, composition and the focus. Keys without Ctrl or Meta stay inside the editor; the
// browser's own undo never runs here.
import { inputEdit } from "../text/inputEdit";
import { measureDomOffset } from "../text/richTextDom";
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
    let { start, end } = editor.range();
    const target = event.getTargetRanges?.()[0];
    if (target && el.contains(target.startContainer) && el.contains(target.endContainer)) {
      start = measureDomOffset(el, target.startContainer, target.startOffset);
      end = measureDomOffset(el, target.endContainer, target.endOffset);
    }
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
    if (event.key === "Tab" && !mod && !event.altKey) return act(() => editor.shift(event.shiftKey ? -1 : 1));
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

  const paste = (event: ClipboardEvent) => {
    event.preventDefault();
    const text = (event.clipboardData?.getData("text/plain") ?? "").replace(/\r\n?/g, "\n");
    const { start, end } = editor.range();
    if (text !== "" || start !== end) editor.edit(start, end, text);
  };
  const copyOut = (event: ClipboardEvent, cut: boolean) => {
    const { start, end } = editor.range();
    if (start === end) return;
    event.preventDefault();
    event.clipboardData?.setData("text/plain", editor.text().slice(start, end).replaceAll("\v", "\n"));
    if (cut) editor.edit(start, end, "");
  };
  const copy = (event: ClipboardEvent) => copyOut(event, false);
  const cut = (event: ClipboardEvent) => copyOut(event, true);
  const refuse = (event: DragEvent) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = "none";
  };
  const refuseOver = (event: DragEvent) => {
    if (event.dataTransfer) event.dataTransfer.dropEffect = "none";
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

  const listeners: [string, EventListener][] = [
    ["beforeinput", beforeInput as EventListener],
    ["keydown", keyDown as EventListener],
    ["compositionstart", compositionStart],
    ["compositionend", compositionEnd],
    ["paste", paste as EventListener],
    ["copy", copy as EventListener],
    ["cut", cut as EventListener],
    ["dragstart", refuse as EventListener],
    ["dragenter", refuseOver as EventListener],
    ["dragover", refuseOver as EventListener],
    ["drop", refuse as EventListener],
    ["focus", focus],
    ["blur", blur],
  ];
  for (const [type, listener] of listeners) el.addEventListener(type, listener);
  return () => {
    for (const [type, listener] of listeners) el.removeEventListener(type, listener);
  };
}
