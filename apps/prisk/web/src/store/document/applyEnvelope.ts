// Applying an editing reply to the store's state: the only way a change reaches the mirror.
import type { Envelope, MediaId, NodeId, PriskPatch, Shape, Slide } from "../../model";
import type { DocumentMirror, EditorState, UiState } from "../EditorState";
import { editingTarget } from "../editingTarget";
import { cellText, editableText, findShape, shapeText } from "../findShape";
import { typedOver } from "../commands/text";
import { sameJson } from "../sameJson";
import { mergePatch } from "./mergePatch";

export type IdMap = ReadonlyMap<number, NodeId>;

export interface Applied {
  readonly doc: Partial<DocumentMirror>;
  readonly ui: Partial<UiState>;
  readonly idMap: IdMap;
}

const mapId = (idMap: IdMap, id: NodeId) => idMap.get(id) ?? id;

function tableHasCell(shape: Shape, row: number, col: number): boolean {
  if (shape.kind.kind !== "table") return false;
  const table = shape.kind.value;
  if (row < 0 || col < 0 || row >= table.rows.length || col >= table.cols.length) return false;
  const cell = table.cells[row]?.[col];
  return cell !== undefined && !cell.covered;
}

function tableSize(shape: Shape): { rows: number; cols: number } | undefined {
  if (shape.kind.kind !== "table") return undefined;
  return { rows: shape.kind.value.rows.length, cols: shape.kind.value.cols.length };
}

/** The new state fields for an envelope, or none when it is stale or there is no mirror. */
export function applyEnvelope({ doc, ui: view }: EditorState, envelope: Envelope): Applied | undefined {
  if (!doc.pres || envelope.revision < doc.revision) return undefined;
  const idMap: IdMap = new Map(envelope.patch.idMap ?? []);
  const pres = mergePatch(doc.pres, envelope.patch);

  const oldIndex = doc.pres.slides.findIndex((s) => s.id === view.current);
  let current: NodeId | undefined = view.current === undefined ? undefined : mapId(idMap, view.current);
  if (current === undefined || !pres.slides.some((s) => s.id === current)) {
    const index = Math.min(Math.max(oldIndex, 0), pres.slides.length - 1);
    current = pres.slides[index]?.id;
  }

  let masterView = view.masterView;
  if (masterView?.kind === "layout" && envelope.patch.layouts) {
    const kind = masterView.value;
    if (!pres.layouts.some((l) => l.kind === kind)) masterView = { kind: "master" };
  }
  const target = editingTarget(pres, current, masterView);
  const topIds = new Set((target?.shapes ?? []).map((s) => s.id));

  // Placeholder ids count from the same base on every master and layout: a new target keeps none.
  const retargeted = masterView !== view.masterView;
  const selection = retargeted ? [] : view.selection.map((id) => mapId(idMap, id)).filter((id) => topIds.has(id));

  let editing = retargeted ? undefined : view.editing;
  if (editing) {
    const shapeId = mapId(idMap, editing.shape);
    const found = target ? findShape(target.shapes, shapeId) : undefined;
    if (!found || (editing.cell && !tableHasCell(found.shape, editing.cell.row, editing.cell.col))) editing = undefined;
    else {
      const typed = editing;
      editing = { ...editing, shape: shapeId };
      // A body whose text is the stored one goes: the session then edits the stored body, with
      // the formatting the change brought. When more was typed while the change was on its way
      // (a format sent with the text typed before it), what was typed since goes over the stored body.
      // A session nothing was typed in follows the stored text: a cell come back to while the text
      // left in it was on its way.
      const textOf = (shape: Shape) => (typed.cell ? cellText(shape, typed.cell) : shapeText(shape));
      // The edited text as the mirror held it before this change.
      const textBefore = () => {
        const old = findShape(editingTarget(doc.pres, view.current, view.masterView)?.shapes ?? [], typed.shape)?.shape;
        return old && textOf(old);
      };
      if (!editing.body) {
        const body = textOf(found.shape);
        const before = textBefore();
        const text = body && editableText(body);
        if (before && text !== undefined && text !== editing.text && editableText(before) === editing.text) {
          const all =
            editing.text.length > 0 &&
            Math.min(editing.start, editing.end) === 0 &&
            Math.max(editing.start, editing.end) === editing.text.length;
          const clamp = (n: number) => Math.min(n, text.length);
          editing = { ...editing, text, start: all ? 0 : clamp(editing.start), end: all ? text.length : clamp(editing.end) };
        }
      } else {
        const body = textOf(found.shape);
        const over = body && typedOver(body, editing.text, editing.end);
        if (body && !over) {
          const { body: _dropped, ...rest } = editing;
          void _dropped;
          editing = rest;
        } else if (body) {
          const before = textBefore();
          if (before && !sameJson(before, body)) editing = { ...editing, body: over };
        }
      }
    }
  }

  let cellSel = view.cellSel;
  if (cellSel) {
    const shapeId = mapId(idMap, cellSel.shape);
    const shape = target?.shapes.find((s) => s.id === shapeId);
    const size = shape && tableSize(shape);
    const inside = size === undefined || (cellSel.range.r1 < size.rows && cellSel.range.c1 < size.cols);
    cellSel = shape && selection.includes(shapeId) && inside ? { ...cellSel, shape: shapeId } : undefined;
  }

  let animSelection = view.animSelection === undefined ? undefined : mapId(idMap, view.animSelection);
  if (animSelection !== undefined && !(target?.animations ?? []).some((a) => a.id === animSelection)) animSelection = undefined;

  let crop = view.crop;
  if (crop) {
    const shapeId = mapId(idMap, crop.shape);
    crop = target && findShape(target.shapes, shapeId) ? { ...crop, shape: shapeId } : undefined;
  }

  const slideIds = new Set(pres.slides.map((s) => s.id));
  let slideSel = view.slideSel.map((id) => mapId(idMap, id)).filter((id) => slideIds.has(id));
  if (current === undefined) slideSel = [];
  else if (!slideSel.includes(current)) slideSel = [current];

  const info = envelope.patch.info ?? view.info;
  return {
    idMap,
    doc: { pres, revision: envelope.revision, canUndo: envelope.canUndo, canRedo: envelope.canRedo, dirty: envelope.dirty },
    ui: { current, masterView, selection, editing, cellSel, animSelection, crop, slideSel, info },
  };
}

