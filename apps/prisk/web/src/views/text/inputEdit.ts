// What a browser editing event ("beforeinput") does to the edited text: the range it replaces and
// the text it puts there. Composition input is the browser's own and never comes here.
import { stepCaret } from "../../store/commands/text";

export interface InputFacts {
  readonly inputType: string;
  /** The event's data. */
  readonly data: string | null;
  /** The plain text of the event's transfer, when it has one. */
  readonly transfer?: string | undefined;
}

export interface TextEdit {
  readonly start: number;
  readonly end: number;
  readonly insert: string;
}

const pasted = new Set(["insertFromPaste", "insertFromDrop", "insertFromYank"]);

/** The text an input type inserts, or none for a type that does nothing. */
export function insertedText({ inputType, data, transfer }: InputFacts): string | undefined {
  if (inputType === "insertText" || inputType === "insertReplacementText") return data ?? transfer ?? "";
  if (inputType === "insertParagraph") return "\n";
  if (inputType === "insertLineBreak") return "\v";
  if (pasted.has(inputType)) return transfer ?? data ?? "";
  if (inputType.startsWith("delete")) return "";
  return undefined;
}

/**
 * The edit an input event makes on the text over a range (either order): a delete widens a
 * collapsed range by one code point backwards or forwards first. None when nothing changes.
 */
export function inputEdit(text: string, from: number, to: number, facts: InputFacts): TextEdit | undefined {
  const insert = insertedText(facts);
  if (insert === undefined) return undefined;
  let start = Math.min(from, to);
  let end = Math.max(from, to);
  if (facts.inputType.startsWith("delete") && start === end) {
    if (facts.inputType.includes("Backward")) start = stepCaret(text, start, -1);
    else end = stepCaret(text, end, 1);
  }
  if (start === end && insert === "") return undefined;
  return { start, end, insert };
}
