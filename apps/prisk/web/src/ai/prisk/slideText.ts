// The text of slides as the assistant sees it: a slide's title and body, its text shape, the
// slide's text and the whole presentation as text.
import type { NodeId, Presentation, Shape, Slide, TextBody } from "../../model";
import { shapeText } from "../../store/findShape";

export interface OutlineLine {
  readonly level: number;
  readonly text: string;
}

export interface SlideOutline {
  readonly title: string;
  readonly body: readonly OutlineLine[];
}

function paragraphText(body: TextBody, index: number): string {
  return (body.paragraphs[index]?.runs ?? []).map((r) => r.text).join("");
}

export function bodyText(body: TextBody): string {
  return body.paragraphs.map((_, i) => paragraphText(body, i)).join("\n");
}

const withPlaceholder = (slide: Slide, kinds: readonly string[]) =>
  slide.shapes.find((s) => s.placeholder !== undefined && kinds.includes(s.placeholder));

/** The first selected shape with text, else the first body or subtitle placeholder with text. */
export function textShapeOf(slide: Slide, selection: readonly NodeId[]): Shape | undefined {
  const chosen = new Set(selection);
  return (
    slide.shapes.find((s) => chosen.has(s.id) && shapeText(s) !== undefined) ??
    slide.shapes.find((s) => shapeText(s) !== undefined && (s.placeholder === "body" || s.placeholder === "subtitle"))
  );
}

export function slideOutline(slide: Slide): SlideOutline {
  const titleBody = (() => {
    const shape = withPlaceholder(slide, ["title", "centeredTitle"]);
    return shape ? shapeText(shape) : undefined;
  })();
  const bodyShape = withPlaceholder(slide, ["body", "subtitle"]);
  const body = bodyShape ? shapeText(bodyShape) : undefined;
  const title = titleBody ? titleBody.paragraphs.map((_, i) => paragraphText(titleBody, i)).join(" ") : "";
  let lines = body ? body.paragraphs.map((p, i) => ({ level: p.props?.level ?? 0, text: paragraphText(body, i) })) : [];
  if (lines.length === 1 && lines[0]?.text === "") lines = [];
  return { title, body: lines };
}

const bulletLine = (line: OutlineLine) => `${"  ".repeat(line.level)}- ${line.text}`;

export function slideText(slide: Slide): string {
  const { title, body } = slideOutline(slide);
  const used = new Set([withPlaceholder(slide, ["title", "centeredTitle"])?.id, withPlaceholder(slide, ["body", "subtitle"])?.id]);
  const lines = [...(title === "" ? [] : [`Title: ${title}`]), ...body.map(bulletLine)];
  for (const shape of slide.shapes) {
    const text = shapeText(shape);
    if (used.has(shape.id) || !text) continue;
    const plain = bodyText(text);
    if (plain.trim() !== "") lines.push(plain);
  }
  return lines.join("\n");
}

export function documentText(pres: Presentation): string {
  return pres.slides
    .map((slide, i) => {
      const { title, body } = slideOutline(slide);
      const parts = [`Slide ${i + 1}: ${title}`, ...body.map(bulletLine)];
      if (slide.notes) parts.push(`Notes: ${slide.notes}`);
      return parts.join("\n");
    })
    .join("\n\n");
}

export function documentSize(pres: Presentation | undefined): number {
  return (pres?.slides ?? []).reduce((sum, slide) => sum + slideText(slide).length + (slide.notes?.length ?? 0), 0);
}

export function layoutList(pres: Presentation): string {
  return pres.layouts.map((l) => `${l.kind} (${l.name ?? l.kind})`).join(", ");
}
