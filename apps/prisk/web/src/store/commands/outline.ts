// The outline view's conversions: each slide as a title line at depth 0 followed by its body lines
// (depth = level + 1), the outline editor's own body, typed outline text, and the commands that
// lay an edited block of the outline back into its slides.
import type { NodeId, PriskCommand, Presentation, Shape, Slide, TextBody, TextParagraph, TextParagraphProps, TextRun } from "../../model";
import { shapeText } from "../findShape";
import { mergeRuns, paragraphText, sliceRuns } from "./text";

export interface OutlineParagraph {
  /** 0 for the slide title, 1 to 9 for body levels 0 to 8. */
  readonly depth: number;
  readonly runs: readonly TextRun[];
  readonly props?: TextParagraphProps | undefined;
}

const same = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);
const isTitle = (s: Shape) => s.placeholder === "title" || s.placeholder === "centeredTitle";
const isBody = (s: Shape) => s.placeholder === "body" || s.placeholder === "subtitle";
const withProps = (props: TextParagraphProps | undefined) => (props && Object.keys(props).length > 0 ? { props } : {});

function withoutLevel(props: TextParagraphProps | undefined): TextParagraphProps | undefined {
  if (!props) return undefined;
  const rest = Object.fromEntries(Object.entries(props).filter(([key]) => key !== "level"));
  return Object.keys(rest).length > 0 ? rest : undefined;
}

/** A title body's paragraphs as one line of runs, a blank (in the previous run's style) between paragraphs. */
function titleRuns(body: TextBody | undefined): TextRun[] {
  const joined: TextRun[] = [];
  body?.paragraphs.forEach((p, i) => {
    const props = joined[joined.length - 1]?.props;
    if (i > 0) joined.push({ text: " ", ...(props ? { props } : {}) });
    joined.push(...p.runs);
  });
  return mergeRuns(joined);
}

/** A slide in the outline: its title as one line (paragraphs joined by blanks), then its body's paragraphs. */
export function slideOutlineParagraphs(slide: Slide): OutlineParagraph[] {
  const title = slide.shapes.find(isTitle);
  const titleBody = title && shapeText(title);
  const head: OutlineParagraph = { depth: 0, runs: titleRuns(titleBody), ...withProps(titleBody?.paragraphs[0]?.props) };
  const bodyShape = slide.shapes.find(isBody);
  const paragraphs = (bodyShape && shapeText(bodyShape)?.paragraphs) ?? [];
  const kept = paragraphs.length > 1 ? paragraphs : paragraphs.filter((p) => paragraphText(p) !== "");
  return [head, ...kept.map((p) => ({ depth: Math.min(9, (p.props?.level ?? 0) + 1), runs: mergeRuns(p.runs), ...withProps(p.props) }))];
}

/** The outline editor's body: top-anchored, wrapping, no insets, each paragraph's level its depth. */
export function outlineEditorBody(paragraphs: readonly OutlineParagraph[]): TextBody {
  const list = paragraphs.length > 0 ? paragraphs : [{ depth: 0, runs: [] }];
  return {
    props: { anchor: "top", wrap: true, insets: { left: 0, top: 0, right: 0, bottom: 0 }, autofit: "none" },
    paragraphs: list.map((p) => ({ props: { ...p.props, level: p.depth }, runs: p.runs })),
  };
}

export function outlineFromEditorBody(body: TextBody): OutlineParagraph[] {
  return body.paragraphs.map((p) => ({
    depth: Math.max(0, Math.min(9, p.props?.level ?? 0)),
    runs: p.runs,
    ...withProps(withoutLevel(p.props)),
  }));
}

/** New text over old runs: the common prefix and suffix keep their runs, the changed middle takes the style where the prefix ends. */
export function reapplyPlainText(runs: readonly TextRun[], text: string): TextRun[] {
  const old = runs.map((r) => r.text).join("");
  if (old === text) return [...runs];
  if (runs.length === 0) return [{ text }];
  let prefix = 0;
  while (prefix < old.length && prefix < text.length && old[prefix] === text[prefix]) prefix++;
  let suffix = 0;
  while (suffix < old.length - prefix && suffix < text.length - prefix && old[old.length - 1 - suffix] === text[text.length - 1 - suffix])
    suffix++;
  let at = 0;
  let style = runs[0];
  for (const run of runs) {
    at += run.text.length;
    style = run;
    if (at >= prefix && (prefix > 0 || at > 0)) break;
  }
  const middle = text.slice(prefix, text.length - suffix);
  const inserted: TextRun[] = middle ? [{ text: middle, ...(style?.props ? { props: style.props } : {}) }] : [];
  return mergeRuns([...sliceRuns(runs, 0, prefix), ...inserted, ...sliceRuns(runs, old.length - suffix, old.length)]);
}

