// The backstage's recent list over the window's document session. A recent file opens through the
// close guard's open: the shell puts it into this window only while the window is empty.
import type { BackstageSession } from "../chrome/backstage/session";
import type { CloseGuard } from "../services/closeGuard/CloseGuard";
import type { DocumentSession } from "../services/session/DocumentSession";

export function backstageSession(session: DocumentSession, guard: CloseGuard, ai?: BackstageSession["ai"]): BackstageSession {
  const connectors = session.backend.connectors;
  return {
    ...(ai ? { ai } : {}),
    ...(connectors
      ? {
          connectors: { fileExtensions: connectors.extensions },
          get canSaveRemote() {
            return session.canSaveRemote();
          },
        }
      : {}),
    get recent() {
      return session.getState().recent;
    },
    subscribe: session.subscribe,
    refresh: () => session.refresh(),
    openRecent: (entry) => guard.runOpen(() => session.openRecent(entry)),
    connectionName: (id) => session.backend.connectors?.connection(id)?.name,
  };
}
