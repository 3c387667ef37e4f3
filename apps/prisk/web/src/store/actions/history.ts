// Undo and redo through the engine.
import type { EditorStore } from "../EditorStore";
import { applyEnvelope } from "./editing";
import { pushError } from "./errors";
import { commitEdit } from "./text";

export async function undo(store: EditorStore): Promise<void> {
  await history(store, "undo");
}

export async function redo(store: EditorStore): Promise<void> {
  await history(store, "redo");
}

async function history(store: EditorStore, which: "undo" | "redo"): Promise<void> {
  await commitEdit(store);
  try {
    const env = await store.enqueue(() => (which === "undo" ? store.api.undo() : store.api.redo()));
    applyEnvelope(store, env);
  } catch (error) {
    pushError(store, error);
  }
}
