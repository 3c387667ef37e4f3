// The slides of an outline as one compound command: one undo step inserts them all. The new slides
// and their placeholders take explicit ids above every id of the presentation, so the text and
// notes commands of the same compound can name them.
import type { NodeId, Presentation, PriskCommand } from "../../model";
import type { OutlineSlide } from "./parseOutline";
import { textBodyFromLines } from "./textBodyFromLines";

const headerFooterKinds = new Set(["dateTime", "footer", "slideNumber"]);

/** The largest numeric "id" anywhere in a value. */
export function highestId(value: unknown): number {
  let top = 0;
  const visit = (v: unknown) => {
    if (Array.isArray(v)) {
      for (const item of v) visit(item);
    } else if (v !== null && typeof v === "object") {
      for (const [key, inner] of Object.entries(v)) {
        if (key === "id" && typeof inner === "number" && Number.isFinite(inner)) top = Math.max(top, inner);
        else visit(inner);
      }
    }
  };
  visit(value);
  return top;
}

/** The placeholder kinds a new "titleContent" slide gets, in the order the engine makes them. */
function placeholderKinds(pres: Presentation): string[] | undefined {
  const layout = pres.layouts.find((l) => l.kind === "titleContent");
  if (!layout) return undefined;
  const kinds = (layout.placeholders ?? []).map((p) => p.kind).filter((k) => !headerFooterKinds.has(k));
  const hf = pres.master.headerFooter;
  if (hf) {
    if (hf.date !== undefined && hf.date.kind !== "off") kinds.push("dateTime");
    if (hf.footer !== undefined) kinds.push("footer");
    if (hf.slideNumber === true) kinds.push("slideNumber");
  }
  return kinds;
}

export function outlineToSlides(pres: Presentation, after: NodeId | undefined, outline: readonly OutlineSlide[]): PriskCommand | undefined {
  const kinds = placeholderKinds(pres);
  if (!kinds || outline.length === 0) return undefined;
  const titleAt = kinds.findIndex((k) => k === "title" || k === "centeredTitle");
  const bodyAt = kinds.findIndex((k) => k === "body" || k === "subtitle");
  let next = highestId(pres) + 1;
  let previous = after;
  const commands: PriskCommand[] = [];
  for (const slide of outline) {
    const ids = Array.from({ length: 1 + kinds.length }, () => next++);
    const [slideId = 0, ...shapeIds] = ids;
    commands.push({ type: "addSlide", ...(previous === undefined ? {} : { after: previous }), layout: "titleContent", newIds: ids });
    const title = shapeIds[titleAt];
    if (title !== undefined && slide.title !== "") {
      commands.push({ type: "setTextBody", shape: title, body: textBodyFromLines(undefined, [{ level: 0, text: slide.title }]) });
    }
    const body = shapeIds[bodyAt];
    if (body !== undefined && slide.bullets.length > 0) {
      const lines = slide.bullets.map((text) => ({ level: 0, text }));
      commands.push({ type: "setTextBody", shape: body, body: textBodyFromLines(undefined, lines) });
    }
    if (slide.notes !== "") commands.push({ type: "setNotes", slide: slideId, notes: slide.notes });
    previous = slideId;
  }
  return { type: "compound", commands };
}
