// What a click on a linked shape or linked text does in a show, and where those areas lie.
import { notYet, type ShapePathCache } from "../../engine/ShapePathCache";
import { shapeQuery } from "../../engine/shapeQuery";
import { textRectOf } from "../../geometry/outline";
import type { Hyperlink, NodeId, Slide } from "../../model";
import { slideNumberOf, withDesign, type DeckView } from "../../render/slide/deck";
import { paletteOf } from "../../render/slide/RenderContext";
import { EMU_PER_PX, shapeTextLayout, type TextContext } from "../../render/text";

export type ClickAction =
  | { readonly kind: "url"; readonly url: string }
  | { readonly kind: "end" }
  | { readonly kind: "customShow"; readonly id: number; readonly returnAfter: boolean }
  | { readonly kind: "goto"; readonly index: number }
  | { readonly kind: "first" | "last" | "next" | "previous" | "back" | "none" };

export function resolveClickAction(link: Hyperlink, showSlides: readonly NodeId[]): ClickAction {
  const { target } = link;
  switch (target.kind) {
    case "url":
      return { kind: "url", url: target.value };
    case "endShow":
      return { kind: "end" };
    case "customShow":
      return { kind: "customShow", id: target.value.id, returnAfter: target.value.returnAfter ?? false };
    case "slide": {
      const ref = target.value;
      if (ref.kind === "id") {
        const index = showSlides.indexOf(ref.value);
        return index >= 0 ? { kind: "goto", index } : { kind: "none" };
      }
      return { kind: ref.kind === "lastViewed" ? "back" : ref.kind };
    }
  }
}

// What the desktop shell hands to the system (it refuses every other navigation): a link to any
// other address (tel:, ftp:, …) would look clickable and do nothing.
const openable = /^(?:https?|mailto):/i;

/** The address a link area may open: only these three schemes; anything else opens nothing. */
export function openableUrl(url: string): string | undefined {
  const trimmed = url.trim();
  return openable.test(trimmed) ? trimmed : undefined;
}

export interface LinkArea {
  readonly shape: NodeId;
  readonly link: Hyperlink;
  /** Slide pixels. */
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

/**
 * The clickable areas of a slide's own shapes: the frame of a shape with a click action (a media
 * shape's clicks belong to its player), and every laid-out fragment of linked, non-blank text.
 */
export function linkAreas(deck: DeckView, slide: Slide, paths?: ShapePathCache): LinkArea[] {
  const design = withDesign(deck, slide);
  const ctx: TextContext = {
    deck: design,
    slide,
    palette: paletteOf(design.theme),
    asMaster: false,
    slideNumber: slideNumberOf(deck, slide.id),
  };
  const areas: LinkArea[] = [];
  for (const shape of slide.shapes) {
    if (shape.hidden) continue;
    const frame = shape.transform;
    const x = frame.x / EMU_PER_PX;
    const y = frame.y / EMU_PER_PX;
    const w = frame.w / EMU_PER_PX;
    const h = frame.h / EMU_PER_PX;
    if (shape.clickAction && shape.kind.kind !== "media")
      areas.push({ shape: shape.id, link: shape.clickAction, x, y, width: w, height: h });
    if (shape.kind.kind !== "auto" || !shape.kind.value.text) continue;
    const body = shape.kind.value.text;
    if (!body.paragraphs.some((p) => p.runs.some((r) => r.hyperlink))) continue;
    const query = shapeQuery(shape);
    const entry = query && paths ? paths.peek(query) : undefined;
    const box = textRectOf(entry === notYet ? undefined : entry, frame, w, h);
    const layout = shapeTextLayout(ctx, shape, body, box.w, box.h);
    for (const f of layout.fragments)
      if (f.link && f.text.trim() !== "")
        areas.push({ shape: shape.id, link: f.link, x: x + box.x + f.x, y: y + box.y + f.y, width: f.width, height: 1.2 * f.fontSize });
  }
  return areas;
}
