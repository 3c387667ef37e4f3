import { useEffect, useRef } from "react";
import type { CloseHooks } from "./Backend";

/**
 * Answers the shell's close requests for this window: a document without unsaved changes lets the
 * window close; one with unsaved changes keeps it open, as there is no question to ask yet.
 * Answers the function that stops listening.
 */
export function watchCloseRequests(hooks: CloseHooks, dirty: () => boolean): () => void {
  let closing = false;
  return hooks.listen(() => {
    if (closing) return;
    if (dirty()) {
      hooks.cancelled().catch(() => undefined);
      return;
    }
    closing = true;
    hooks
      .setGuard(false)
      .then(() => hooks.close())
      .catch(() => undefined)
      .finally(() => (closing = false));
  });
}

/** Keeps `watchCloseRequests` on the host's close hooks while the page shows. */
export function useCloseRequests(hooks: CloseHooks | undefined, dirty: boolean): void {
  const latest = useRef(dirty);
  useEffect(() => {
    latest.current = dirty;
  });
  useEffect(() => (hooks ? watchCloseRequests(hooks, () => latest.current) : undefined), [hooks]);
}
