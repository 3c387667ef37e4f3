// Text editing: the core ends a session and sends its change (starting and typing come with the
// shape actions).
import type { PriskCommand, TextBody } from "../../model";
import type { EditingSession } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { editableText, shapeText } from "../findShape";
import { foundShape } from "../queries";
import { run } from "./editing";

/** Ends the text-editing session and sends its change. */
export async function commitEdit(store: EditorStore): Promise<void> {
  const session = store.getState().ui.editing;
  if (!session) return;
  store.set({ ui: { editing: undefined } });
  await run(store, pendingText(store, session));
}

function pendingText(store: EditorStore, session: EditingSession): PriskCommand | undefined {
  const shape = foundShape(store.getState(), session.shape)?.shape;
  if (!shape || session.cell) return undefined; // table cells: their editing comes with the tables
  const stored = shapeText(shape);
  if (stored && !session.body && editableText(stored) === session.text) return undefined;
  const body = session.body ?? bodyFromText(session.text, stored);
  if (stored && JSON.stringify(stored) === JSON.stringify(body)) return undefined;
  return { type: "setTextBody", shape: shape.id, body };
}

/** A body for edited plain text: unchanged lines keep their paragraph, changed ones its style. */
function bodyFromText(text: string, stored: TextBody | undefined): TextBody {
  const old = stored?.paragraphs ?? [];
  const props = stored?.props ?? { anchor: "top", wrap: true, autofit: "none" };
  const paragraphs = text.split("\n").map((line, i) => {
    const base = old[i] ?? old[old.length - 1];
    if (old[i] && old[i].runs.map((r) => r.text.replaceAll("\n", "\v")).join("") === line) return old[i];
    const runProps = base?.runs[0]?.props;
    const textRun = { text: line.replaceAll("\v", "\n"), ...(runProps ? { props: runProps } : {}) };
    return { ...(base?.props ? { props: base.props } : {}), runs: [textRun] };
  });
  return { props, paragraphs };
}