/** Typed outline text: one paragraph per line, its depth the leading tabs (at most 9). */
export function outlineFromText(text: string, previous: readonly OutlineParagraph[]): OutlineParagraph[] {
  return text.split("\n").map((line, i) => {
    const tabs = /^\t*/.exec(line)?.[0].length ?? 0;
    const depth = Math.min(9, tabs);
    const rest = line.slice(tabs);
    const same = previous[i];
    const base = same ?? previous[i - 1] ?? previous[0];
    const runs = same
      ? reapplyPlainText(same.runs, rest)
      : [{ text: rest, ...(base?.runs[0]?.props ? { props: base.runs[0].props } : {}) }];
    return { depth, runs, ...(depth > 0 ? withProps(base?.props) : {}) };
  });
}

export interface OutlineSlide {
  readonly title: OutlineParagraph;
  readonly body: OutlineParagraph[];
}

/** Slides of an outline block: each depth-0 paragraph starts one; a block opening deeper joins the previous slide. */
export function splitOutlineSlides(paragraphs: readonly OutlineParagraph[]): { slides: OutlineSlide[]; joinsPrevious: boolean } {
  const slides: OutlineSlide[] = [];
  const joinsPrevious = (paragraphs[0]?.depth ?? 0) > 0;
  for (const p of paragraphs) {
    if (p.depth === 0 || slides.length === 0)
      slides.push({ title: p.depth === 0 ? p : { depth: 0, runs: [] }, body: p.depth === 0 ? [] : [p] });
    else slides[slides.length - 1]?.body.push(p);
  }
  if (slides.length === 0) slides.push({ title: { depth: 0, runs: [] }, body: [] });
  return { slides, joinsPrevious };
}

const defaultInsets = { left: 91440, top: 45720, right: 91440, bottom: 45720 };

/** A body placeholder's body for outline paragraphs; old paragraphs equal to new ones are reused. */
export function bodyFromOutline(old: TextBody | undefined, paragraphs: readonly OutlineParagraph[]): TextBody {
  const props = old?.props ?? { anchor: "top", wrap: true, insets: defaultInsets, autofit: "none" };
  const before = old?.paragraphs ?? [];
  return {
    props,
    paragraphs: paragraphs.map((p, i) => {
      const base = p.props ?? withoutLevel(before[i]?.props ?? before[before.length - 1]?.props);
      const level = p.depth - 1;
      const own: TextParagraphProps = { ...withoutLevel(base), ...(level > 0 ? { level } : {}) };
      const made: TextParagraph = { ...withProps(own), runs: mergeRuns(p.runs) };
      const reused = before[i];
      return reused && same(reused, made) ? reused : made;
    }),
  };
}

/** A title placeholder's body for a title line, or none when the line is the title it shows already. */
export function titleFromOutline(old: TextBody | undefined, title: OutlineParagraph): TextBody | undefined {
  const runs = mergeRuns(title.runs);
  if (old && same(titleRuns(old), runs)) return undefined;
  const props = old?.props ?? { anchor: "bottom", wrap: true, insets: defaultInsets, autofit: "none" };
  return { props, paragraphs: [{ ...withProps(old?.paragraphs[0]?.props), runs }] };
}

function bodyCommand(slide: Slide, body: readonly OutlineParagraph[]): PriskCommand[] {
  const shape = slide.shapes.find(isBody);
  if (!shape) return [];
  const old = shapeText(shape);
  const made = bodyFromOutline(old, body);
  return old && same(old, made) ? [] : [{ type: "setTextBody", shape: shape.id, body: made }];
}

