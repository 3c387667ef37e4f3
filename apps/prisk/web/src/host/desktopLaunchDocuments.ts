import type { LaunchDocuments, LaunchDocumentsHost } from "./Backend";
import { holding, type Shell } from "./bridge";

export const openDocumentEvent = "velkora://open-document";

/** The files the shell queued for this window, and the event that says more have arrived. */
export function desktopLaunchDocuments(shell: Shell): LaunchDocumentsHost {
  return {
    pending: () => shell.invoke<boolean>("launch_pending"),
    take: (open) => shell.invoke<LaunchDocuments>("take_launch_documents", { open, ...holding(shell) }),
    subscribe: (listener) => {
      try {
        return shell.listen(openDocumentEvent, () => listener());
      } catch {
        return () => undefined;
      }
    },
  };
}
