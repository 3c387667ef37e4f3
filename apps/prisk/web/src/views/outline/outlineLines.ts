// The outline editor's line operations, pure: depths shifted for demote and promote, lines moved
// past their neighbour with the selection, the look of each line, and where a caret goes once a
// commit has cut the lines into slides.
import type { NodeId, TextBody, Theme } from "../../model";
import { runCss } from "../../render/text/runCss";
import { outlineCaret, type OutlineParagraph } from "../../store/commands/outline";
import { paragraphRange, paragraphStart, paragraphText } from "../../store/commands/text";
import type { RichParagraph } from "../text/richTextDom";

/** A caret in the outline: the slide, the line of its outline (0 is the title) and the offset within it. */
export interface OutlineFocus {
  readonly slide: NodeId;
  readonly line: number;
  readonly offset: number;
  /** Text typed while the commit that moved the caret was on its way, to be inserted there. */
  readonly typed?: string;
}

export const titleCount = (lines: readonly OutlineParagraph[]) => lines.filter((l) => l.depth === 0).length;

/**
 * The slide and line holding a caret once the lines were committed: `ids` are the slides the
 * lines now belong to, in order; `previousLines` the outline line count of the slide before (none
 * when there is no slide before). None when the commit did not make the slide that holds it.
 */
export function caretAfterCommit(
  lines: readonly OutlineParagraph[],
  ids: readonly NodeId[],
  line: number,
  offset: number,
  previousLines: number | undefined,
): OutlineFocus | undefined {
  const at = outlineCaret(lines, line, offset);
  const slide = ids[at.slide];
  if (slide === undefined) return undefined;
  const leading = (lines[0]?.depth ?? 0) > 0;
  if (at.slide === 0 && leading) {
    // Lines before the first title join the slide before, after its lines; without one they stay
    // on this slide, below the empty title the commit gives it.
    return { slide, line: previousLines === undefined ? at.line + 1 : previousLines + at.line, offset };
  }
  return { slide, line: at.line, offset };
}

/**
 * The lines with the depth of lines `first` to `last` changed by one within 0 to 9; on the first
 * slide its title is never demoted. None when no depth changes; `crossed` when a line went
 * between a title and a body level.
 */
export function shiftDepths(
  lines: readonly OutlineParagraph[],
  first: number,
  last: number,
  delta: 1 | -1,
  firstSlide: boolean,
): { lines: OutlineParagraph[]; crossed: boolean } | undefined {
  let changed = false;
  let crossed = false;
  const out = lines.map((l, i) => {
    if (i < first || i > last || (firstSlide && i === 0 && delta > 0)) return l;
    const depth = Math.max(0, Math.min(9, l.depth + delta));
    if (depth === l.depth) return l;
    changed = true;
    if (depth === 0 || l.depth === 0) crossed = true;
    return { ...l, depth };
  });
  return changed ? { lines: out, crossed } : undefined;
}

/**
 * The lines touched by the range [start, end) of the edited body moved one line up (-1) or down
 * (1) past their neighbour, with the range moved along; none at the top or bottom.
 */
export function moveLines(
  body: TextBody,
  lines: readonly OutlineParagraph[],
  start: number,
  end: number,
  direction: 1 | -1,
): { lines: OutlineParagraph[]; start: number; end: number } | undefined {
  const { first, last } = paragraphRange(body, start, end);
  if (direction < 0 ? first <= 0 : last >= lines.length - 1) return undefined;
  const neighbour = body.paragraphs[direction < 0 ? first - 1 : last + 1];
  const step = (neighbour ? paragraphText(neighbour).length + 1 : 0) * direction;
  const out = [...lines];
  const block = out.splice(first, last - first + 1);
  out.splice(first + direction, 0, ...block);
  return { lines: out, start: start + step, end: end + step };
}

/** The flat offset of a line and an offset within it, clamped to the body. */
export function lineOffset(body: TextBody, line: number, offset: number): number {
  const index = Math.max(0, Math.min(body.paragraphs.length - 1, line));
  const paragraph = body.paragraphs[index];
  return paragraphStart(body, index) + Math.max(0, Math.min(paragraph ? paragraphText(paragraph).length : 0, offset));
}

/** The indent of a line: none for a title, 1.25 em for the first body level and 1.5 em more per level. */
export const lineIndent = (depth: number) => (depth === 0 ? "0" : `${1.25 + (depth - 1) * 1.5}em`);

/** The edited body's lines as page blocks: plain runs, or with their character styles when `formatting` is on. */
export function outlineBlocks(body: TextBody, formatting: boolean, theme: Theme | undefined): RichParagraph[] {
  return body.paragraphs.map((p) => {
    const depth = p.props?.level ?? 0;
    return {
      level: depth,
      style: {
        "padding-left": lineIndent(depth),
        "white-space": "pre-wrap",
        ...(depth === 0 ? { "font-weight": "600" } : {}),
      },
      runs: p.runs.map((r) => ({
        text: r.text,
        ...(formatting && r.props ? { style: runCss(r.props, theme) } : {}),
        ...(r.field ? { field: r.field.kind } : {}),
      })),
    };
  });
}
