// The text format at the caret: the run at the caret (over a selection, at its first character) of
// the text being edited, or the first run of the first selected text shape, and the paragraph that
// holds it; both with what they inherit from the placeholder, the layout, the master and the theme,
// so that the controls show the format the text is drawn in and steps and flips start from it.
import type { RunProperties, Shape, TextBody, TextParagraphProps } from "../model";
import type { EditingSession, EditorState } from "./EditorState";
import { cellText, shapeText } from "./findShape";
import { currentSlide, foundShape, selectedShapes } from "./queries";
import { noTextFit, type TextFit } from "./textFit";

export interface CaretFormat {
  readonly shape: Shape;
  readonly run: RunProperties;
  readonly paragraph: TextParagraphProps;
}

/** The format of a run without properties: one object, so that a selector's result stays the same. */
const plain: RunProperties = Object.freeze({});
const plainParagraph: TextParagraphProps = Object.freeze({});

/** The stored body a session edits: its cell's or its shape's. */
export function storedBody(state: EditorState, session: EditingSession): TextBody | undefined {
  const shape = foundShape(state, session.shape)?.shape;
  if (!shape) return undefined;
  return session.cell ? cellText(shape, session.cell) : shapeText(shape);
}

/** A place in a body's text: the index of its paragraph and the run's own properties. */
interface Place {
  readonly paragraph: number;
  readonly run: RunProperties;
}

/** The first run of a body (of its first paragraph with runs), or of its first paragraph without any. */
function firstPlace(body: TextBody): Place {
  const at = body.paragraphs.findIndex((p) => p.runs.length > 0);
  return at < 0 ? { paragraph: 0, run: plain } : { paragraph: at, run: body.paragraphs[at]?.runs[0]?.props ?? plain };
}

/**
 * Where a range of a body's editable text lies: at a caret the run that typed text joins (at a
 * boundary the earlier one), over a selection the run of its first character. A caret in an
 * empty paragraph lies in that paragraph.
 */
function placeAt(body: TextBody, start: number, end: number): Place {
  let offset = start;
  // The offset counts each paragraph's runs and one break between paragraphs.
  for (const [index, paragraph] of body.paragraphs.entries()) {
    for (const run of paragraph.runs) {
      if (start === end ? offset <= run.text.length : offset < run.text.length) return { paragraph: index, run: run.props ?? plain };
      offset -= run.text.length;
    }
    if (paragraph.runs.length === 0 && offset === 0) return { paragraph: index, run: plain };
    offset -= 1;
  }
  return firstPlace(body);
}

/** The run format of a body at a range of its editable text (the run's own properties). */
export function runAt(body: TextBody, start: number, end: number): RunProperties {
  return placeAt(body, start, end).run;
}

/** The run and the paragraph of a shape's body at a place, with what they inherit (none for a table's cells). */
function inherited(state: EditorState, fit: TextFit, shape: Shape, body: TextBody, place: Place, cell: boolean): CaretFormat {
  const own = body.paragraphs[place.paragraph]?.props ?? plainParagraph;
  const slide = currentSlide(state);
  const pres = state.doc.pres;
  if (cell || !slide || !pres || shape.kind.kind === "table") return { shape, run: place.run, paragraph: own };
  return {
    shape,
    run: fit.runProps(pres, slide, shape, place.run, own.level ?? 0),
    paragraph: fit.paragraphProps(pres, slide, shape, own),
  };
}

/** The run a formatting change made from the caret's format starts from: at a body's range, with what it inherits. */
export function inheritedRunAt(state: EditorState, fit: TextFit, shape: Shape, body: TextBody, start: number, end: number): RunProperties {
  return inherited(state, fit, shape, body, placeAt(body, start, end), false).run;
}

export function caretFormat(state: EditorState, fit: TextFit = noTextFit): CaretFormat | undefined {
  const session = state.ui.editing;
  if (!session) {
    const shape = selectedShapes(state).find((s) => shapeText(s) !== undefined);
    const body = shape && shapeText(shape);
    if (!shape) return undefined;
    return body ? inherited(state, fit, shape, body, firstPlace(body), false) : { shape, run: plain, paragraph: plainParagraph };
  }
  const shape = foundShape(state, session.shape)?.shape;
  if (!shape) return undefined;
  const body = session.body ?? storedBody(state, session);
  if (!body) return { shape, run: plain, paragraph: plainParagraph };
  return inherited(state, fit, shape, body, placeAt(body, session.start, session.end), session.cell !== undefined);
}
