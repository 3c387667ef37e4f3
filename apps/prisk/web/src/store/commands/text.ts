// Text editing primitives on text bodies. A body's editable text is its paragraphs joined by "\n",
// a line break inside a paragraph written "\v"; flat offsets count UTF-16 units of that text, each
// paragraph separator one.
import type { BodyProps, RunProperties, TextBody, TextParagraph, TextRun } from "../../model";
import { editableText } from "../findShape";
import { isPairAt } from "./offsets";

export { editableText };

export type RunFlag = "bold" | "italic" | "underline" | "strike";

/** A position inside a body: the paragraph and the UTF-16 offset in its editable text. */
export interface TextPosition {
  readonly paragraph: number;
  readonly offset: number;
}

/** The default body of a new shape: "middle"-anchored, or "top" for text boxes. */
export function defaultBody(anchor: "top" | "middle" = "middle"): TextBody {
  return {
    props: { anchor, wrap: true, insets: { left: 91440, top: 45720, right: 91440, bottom: 45720 }, autofit: "none" },
    paragraphs: [{ runs: [] }],
  };
}

/** A paragraph's editable text. */
export function paragraphText(paragraph: TextParagraph): string {
  return paragraph.runs.map((r) => r.text.replaceAll("\n", "\v")).join("");
}

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

/** Drops empty runs without a field and joins neighbours of equal style and link (neither a field). */
export function mergeRuns(runs: readonly TextRun[]): TextRun[] {
  const out: TextRun[] = [];
  for (const run of runs) {
    if (run.text === "" && !run.field) continue;
    const last = out[out.length - 1];
    if (last && !last.field && !run.field && same(last.props, run.props) && same(last.hyperlink, run.hyperlink)) {
      out[out.length - 1] = { ...last, text: last.text + run.text };
    } else out.push(run);
  }
  return out;
}

/** The paragraph and offset of a flat offset: past the end gives the end, a negative one 0. */
export function positionOfOffset(body: TextBody, offset: number): TextPosition {
  let left = Math.max(0, offset);
  const last = body.paragraphs.length - 1;
  for (let p = 0; p <= last; p++) {
    const length = paragraphText(body.paragraphs[p] as TextParagraph).length;
    if (left <= length) return { paragraph: p, offset: left };
    if (p === last) return { paragraph: p, offset: length };
    left -= length + 1;
  }
  return { paragraph: 0, offset: 0 };
}

/** The flat offset where a paragraph starts. */
export function paragraphStart(body: TextBody, paragraph: number): number {
  let at = 0;
  for (let p = 0; p < paragraph && p < body.paragraphs.length; p++) at += paragraphText(body.paragraphs[p] as TextParagraph).length + 1;
  return at;
}

/** The style new text takes at a position: the run holding it (at a boundary the earlier one). */
export function typingRun(body: TextBody, position: TextPosition): TextRun {
  const style = (run: TextRun | undefined, inside: boolean): TextRun => ({
    text: "",
    ...(run?.props ? { props: run.props } : {}),
    ...(inside && run?.hyperlink ? { hyperlink: run.hyperlink } : {}),
  });
  const runs = body.paragraphs[position.paragraph]?.runs ?? [];
  if (runs.length > 0) {
    let start = 0;
    for (const run of runs) {
      const end = start + run.text.length;
      if (position.offset <= end || run === runs[runs.length - 1]) return style(run, start < position.offset && position.offset < end);
      start = end;
    }
  }
  for (let p = position.paragraph - 1; p >= 0; p--) {
    const before = body.paragraphs[p]?.runs ?? [];
    if (before.length > 0) return style(before[before.length - 1], false);
  }
  for (let p = position.paragraph + 1; p < body.paragraphs.length; p++) {
    const after = body.paragraphs[p]?.runs ?? [];
    if (after.length > 0) return style(after[0], false);
  }
  return { text: "" };
}

/** A run's text with its style and link, without a field. */
function plainRun(run: TextRun, text: string, props: RunProperties | undefined): TextRun {
  return { text, ...(props ? { props } : {}), ...(run.hyperlink ? { hyperlink: run.hyperlink } : {}) };
}

