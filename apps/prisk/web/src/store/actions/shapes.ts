// Shapes: inserting them, their style, geometry, names, alternative text, visibility and aspect lock.
import type { Adjust, Color, Geometry, GeomPath, NodeId, PriskCommand, Shape, ThemeColorSlot, Transform } from "../../model";
import { newConnectorCommand, type ConnectorEnd } from "../../geometry/connectors";
import { mediaTypeOf, newShapePreset, type NewShapeKind } from "../../geometry/newShapes";
import { translate } from "../../services/i18n/locale";
import { defaultToolFrame, freeformShape, newToolShape, toolOf } from "../../geometry/tools";
import { formatDialogCommands, type FormatValues } from "../commands/formatDialog";
import { hiddenCommand, renameCommand } from "../commands/shapes";
import type { EditorStore } from "../EditorStore";
import { currentSlide, selectedShapes, shapeById } from "../queries";
import { run, runBuilt, runOnSelected, runSelecting } from "./editing";
import { pushMessage } from "./errors";
import { commitEdit, startEdit, withAutofit } from "./text";
import { rememberShapeTool } from "./tools";

export async function deleteSelection(store: EditorStore): Promise<void> {
  const ids = store.getState().ui.selection;
  if (ids.length > 0) await run(store, { type: "deleteShapes", ids });
}

const slideSize = (store: EditorStore) => store.getState().doc.pres?.slideSize ?? { width: 12192000, height: 6858000 };

/** Adds a new shape selected under its temporary id; a text box then goes into text editing. */
async function addNew(store: EditorStore, shape: Shape, textBox: boolean): Promise<void> {
  const slide = store.getState().ui.current;
  if (slide === undefined) return;
  const done = await runSelecting(store, [shape.id], { type: "addShape", slide, shape });
  if (done && textBox) startEdit(store, done.idMap.get(shape.id) ?? shape.id);
}

/** Inserts a rectangle, an ellipse, a line or a text box centred on the slide. */
export async function insert(store: EditorStore, kind: NewShapeKind): Promise<void> {
  if (store.getState().ui.current === undefined) return;
  await commitEdit(store);
  await addNew(store, newShapePreset(kind, slideSize(store), store.nextTempId()), kind === "textBox");
}

/** Inserts the new shape of a shape tool in the frame, or in its default size centred on the slide. */
export async function insertChoice(store: EditorStore, toolId: string, frame?: Transform, dragged = false): Promise<void> {
  const tool = toolOf(toolId);
  if (!tool || store.getState().ui.current === undefined) return;
  await commitEdit(store);
  rememberShapeTool(store, toolId);
  const size = slideSize(store);
  const base = defaultToolFrame(tool, { x: 0, y: 0 });
  let box = frame ?? { ...base, x: Math.round((size.width - base.w) / 2), y: Math.round((size.height - base.h) / 2) };
  if (tool.kind === "textBox" && dragged) box = { ...box, h: 369332 };
  const textBox = tool.kind === "textBox";
  await addNew(store, newToolShape(tool, box, store.nextTempId(), textBox && !dragged), textBox);
}

/** Inserts a connector of the tool between two ends, attached where they lie on connection sites. */
export async function insertConnector(store: EditorStore, toolId: string, from: ConnectorEnd, to: ConnectorEnd): Promise<void> {
  const tool = toolOf(toolId);
  const slide = store.getState().ui.current;
  if (tool?.kind !== "connector" || slide === undefined) return;
  rememberShapeTool(store, toolId);
  const id = store.nextTempId();
  await runSelecting(store, [id], newConnectorCommand(slide, tool, from, to, id));
}

/** Inserts a custom-geometry shape of one drawn path. */
export async function insertFreeform(store: EditorStore, toolId: string, frame: Transform, path: GeomPath): Promise<void> {
  if (store.getState().ui.current === undefined) return;
  rememberShapeTool(store, toolId);
  await addNew(store, freeformShape(frame, path, store.nextTempId()), false);
}

export async function insertPicture(store: EditorStore, contentType: string, bytesBase64: string, placeholder?: NodeId): Promise<void> {
  const slide = store.getState().ui.current;
  if (slide === undefined) return;
  const newId = store.nextTempId();
  const command: PriskCommand = {
    type: "insertPicture",
    slide,
    contentType,
    bytesBase64,
    newId,
    ...(placeholder !== undefined ? { placeholder } : {}),
  };
  await runSelecting(store, [newId], command);
}

/** Fills an empty placeholder with a picture. */
export async function insertPictureInto(store: EditorStore, placeholder: NodeId, contentType: string, bytesBase64: string): Promise<void> {
  await insertPicture(store, contentType, bytesBase64, placeholder);
}

export async function setFill(store: EditorStore, color: Color | null): Promise<void> {
  const shapes = store.getState().ui.selection;
  if (shapes.length > 0) await run(store, { type: "setShapeStyle", shapes, fill: color ? { kind: "solid", value: color } : null });
}

