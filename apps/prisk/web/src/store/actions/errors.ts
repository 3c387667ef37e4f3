// Error toasts: every failed engine request becomes one, its message followed by the error code.
import { PriskApiError } from "../../engine/PriskApiError";
import { translate } from "../../services/i18n/locale";
import type { EditorStore } from "../EditorStore";

const lastToastId = new WeakMap<EditorStore, number>();

function errorText(error: unknown): string {
  if (error instanceof PriskApiError) return `${error.message} (${error.code})`;
  if (error instanceof Error) return error.message;
  return String(error);
}

/** Adds a toast for the error; toast ids count up from 1 for the store's lifetime. */
export function pushError(store: EditorStore, error: unknown): void {
  pushMessage(store, errorText(error));
}

/** Adds a toast for a file that could not be opened: its name and why. */
export function pushOpenError(store: EditorStore, name: string, error: unknown): void {
  pushMessage(store, translate("prisk.openFailed", { name, reason: errorText(error) }));
}

/** Adds a toast with the text. */
export function pushMessage(store: EditorStore, message: string): void {
  const id = (lastToastId.get(store) ?? 0) + 1;
  lastToastId.set(store, id);
  store.set({ ui: { toasts: [...store.getState().ui.toasts, { id, message }] } });
}

export function dismissToast(store: EditorStore, id: number): void {
  store.set({ ui: { toasts: store.getState().ui.toasts.filter((t) => t.id !== id) } });
}