function shapeMedia(shapes: readonly Shape[], into: Set<MediaId>): void {
  for (const shape of shapes) {
    const { kind } = shape;
    if (kind.kind === "picture") into.add(kind.value.media);
    else if (kind.kind === "media") {
      into.add(kind.value.media);
      if (kind.value.poster !== undefined) into.add(kind.value.poster);
    } else if (kind.kind === "group") shapeMedia(kind.value.children, into);
  }
}

function backgroundMedia(background: unknown, into: Set<MediaId>): void {
  const bg = background as { kind?: string; value?: { media?: unknown } } | undefined;
  if (bg?.kind === "picture" && typeof bg.value?.media === "number") into.add(bg.value.media);
}

function transitionSound(slide: Slide, into: Set<MediaId>): void {
  const sound = (slide.transition as { sound?: { kind?: string; value?: { media?: unknown } } } | undefined)?.sound;
  if (sound?.kind === "play" && typeof sound.value?.media === "number") into.add(sound.value.media);
}

/** The media a change may have brought in: backgrounds, sounds, pictures, clips and posters. */
export function patchMediaIds(patch: PriskPatch): Set<MediaId> {
  const ids = new Set<MediaId>();
  for (const slide of patch.slides ?? []) {
    backgroundMedia(slide.background, ids);
    transitionSound(slide, ids);
    shapeMedia(slide.shapes, ids);
  }
  if (patch.master) backgroundMedia(patch.master.background, ids);
  for (const layout of patch.layouts ?? []) backgroundMedia(layout.background, ids);
  for (const design of patch.designs ?? []) {
    backgroundMedia(design.master.background, ids);
    shapeMedia(design.master.shapes ?? [], ids);
    for (const layout of design.layouts) {
      backgroundMedia(layout.background, ids);
      shapeMedia(layout.shapes ?? [], ids);
    }
  }
  return ids;
}
