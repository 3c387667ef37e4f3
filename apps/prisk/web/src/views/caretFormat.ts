// The text format at the caret: the run at the caret of the shape being edited, or the first run
// of the first selected text shape.
import type { RunProperties, Shape } from "../model";
import type { EditorState } from "../store/EditorState";
import { shapeText } from "../store/findShape";
import { foundShape, selectedShapes } from "../store/queries";

export interface CaretFormat {
  readonly shape: Shape;
  readonly run: RunProperties;
}

export function caretFormat(state: EditorState): CaretFormat | undefined {
  const session = state.ui.editing;
  const shape = session ? foundShape(state, session.shape)?.shape : selectedShapes(state).find((s) => shapeText(s) !== undefined);
  if (!shape) return undefined;
  const body = session?.body ?? shapeText(shape);
  if (!body) return { shape, run: {} };
  const runs = body.paragraphs.map((p) => p.runs);
  let offset = session?.start ?? 0;
  // The caret's offset counts each paragraph's runs and one break between paragraphs.
  for (const list of runs) {
    for (const run of list) {
      if (offset <= run.text.length && session) return { shape, run: run.props ?? {} };
      offset -= run.text.length;
    }
    offset -= 1;
  }
  return { shape, run: runs.flat()[0]?.props ?? {} };
}
