// Hyperlinks on text: the word at the caret, the link commands of a selection, the link under the caret.
import type { Hyperlink, NodeId, PriskCommand, TextBody } from "../../model";
import { toCodePoints } from "./offsets";
import { positionOfOffset } from "./text";

const wordChar = /[\p{L}\p{N}_\-.@:/]/u;

/** The run of letters, digits and _ - . @ : / around the caret, or none. */
export function wordAt(text: string, caret: number): { from: number; to: number } | undefined {
  let from = Math.max(0, Math.min(text.length, caret));
  let to = from;
  while (from > 0 && wordChar.test(text.charAt(from - 1))) from--;
  while (to < text.length && wordChar.test(text.charAt(to))) to++;
  return from < to ? { from, to } : undefined;
}

/** The flat text's paragraphs with the offset where each starts. */
function lines(text: string): { text: string; start: number }[] {
  let start = 0;
  return text.split("\n").map((line) => {
    const at = start;
    start += line.length + 1;
    return { text: line, start: at };
  });
}

/** "setHyperlink" for the word at a caret, or for each paragraph's piece of a range (code points). */
export function hyperlinkCommands(shape: NodeId, text: string, start: number, end: number, link: Hyperlink | null): PriskCommand[] {
  const paras = lines(text);
  const a = Math.max(0, Math.min(start, end));
  const b = Math.min(text.length, Math.max(start, end));
  const out: PriskCommand[] = [];
  paras.forEach((para, paragraph) => {
    const lineEnd = para.start + para.text.length;
    if (a === b) {
      if (a < para.start || a > lineEnd) return;
      const word = wordAt(para.text, a - para.start);
      if (word)
        out.push({
          type: "setHyperlink",
          shape,
          paragraph,
          from: toCodePoints(para.text, word.from),
          to: toCodePoints(para.text, word.to),
          link,
        });
      return;
    }
    const from = Math.max(a, para.start) - para.start;
    const to = Math.min(b, lineEnd) - para.start;
    if (from < to)
      out.push({ type: "setHyperlink", shape, paragraph, from: toCodePoints(para.text, from), to: toCodePoints(para.text, to), link });
  });
  // A caret on a paragraph boundary sits in both lines: only the first word counts.
  return a === b ? out.slice(0, 1) : out;
}

/** The hyperlink of the run holding the flat offset (at a boundary the earlier run). */
export function linkAt(body: TextBody, offset: number): Hyperlink | undefined {
  const at = positionOfOffset(body, offset);
  let start = 0;
  for (const run of body.paragraphs[at.paragraph]?.runs ?? []) {
    const end = start + run.text.length;
    if (at.offset <= end && (at.offset > start || start === 0)) return run.hyperlink;
    start = end;
  }
  return undefined;
}
