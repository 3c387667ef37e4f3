// What the editor asks of its state: plain functions of the state, usable as the selectors of
// `useEditor` and by the actions.
import type { Guide, NodeId, Shape, Slide, ViewProps } from "../model";
import { defaultViewProps, type EditorState } from "./EditorState";
import { editingTarget } from "./editingTarget";
import { findShape, type FoundShape } from "./findShape";

/** The slide being edited: the master-view pseudo-slide in master view, else the current slide. */
export function currentSlide({ doc, ui }: EditorState): Slide | undefined {
  return editingTarget(doc.pres, ui.current, ui.masterView);
}

/** The current slide's selected top-level shapes, in slide order. */
export function selectedShapes(state: EditorState): Shape[] {
  return slideShapesOf(state, state.ui.selection);
}

/** The current slide's top-level shapes with these ids, in slide order. */
export function slideShapesOf(state: EditorState, ids: readonly NodeId[]): Shape[] {
  const wanted = new Set(ids);
  return (currentSlide(state)?.shapes ?? []).filter((s) => wanted.has(s.id));
}

/** The shape with the id anywhere on the current slide, with the groups around it. */
export function foundShape(state: EditorState, id: NodeId): FoundShape | undefined {
  const slide = currentSlide(state);
  return slide ? findShape(slide.shapes, id) : undefined;
}

/** The shape with the id anywhere on the current slide, inside groups too. */
export function shapeById(state: EditorState, id: NodeId): Shape | undefined {
  return foundShape(state, id)?.shape;
}

/** The ids of the selected slides, in slide order. */
export function selectedSlides({ doc, ui }: EditorState): NodeId[] {
  const selected = new Set(ui.slideSel);
  return (doc.pres?.slides ?? []).filter((s) => selected.has(s.id)).map((s) => s.id);
}

/** The presentation's view properties, or the defaults. */
export function viewProps({ doc }: EditorState): ViewProps {
  return doc.pres?.view ?? defaultViewProps;
}

/** The guides the user edits: in master view the target's own (master or layout), else the view's. */
export function editableGuides(state: EditorState): readonly Guide[] {
  const { doc, ui } = state;
  const target = ui.masterView;
  if (!doc.pres || !target) return viewProps(state).guides;
  if (target.kind === "master") return doc.pres.master.guides ?? [];
  return doc.pres.layouts.find((l) => l.kind === target.value)?.guides ?? [];
}

/**
 * The guides shown beside the editable ones without taking input: on a slide those of its layout and
 * then its master (of the slide's design); for a layout in master view the master's; none for the master.
 */
export function inheritedGuides({ doc, ui }: EditorState): readonly Guide[] {
  const pres = doc.pres;
  if (!pres) return [];
  const target = ui.masterView;
  if (target) return target.kind === "layout" ? (pres.master.guides ?? []) : [];
  const slide = pres.slides.find((s) => s.id === ui.current);
  if (!slide) return [];
  const design = slide.design === undefined ? undefined : pres.designs?.find((d) => d.id === slide.design);
  const master = design?.master ?? pres.master;
  const layout = (design?.layouts ?? pres.layouts).find((l) => l.kind === slide.layout);
  return [...(layout?.guides ?? []), ...(master.guides ?? [])];
}
