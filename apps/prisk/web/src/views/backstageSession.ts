// The backstage's recent list over the window's document session. A recent file opens through the
// close guard's open: the shell puts it into this window only while the window is empty.
import type { BackstageSession } from "../chrome/backstage/session";
import type { CloseGuard } from "../services/closeGuard/CloseGuard";
import type { DocumentSession } from "../services/session/DocumentSession";

export function backstageSession(session: DocumentSession, guard: CloseGuard, ai?: BackstageSession["ai"]): BackstageSession {
  const connectors = session.backend.connectors;
  return {
    ...(ai ? { ai } : {}),
    ...(connectors ? { connectors: { fileExtensions: connectors.extensions } } : {}),
    // Read when asked, never copied: whether a connection exists changes while the page lives (a
    // spread would keep the answer of the moment the object was made).
    get canSaveRemote() {
      return connectors ? session.canSaveRemote() : undefined;
    },
    get recent() {
      return session.getState().recent;
    },
    // The connections too: Save As becomes the page that saves on one as soon as one exists.
    subscribe: (listener) => {
      const unsubscribe = [session.subscribe(listener), connectors?.subscribe(listener)];
      return () => unsubscribe.forEach((stop) => stop?.());
    },
    refresh: () => session.refresh(),
    openRecent: (entry) => guard.runOpen(() => session.openRecent(entry)),
    connectionName: (id) => session.backend.connectors?.connection(id)?.name,
  };
}
