// A slide's title as the reading view's menu lists it.
import type { Slide } from "../../model";
import { shapeText } from "../../store/findShape";

/** The text of the slide's title placeholder, paragraphs joined by blanks; empty without one. */
export function readingTitle(slide: Slide): string {
  const title = slide.shapes.find((s) => s.placeholder === "title" || s.placeholder === "centeredTitle");
  const body = title && shapeText(title);
  if (!body) return "";
  return body.paragraphs
    .map((p) => p.runs.map((r) => ("text" in r ? r.text : "")).join(""))
    .join(" ")
    .trim();
}
