// The slide editor's editing keys as editing actions for the store's `shortcut`.
import type { ZOp } from "../model";

export type EditorKeyAction =
  | { readonly kind: "zOrder"; readonly op: ZOp }
  | { readonly kind: "nudge"; readonly dx: number; readonly dy: number; readonly fine: boolean; readonly shift: boolean }
  | {
      readonly kind:
        | "undo"
        | "redo"
        | "duplicate"
        | "copy"
        | "cut"
        | "paste"
        | "group"
        | "ungroup"
        | "selectAll"
        | "open"
        | "save"
        | "delete"
        | "deselect"
        | "editText";
    };

export interface KeyPress {
  readonly key: string;
  readonly code?: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
}

const arrows: Readonly<Record<string, readonly [number, number]>> = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

const withMod: Readonly<Record<string, EditorKeyAction["kind"]>> = {
  y: "redo",
  d: "duplicate",
  a: "selectAll",
  o: "open",
  s: "save",
};

/** The editing action of a key press, or undefined when the key is not an editing key. */
export function editorKeyAction(event: KeyPress): EditorKeyAction | undefined {
  if (event.altKey) return undefined;
  const key = [...event.key].length === 1 ? event.key.toLowerCase() : event.key;
  const shift = event.shiftKey;
  const arrow = arrows[key];
  if (event.ctrlKey || event.metaKey) {
    if (key === "]" || key === "}" || event.code === "BracketRight") return { kind: "zOrder", op: shift ? "bringToFront" : "bringForward" };
    if (key === "[" || key === "{" || event.code === "BracketLeft") return { kind: "zOrder", op: shift ? "sendToBack" : "sendBackward" };
    if (arrow) return shift ? undefined : { kind: "nudge", dx: arrow[0], dy: arrow[1], fine: true, shift: false };
    if (key === "z") return { kind: shift ? "redo" : "undo" };
    if (key === "g") return { kind: shift ? "ungroup" : "group" };
    if (key === "c" || key === "x" || key === "v") {
      if (shift) return undefined;
      return { kind: key === "c" ? "copy" : key === "x" ? "cut" : "paste" };
    }
    const kind = withMod[key];
    return kind ? ({ kind } as EditorKeyAction) : undefined;
  }
  if (key === "Delete" || key === "Backspace") return { kind: "delete" };
  if (arrow) {
    const step = shift ? 10 : 1;
    return { kind: "nudge", dx: arrow[0] * step, dy: arrow[1] * step, fine: false, shift };
  }
  if (key === "Escape") return { kind: "deselect" };
  if (key === "Enter" || key === "F2") return { kind: "editText" };
  return undefined;
}
