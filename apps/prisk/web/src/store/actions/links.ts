// Links in text and click actions on shapes.
import type { Hyperlink, PriskCommand } from "../../model";
import { wrapCommands } from "../../model";
import { hyperlinkCommands, linkAt } from "../commands/links";
import type { EditorStore } from "../EditorStore";
import { selectedShapes } from "../queries";
import { run } from "./editing";
import { endSession, pendingText, sessionBody } from "./text";

/** The link at the caret of a shape's session (or the one kept for the link dialog), else the one selected shape's click action. */
export function currentLink(store: EditorStore): Hyperlink | undefined {
  const state = store.getState();
  const session = state.ui.editing ?? store.linkEdit;
  if (session && !session.cell) return linkAt(sessionBody(store, session), session.end);
  const shapes = selectedShapes(state);
  return shapes.length === 1 ? shapes[0]?.clickAction : undefined;
}

/** Links the word at the caret or the selected text; without either, sets the link as the click action. */
export async function setLink(store: EditorStore, link: Hyperlink | null): Promise<void> {
  const open = store.getState().ui.editing;
  const session = open ?? store.linkEdit;
  store.linkEdit = undefined;
  if (session && !session.cell) {
    const links = hyperlinkCommands(session.shape, session.text, session.start, session.end, link);
    if (links.length > 0) {
      const pending = open ? pendingText(store, open) : undefined;
      await run(store, wrapCommands(pending ? [pending, ...links] : links));
      return;
    }
  }
  await setAction(store, link);
}

/** Ends text editing and sets the selected shapes' click action, the session's text in front of it. */
export async function setAction(store: EditorStore, action: Hyperlink | null): Promise<void> {
  const shapes = store.getState().ui.selection;
  const set: PriskCommand[] = shapes.length > 0 ? [{ type: "setClickAction", shapes, action }] : [];
  const session = store.getState().ui.editing;
  if (session) await endSession(store, session, set);
  else await run(store, wrapCommands(set));
}
