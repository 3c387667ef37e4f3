// The slide that shape selections refer to: the current slide, or in master view a pseudo-slide
// holding the shapes of the master or of the layout being edited.
import type { NodeId, Presentation, Slide } from "../model";
import type { MasterTarget } from "./EditorState";

/** The id of the master-view pseudo-slide; no real slide has it. */
export const masterSlideId: NodeId = 0;

export function masterPseudoSlide(pres: Presentation, target: MasterTarget): Slide {
  const layout = target.kind === "layout" ? pres.layouts.find((l) => l.kind === target.value) : undefined;
  const shapes = (layout ? layout.shapes : pres.master.shapes) ?? [];
  return { id: masterSlideId, layout: layout?.kind ?? "", shapes };
}

export function editingTarget(
  pres: Presentation | undefined,
  current: NodeId | undefined,
  masterView: MasterTarget | undefined,
): Slide | undefined {
  if (!pres) return undefined;
  if (masterView) return masterPseudoSlide(pres, masterView);
  return pres.slides.find((s) => s.id === current);
}
