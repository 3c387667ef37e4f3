// Error toasts: every failed engine request becomes one, its message followed by the error code;
// a failed open or save becomes a message in plain words that stays until it is dismissed.
import type { Toast } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { failureDetail, failureMessage, type FileAction } from "./fileFailure";

const lastToastId = new WeakMap<EditorStore, number>();

/** Adds a toast for the error; toast ids count up from 1 for the store's lifetime. */
export function pushError(store: EditorStore, error: unknown): void {
  pushMessage(store, failureDetail(error));
}

/**
 * Adds the message of a failed open or save: the file (when its name is known) and why, with the
 * technical text as its details. It stays until dismissed; a failed save offers Save As, since the
 * changes are still only in the window.
 */
export function pushFileFailure(store: EditorStore, action: FileAction, name: string | undefined, error: unknown): void {
  add(store, {
    message: failureMessage(action, name, error),
    detail: failureDetail(error),
    sticky: true,
    ...(action === "save" ? { offerSaveAs: true } : {}),
  });
}

/** Adds a toast with the text. */
export function pushMessage(store: EditorStore, message: string): void {
  add(store, { message });
}

function add(store: EditorStore, toast: Omit<Toast, "id">): void {
  const id = (lastToastId.get(store) ?? 0) + 1;
  lastToastId.set(store, id);
  store.set({ ui: { toasts: [...store.getState().ui.toasts, { id, ...toast }] } });
}

export function dismissToast(store: EditorStore, id: number): void {
  store.set({ ui: { toasts: store.getState().ui.toasts.filter((t) => t.id !== id) } });
}
