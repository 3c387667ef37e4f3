// What the text editing overlay and the outline editor share on their editable element: the range
// an input event replaces, the clipboard as plain text, drags refused, and binding the listeners.
import { measureDomOffset } from "./richTextDom";

export type Listeners = readonly (readonly [string, EventListener])[];

/** The text an editable element edits, as its clipboard handling reads and changes it. */
export interface PlainTextTarget {
  range(): { start: number; end: number };
  text(): string;
  edit(kind: "paste" | "cut", start: number, end: number, insert: string): void;
}

/** The range an input event replaces: the browser's target range inside `el`, else `fallback`. */
export function inputRange(el: HTMLElement, event: InputEvent, fallback: { start: number; end: number }): { start: number; end: number } {
  const target = event.getTargetRanges?.()[0];
  if (!target || !el.contains(target.startContainer) || !el.contains(target.endContainer)) return fallback;
  return {
    start: measureDomOffset(el, target.startContainer, target.startOffset),
    end: measureDomOffset(el, target.endContainer, target.endOffset),
  };
}

/**
 * Paste, copy and cut as plain text (line breaks kept as paragraphs and vertical tabs as lines),
 * and every drag into or out of the element refused.
 */
export function clipboardListeners(target: PlainTextTarget): Listeners {
  const paste = (event: ClipboardEvent) => {
    event.preventDefault();
    const text = (event.clipboardData?.getData("text/plain") ?? "").replace(/\r\n?/g, "\n");
    const { start, end } = target.range();
    if (text !== "" || start !== end) target.edit("paste", start, end, text);
  };
  const copyOut = (event: ClipboardEvent, cut: boolean) => {
    const { start, end } = target.range();
    if (start === end) return;
    event.preventDefault();
    event.clipboardData?.setData("text/plain", target.text().slice(start, end).replaceAll("\v", "\n"));
    if (cut) target.edit("cut", start, end, "");
  };
  const refuse = (event: DragEvent) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = "none";
  };
  const refuseOver = (event: DragEvent) => {
    if (event.dataTransfer) event.dataTransfer.dropEffect = "none";
  };
  return [
    ["paste", paste as EventListener],
    ["copy", ((event: ClipboardEvent) => copyOut(event, false)) as EventListener],
    ["cut", ((event: ClipboardEvent) => copyOut(event, true)) as EventListener],
    ["dragstart", refuse as EventListener],
    ["dragenter", refuseOver as EventListener],
    ["dragover", refuseOver as EventListener],
    ["drop", refuse as EventListener],
  ];
}

/** Adds the listeners to `el`; gives the function that removes them. */
export function listenAll(el: EventTarget, listeners: Listeners): () => void {
  for (const [type, listener] of listeners) el.addEventListener(type, listener);
  return () => {
    for (const [type, listener] of listeners) el.removeEventListener(type, listener);
  };
}
