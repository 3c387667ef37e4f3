// The autosave choice of a document session for a view, drawn again when the session changes it.
import { useSyncExternalStore } from "react";

export interface KeepAutosaveSource {
  getState(): { readonly keepAutosave: boolean };
  subscribe(listener: () => void): () => void;
}

export function useKeepAutosave(session: KeepAutosaveSource): boolean {
  return useSyncExternalStore(session.subscribe, () => session.getState().keepAutosave);
}
