// The media a set of shapes or slides needs, and the part of a presentation that a set of slides
// takes with it (for copying slides between documents).
import type { Design, Layout, MediaEntry, MediaId, NodeId, Presentation, Shape, Slide } from "../../model";

/** The distinct media of pictures, clips and their posters, and chart workbooks and themes, through groups. */
export function mediaIdsOf(shapes: readonly Shape[]): MediaId[] {
  const ids = new Set<MediaId>();
  const walk = (list: readonly Shape[]) => {
    for (const { kind } of list) {
      if (kind.kind === "picture") ids.add(kind.value.media);
      else if (kind.kind === "media") {
        ids.add(kind.value.media);
        if (kind.value.poster !== undefined) ids.add(kind.value.poster);
      } else if (kind.kind === "chart") {
        if (kind.value.workbook !== undefined) ids.add(kind.value.workbook);
        if (kind.value.themeOverride !== undefined) ids.add(kind.value.themeOverride);
      } else if (kind.kind === "group") walk(kind.value.children);
    }
  };
  walk(shapes);
  return [...ids];
}

function backgroundMedia(background: unknown): MediaId[] {
  const bg = background as { kind?: string; value?: { media?: unknown } } | undefined;
  return bg?.kind === "picture" && typeof bg.value?.media === "number" ? [bg.value.media] : [];
}

export interface SlideSubset {
  readonly slides: Slide[];
  /** The primary design's layouts that slides without a design of their own use. */
  readonly layouts: Layout[];
  /** The designs the slides use (id 0 the primary one), when they were asked for. */
  readonly designs: Design[];
  readonly media: MediaEntry[];
}

/** The slides (in presentation order) with the layouts, designs and media they use. */
export function slideSubset(pres: Presentation, ids: readonly NodeId[], withDesigns: boolean): SlideSubset {
  const wanted = new Set(ids);
  const slides = pres.slides.filter((s) => wanted.has(s.id));
  const primaryKinds = new Set(slides.filter((s) => s.design === undefined).map((s) => s.layout));
  const layouts = pres.layouts.filter((l) => primaryKinds.has(l.kind));
  const designs: Design[] = [];
  if (withDesigns) {
    for (const id of new Set(slides.map((s) => s.design ?? 0))) {
      const design =
        id === 0 ? { id: 0, master: pres.master, layouts: pres.layouts, theme: pres.theme } : pres.designs?.find((d) => d.id === id);
      if (design) designs.push(design);
    }
  }
  const used = new Set<MediaId>();
  const add = (list: readonly MediaId[]) => list.forEach((id) => used.add(id));
  for (const slide of slides) {
    add(mediaIdsOf(slide.shapes));
    add(backgroundMedia(slide.background));
  }
  const layoutMedia = (list: readonly Layout[]) =>
    list.forEach((l) => (add(mediaIdsOf(l.shapes ?? [])), add(backgroundMedia(l.background))));
  layoutMedia(layouts);
  for (const design of designs) {
    add(mediaIdsOf(design.master.shapes ?? []));
    add(backgroundMedia(design.master.background));
    layoutMedia(design.layouts);
  }
  return { slides, layouts, designs, media: pres.media.filter((m) => used.has(m.id)) };
}