/** A solid line of the colour in the first selected shape's width (1 pt for none) and dash, or no line. */
export async function setLine(store: EditorStore, color: Color | null): Promise<void> {
  // The width and dash as the edits before this one left them.
  await runBuilt(store, () => {
    const shapes = selectedShapes(store.getState());
    const first = shapes[0];
    if (!first) return undefined;
    const width = first.line?.width ? first.line.width : 12700;
    const line = color ? { fill: { kind: "solid" as const, value: color }, width, dash: first.line?.dash ?? "solid" } : null;
    return { type: "setShapeStyle", shapes: shapes.map((s) => s.id), line };
  });
}

/** A style of the gallery: "fill", "light" or an outline, in accent 1 to 6. */
export async function applyShapeStyle(store: EditorStore, style: { readonly kind: string; readonly accent: number }): Promise<void> {
  const shapes = store.getState().ui.selection;
  if (shapes.length === 0) return;
  const color = (tint: number): Color => ({ kind: "theme", value: { slot: `accent${style.accent}` as ThemeColorSlot, tint } });
  const line = (tint: number, width: number) => ({ fill: { kind: "solid" as const, value: color(tint) }, width, dash: "solid" as const });
  const [fill, stroke] =
    style.kind === "fill"
      ? [{ kind: "solid" as const, value: color(0) }, line(-0.25, 12700)]
      : style.kind === "light"
        ? [{ kind: "solid" as const, value: color(0.8) }, line(0, 12700)]
        : [null, line(0, 19050)];
  await run(store, { type: "setShapeStyle", shapes, fill, line: stroke });
}

/** The changes of the format dialog. */
export async function applyFormat(store: EditorStore, before: FormatValues, after: FormatValues): Promise<void> {
  await run(store, formatDialogCommands(selectedShapes(store.getState()), before, after));
}

/** New frames; resized "shrink" bodies get their scale recomputed in the same step. */
export async function setTransforms(store: EditorStore, list: readonly (readonly [NodeId, Transform])[]): Promise<void> {
  if (list.length > 0) await run(store, withAutofit(store, { type: "setTransform", shapes: list }));
}

/**
 * New frames for the selected shapes, made by `frames` from those shapes as the requests before this
 * one left them: a width typed right after a height keeps the height.
 */
export async function setSelectedFrames(
  store: EditorStore,
  frames: (shapes: readonly Shape[]) => readonly (readonly [NodeId, Transform])[],
): Promise<void> {
  await runOnSelected(store, (shapes) => {
    const list = frames(shapes);
    return list.length > 0 ? withAutofit(store, { type: "setTransform", shapes: list }) : undefined;
  });
}

export async function changeShape(store: EditorStore, geometry: Geometry): Promise<void> {
  const shapes = selectedShapes(store.getState())
    .filter((s) => s.kind.kind === "auto")
    .map((s) => s.id);
  if (shapes.length > 0) await run(store, { type: "setGeometry", shapes, geometry });
}

export async function setAdjust(store: EditorStore, id: NodeId, adjust: Adjust): Promise<void> {
  await run(store, { type: "setGeometry", shapes: [id], adjust });
}

export async function setAltText(store: EditorStore, id: NodeId, text: string): Promise<void> {
  const shape = shapeById(store.getState(), id);
  if (shape && (shape.alt ?? "") !== text) await run(store, { type: "setAltText", shape: id, alt: text === "" ? null : text });
}

export async function renameShape(store: EditorStore, id: NodeId, name: string): Promise<void> {
  const shape = shapeById(store.getState(), id);
  if (shape) await run(store, renameCommand(shape, name));
}

/** Hides or shows shapes; hidden ones leave the selection first. */
export async function setShapesHidden(store: EditorStore, ids: readonly NodeId[], hidden: boolean): Promise<void> {
  if (hidden) store.set({ ui: { selection: store.getState().ui.selection.filter((id) => !ids.includes(id)) } });
  if (ids.length > 0) await run(store, { type: "setShapesHidden", shapes: ids, hidden });
}

/** Hides or shows every top-level shape of the slide whose flag differs; hiding clears the selection. */
export async function setAllHidden(store: EditorStore, hidden: boolean): Promise<void> {
  if (hidden) store.set({ ui: { selection: [] } });
  await run(store, hiddenCommand(currentSlide(store.getState())?.shapes ?? [], hidden));
}

export async function setAspectLocked(store: EditorStore, ids: readonly NodeId[], locked: boolean): Promise<void> {
  if (ids.length > 0) await run(store, { type: "setLockAspect", shapes: ids, locked });
}

/** The content type of a media file to insert, or none after a toast that says it cannot be inserted. */
export function acceptedMediaType(store: EditorStore, file: { readonly name: string; readonly type: string }): string | undefined {
  const type = mediaTypeOf(file);
  if (!type) pushMessage(store, translate("prisk.media.unsupported", { name: file.name }));
  return type;
}

export const aspectLocked = (shape: Shape): boolean => shape.lockAspect === true;