/** The part of the runs between two UTF-16 offsets; a run cut at either end loses its field. */
export function sliceRuns(runs: readonly TextRun[], from: number, to: number): TextRun[] {
  const out: TextRun[] = [];
  let start = 0;
  for (const run of runs) {
    const end = start + run.text.length;
    const a = Math.max(from, start);
    const b = Math.min(to, end);
    if (a < b || (run.text === "" && from <= start && start <= to && run.field)) {
      if (a === start && b === end) out.push(run);
      else out.push(plainRun(run, run.text.slice(a - start, b - start), run.props));
    }
    start = end;
  }
  return out;
}

/** Replaces the flat range (either order) with the text, split into paragraphs at line ends. */
export function replaceText(body: TextBody, start: number, end: number, text: string): TextBody {
  const a = positionOfOffset(body, Math.min(start, end));
  const b = positionOfOffset(body, Math.max(start, end));
  const first = body.paragraphs[a.paragraph] ?? { runs: [] };
  const lastPara = body.paragraphs[b.paragraph] ?? { runs: [] };
  const typing = typingRun(body, a);
  const head = sliceRuns(first.runs, 0, a.offset);
  const tail = sliceRuns(lastPara.runs, b.offset, Infinity);
  const lines = text.replace(/\r\n?/g, "\n").split("\n");
  const made = lines.map((line, i): TextParagraph => {
    const inserted: TextRun[] = line === "" ? [] : [{ ...typing, text: line.replaceAll("\v", "\n") }];
    let runs = mergeRuns([...(i === 0 ? head : []), ...inserted, ...(i === lines.length - 1 ? tail : [])]);
    if (runs.length === 0) runs = [{ text: "", ...(typing.props ? { props: typing.props } : {}) }];
    return { ...(first.props ? { props: first.props } : {}), runs };
  });
  return { ...body, paragraphs: [...body.paragraphs.slice(0, a.paragraph), ...made, ...body.paragraphs.slice(b.paragraph + 1)] };
}

/** The body as it is stored: paragraphs without text or fields get no runs, "\v" becomes "\n". */
export function normalizeEditedBody(body: TextBody): TextBody {
  return {
    ...body,
    paragraphs: body.paragraphs.map((p) => ({
      ...p,
      runs: p.runs.every((r) => r.text === "" && !r.field)
        ? []
        : p.runs.map((r) => (r.text.includes("\v") ? { ...r, text: r.text.replaceAll("\v", "\n") } : r)),
    })),
  };
}

/**
 * The edited text laid over a body that changed under it (an answer that came while it was being
 * typed): none when the body holds that text already, else the body with what differs typed in at
 * the caret.
 */
export function typedOver(body: TextBody, text: string, caret: number): TextBody | undefined {
  const stored = editableText(body);
  if (stored === text) return undefined;
  const change = textDiff(stored, text, caret);
  return replaceText(body, change.from, change.to, change.insert);
}

/**
 * The change from the old text to the new one with the caret after it: the common prefix, kept
 * short of the caret so that a repeated letter is placed where the caret is, and the common
 * suffix of what remains.
 */
export function textDiff(old: string, text: string, caret: number): { from: number; to: number; insert: string } {
  const growth = text.length - old.length;
  const limit = Math.max(0, Math.min(old.length, text.length, caret - Math.max(0, growth)));
  let prefix = 0;
  while (prefix < limit && old.charCodeAt(prefix) === text.charCodeAt(prefix)) prefix++;
  let suffix = 0;
  const room = Math.min(old.length, text.length) - prefix;
  while (suffix < room && old.charCodeAt(old.length - 1 - suffix) === text.charCodeAt(text.length - 1 - suffix)) suffix++;
  return { from: prefix, to: old.length - suffix, insert: text.slice(prefix, text.length - suffix) };
}

/** The caret one step back (-1) or forward (1), never inside a surrogate pair, clamped to the text. */
export function stepCaret(text: string, index: number, direction: -1 | 1): number {
  const at = Math.max(0, Math.min(text.length, index));
  const next = direction < 0 ? (at >= 2 && isPairAt(text, at - 2) ? at - 2 : at - 1) : isPairAt(text, at) ? at + 2 : at + 1;
  return Math.max(0, Math.min(text.length, next));
}

const wordChar = /[\p{L}\p{M}\p{N}_]/u;