function bodyCommands(slide: Slide, outline: OutlineSlide): PriskCommand[] {
  const commands: PriskCommand[] = [];
  const title = slide.shapes.find(isTitle);
  const body = title && titleFromOutline(shapeText(title), outline.title);
  if (title && body) commands.push({ type: "setTextBody", shape: title.id, body });
  return [...commands, ...bodyCommand(slide, outline.body)];
}

/** Lays an edited block of the outline (one slide's lines and what was typed after them) back into the slides. */
export function applyOutlineBlock(
  pres: Presentation,
  slideId: NodeId,
  paragraphs: readonly OutlineParagraph[],
): { commands: PriskCommand[]; deleteSlide: boolean; newSlides: { after: NodeId; slides: OutlineSlide[] } | undefined } {
  const index = pres.slides.findIndex((s) => s.id === slideId);
  const slide = pres.slides[index];
  if (!slide) return { commands: [], deleteSlide: false, newSlides: undefined };
  const { slides, joinsPrevious } = splitOutlineSlides(paragraphs);
  const previous = pres.slides[index - 1];
  const commands: PriskCommand[] = [];
  let rest = slides;
  let deleteSlide = false;
  if (joinsPrevious && previous) {
    const joined = slides[0] as OutlineSlide;
    const prevOutline = slideOutlineParagraphs(previous);
    commands.push(...bodyCommand(previous, [...prevOutline.slice(1), ...joined.body]));
    rest = slides.slice(1);
    if (rest.length === 0) deleteSlide = true;
  }
  const own = rest[0];
  if (own) commands.push(...bodyCommands(slide, own));
  const more = rest.slice(1);
  return { commands, deleteSlide, newSlides: more.length > 0 ? { after: slideId, slides: more } : undefined };
}

const hasText = (p: OutlineParagraph) => p.runs.some((r) => r.text !== "");

/**
 * Whether laying an edited block of the outline into its slides leaves text out: a title or body
 * line with text for a slide that has no title or body placeholder to hold it.
 */
export function outlineDropsText(pres: Presentation, slideId: NodeId, paragraphs: readonly OutlineParagraph[]): boolean {
  const index = pres.slides.findIndex((s) => s.id === slideId);
  const slide = pres.slides[index];
  if (!slide) return false;
  const { slides, joinsPrevious } = splitOutlineSlides(paragraphs);
  const previous = pres.slides[index - 1];
  const lost = (target: Slide, part: OutlineSlide, withTitle: boolean) =>
    (withTitle && !target.shapes.some(isTitle) && hasText(part.title)) || (!target.shapes.some(isBody) && part.body.some(hasText));
  const [first, second] = slides;
  if (joinsPrevious && previous)
    return (first !== undefined && lost(previous, first, false)) || (second !== undefined && lost(slide, second, true));
  return first !== undefined && lost(slide, first, true);
}

/** The paragraphs with the depth of a range changed by one (0 to 9). */
export function indentOutline(paragraphs: readonly OutlineParagraph[], first: number, last: number, delta: 1 | -1): OutlineParagraph[] {
  return paragraphs.map((p, i) => (i >= first && i <= last ? { ...p, depth: Math.max(0, Math.min(9, p.depth + delta)) } : p));
}

/** The paragraphs with a range moved one place up or down; none at the top or bottom. */
export function moveOutline(
  paragraphs: readonly OutlineParagraph[],
  first: number,
  last: number,
  direction: 1 | -1,
): OutlineParagraph[] | undefined {
  if (direction < 0 ? first <= 0 : last >= paragraphs.length - 1) return undefined;
  const out = [...paragraphs];
  const block = out.splice(first, last - first + 1);
  out.splice(first + direction, 0, ...block);
  return out;
}

/** The slide (by outline order), the line within it and the offset of an outline caret. */
export function outlineCaret(
  paragraphs: readonly OutlineParagraph[],
  paragraph: number,
  offset: number,
): { slide: number; line: number; offset: number } {
  let slide = -1;
  let start = 0;
  for (let i = 0; i <= paragraph && i < paragraphs.length; i++) {
    if (paragraphs[i]?.depth === 0 || slide < 0) {
      slide++;
      start = i;
    }
  }
  return { slide: Math.max(0, slide), line: paragraph - start, offset };
}
