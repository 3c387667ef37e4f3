// A field run (slide number, date) laid into a text body at a caret.
import type { TextBody, TextField, TextRun } from "../../model";
import { paragraphStart, positionOfOffset, typingRun } from "./text";

/**
 * The body with a run of the field at the caret, styled as the text there: a plain run is split
 * around it, a caret inside another field's run puts it after the paragraph's runs, an empty body
 * gets one paragraph. Gives the caret right after the field's text.
 */
export function withFieldRun(body: TextBody, caret: number, text: string, field: TextField): { body: TextBody; caret: number } {
  if (body.paragraphs.length === 0) return { body: { ...body, paragraphs: [{ runs: [{ text, field }] }] }, caret: text.length };
  const position = positionOfOffset(body, caret);
  const props = typingRun(body, position).props;
  const run: TextRun = { text, field, ...(props ? { props } : {}) };
  const paragraph = body.paragraphs[position.paragraph] ?? { runs: [] };
  const runs: TextRun[] = [];
  let start = 0;
  let at: number | undefined;
  for (const r of paragraph.runs) {
    const end = start + r.text.length;
    if (at === undefined && position.offset === start) {
      runs.push(run);
      at = start;
    }
    if (at === undefined && start < position.offset && position.offset < end && !r.field) {
      const cut = position.offset - start;
      runs.push({ ...r, text: r.text.slice(0, cut) }, run, { ...r, text: r.text.slice(cut) });
      at = position.offset;
    } else runs.push(r);
    start = end;
  }
  if (at === undefined) {
    runs.push(run);
    at = start;
  }
  const paragraphs = body.paragraphs.map((p, i) => (i === position.paragraph ? { ...p, runs } : p));
  const made = { ...body, paragraphs };
  return { body: made, caret: paragraphStart(made, position.paragraph) + at + text.length };
}
