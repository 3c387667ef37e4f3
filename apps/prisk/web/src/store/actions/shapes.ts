// Shapes: the core's few shape actions.
import type { EditorStore } from "../EditorStore";
import { run } from "./editing";

export async function deleteSelection(store: EditorStore): Promise<void> {
  const ids = store.getState().ui.selection;
  if (ids.length > 0) await run(store, { type: "deleteShapes", ids });
}