/**
 * The word of the editable text at an offset (UTF-16 units): the one the offset is in, else the one
 * ending there; a bare caret at the offset where there is no word.
 */
export function wordAt(text: string, offset: number): { start: number; end: number } {
  const at = Math.max(0, Math.min(text.length, offset));
  const isWord = (i: number) => i >= 0 && i < text.length && wordChar.test(text[i] ?? "");
  const inside = isWord(at) ? at : isWord(at - 1) ? at - 1 : -1;
  if (inside < 0) return { start: at, end: at };
  let start = inside;
  let end = inside + 1;
  while (isWord(start - 1)) start--;
  while (isWord(end)) end++;
  return { start, end };
}

/** The paragraphs holding the start and the end of a flat range. */
export function paragraphRange(body: TextBody, start: number, end: number): { first: number; last: number } {
  return { first: positionOfOffset(body, Math.min(start, end)).paragraph, last: positionOfOffset(body, Math.max(start, end)).paragraph };
}

/** Each paragraph's local [from, to) inside the flat range, for the paragraphs it touches. */
export function rangePieces(body: TextBody, start: number, end: number): { paragraph: number; from: number; to: number }[] {
  const a = positionOfOffset(body, Math.min(start, end));
  const b = positionOfOffset(body, Math.max(start, end));
  const out: { paragraph: number; from: number; to: number }[] = [];
  for (let p = a.paragraph; p <= b.paragraph; p++) {
    const length = paragraphText(body.paragraphs[p] as TextParagraph).length;
    out.push({ paragraph: p, from: p === a.paragraph ? a.offset : 0, to: p === b.paragraph ? b.offset : length });
  }
  return out;
}

function hasFlag(props: RunProperties | undefined, flag: RunFlag): boolean {
  const value = props?.[flag];
  return flag === "underline" ? value !== undefined && value !== "none" : value === true;
}

/** Sets a flag over the range, or removes it when every run there has it already. */
export function toggleRunFlag(body: TextBody, from: number, to: number, flag: RunFlag): TextBody {
  if (from === to) return body;
  const pieces = rangePieces(body, from, to).filter((piece) => piece.from < piece.to);
  const split = new Map(
    pieces.map(({ paragraph, from: a, to: b }) => {
      const runs = (body.paragraphs[paragraph] as TextParagraph).runs;
      return [paragraph, { before: sliceRuns(runs, 0, a), inside: sliceRuns(runs, a, b), after: sliceRuns(runs, b, Infinity) }] as const;
    }),
  );
  const all = [...split.values()].every((s) => s.inside.every((r) => hasFlag(r.props, flag)));
  if (split.size === 0) return body;
  const change = (run: TextRun): TextRun => {
    const kept = Object.entries(run.props ?? {}).filter(([key]) => key !== flag);
    if (!all) kept.push([flag, flag === "underline" ? "single" : true]);
    const props = kept.length > 0 ? (Object.fromEntries(kept) as RunProperties) : undefined;
    return run.field ? { ...plainRun(run, run.text, props), field: run.field } : plainRun(run, run.text, props);
  };
  return {
    ...body,
    paragraphs: body.paragraphs.map((p, i) => {
      const s = split.get(i);
      return s ? { ...p, runs: mergeRuns([...s.before, ...s.inside.map(change), ...s.after]) } : p;
    }),
  };
}

/**
 * Plain text laid into a body: one paragraph per line; a line equal to the stored paragraph's text
 * keeps that paragraph; another takes the paragraph props and first run's props of the stored
 * paragraph at its index (or the last one) and one run with its text.
 */
export function bodyFromPlainText(text: string, stored: TextBody | undefined, fallback: BodyProps = defaultBody("top").props): TextBody {
  const old = stored?.paragraphs ?? [];
  const paragraphs = text.split("\n").map((line, i): TextParagraph => {
    const kept = old[i];
    if (kept && paragraphText(kept) === line) return kept;
    const base = kept ?? old[old.length - 1];
    const props = base?.runs[0]?.props;
    return { ...(base?.props ? { props: base.props } : {}), runs: [{ text: line.replaceAll("\v", "\n"), ...(props ? { props } : {}) }] };
  });
  return { props: stored?.props ?? fallback, paragraphs };
}
