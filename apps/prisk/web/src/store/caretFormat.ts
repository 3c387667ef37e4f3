// The text format at the caret: the run at the caret (over a selection, at its first character) of
// the text being edited, or the first run of the first selected text shape.
import type { RunProperties, Shape, TextBody } from "../model";
import type { EditingSession, EditorState } from "./EditorState";
import { cellText, shapeText } from "./findShape";
import { foundShape, selectedShapes } from "./queries";

export interface CaretFormat {
  readonly shape: Shape;
  readonly run: RunProperties;
}

/** The format of a run without properties: one object, so that a selector's result stays the same. */
const plain: RunProperties = Object.freeze({});

/** The stored body a session edits: its cell's or its shape's. */
export function storedBody(state: EditorState, session: EditingSession): TextBody | undefined {
  const shape = foundShape(state, session.shape)?.shape;
  if (!shape) return undefined;
  return session.cell ? cellText(shape, session.cell) : shapeText(shape);
}

/**
 * The run format of a body at a range of its editable text: at a caret the run that typed text
 * joins (at a boundary the earlier one), over a selection the run of its first character.
 */
export function runAt(body: TextBody, start: number, end: number): RunProperties {
  let offset = start;
  // The offset counts each paragraph's runs and one break between paragraphs.
  for (const paragraph of body.paragraphs) {
    for (const run of paragraph.runs) {
      if (start === end ? offset <= run.text.length : offset < run.text.length) return run.props ?? plain;
      offset -= run.text.length;
    }
    offset -= 1;
  }
  return firstRun(body);
}

const firstRun = (body: TextBody): RunProperties => body.paragraphs.find((p) => p.runs.length > 0)?.runs[0]?.props ?? plain;

export function caretFormat(state: EditorState): CaretFormat | undefined {
  const session = state.ui.editing;
  if (!session) {
    const shape = selectedShapes(state).find((s) => shapeText(s) !== undefined);
    const body = shape && shapeText(shape);
    return shape && { shape, run: body ? firstRun(body) : plain };
  }
  const shape = foundShape(state, session.shape)?.shape;
  if (!shape) return undefined;
  const body = session.body ?? storedBody(state, session);
  return { shape, run: body ? runAt(body, session.start, session.end) : plain };
}
