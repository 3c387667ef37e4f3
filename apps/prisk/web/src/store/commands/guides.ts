// Guides: the pair through the slide's centre, a dragged guide dropped, a guide's colour.
import type { Guide, SlideSize } from "../../model";

/** The guide position through the slide's centre along the guide's axis. */
export function centrePos(orient: Guide["orient"], size: SlideSize): number {
  return Math.round((orient === "vertical" ? size.width : size.height) / 2);
}

/** A vertical and a horizontal guide through the slide's centre. */
export function centreGuides(size: SlideSize): Guide[] {
  return [
    { orient: "vertical", pos: centrePos("vertical", size) },
    { orient: "horizontal", pos: centrePos("horizontal", size) },
  ];
}

/**
 * The guides after the guide at `index` was dropped at `pos`: outside the slide it is deleted,
 * with `copy` a copy (keeping the colour) is added at `pos` and the guide stays, otherwise it moves.
 * Nothing when nothing changes (an unknown index, a copy dropped outside the slide, the same place).
 */
export function droppedGuides(guides: readonly Guide[], index: number, pos: number, copy: boolean, size: SlideSize): Guide[] | undefined {
  const guide = guides[index];
  if (!guide) return undefined;
  const extent = guide.orient === "vertical" ? size.width : size.height;
  const outside = pos < 0 || pos > extent;
  if (outside) return copy ? undefined : guides.filter((_, i) => i !== index);
  const at = Math.round(pos);
  if (copy) return [...guides, { ...guide, pos: at }];
  if (at === guide.pos) return undefined;
  return guides.map((g, i) => (i === index ? { ...g, pos: at } : g));
}

/** The guide with the colour (written upper case without "#"), or without one. */
export function withGuideColor(guide: Guide, color: string | undefined): Guide {
  const value = color?.replace(/^#/, "").toUpperCase();
  const bare: Guide = { orient: guide.orient, pos: guide.pos };
  return value ? { ...bare, color: value } : bare;
}
