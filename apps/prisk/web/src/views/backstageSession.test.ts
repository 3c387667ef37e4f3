import { describe, expect, it, vi } from "vitest";
import type { CloseGuard } from "../services/closeGuard/CloseGuard";
import type { DocumentSession } from "../services/session/DocumentSession";
import { backstageSession } from "./backstageSession";

/** A session whose connections can appear while the backstage's view of it lives. */
function sessionWith(connectors: boolean) {
  let canSave = false;
  const connectionListeners = new Set<() => void>();
  const session = {
    backend: connectors
      ? {
          connectors: {
            extensions: [".pptx"],
            subscribe: (listener: () => void) => (connectionListeners.add(listener), () => connectionListeners.delete(listener)),
            connection: () => undefined,
          },
        }
      : {},
    canSaveRemote: () => canSave,
    subscribe: () => () => undefined,
    getState: () => ({ recent: [] }),
  } as unknown as DocumentSession;
  const addConnection = () => {
    canSave = true;
    for (const listener of connectionListeners) listener();
  };
  return { view: backstageSession(session, {} as CloseGuard), addConnection };
}

describe("the backstage's view of the session", () => {
  it("reads whether it can save remotely when asked, and says so when a connection comes", () => {
    const { view, addConnection } = sessionWith(true);
    const listener = vi.fn();
    view.subscribe(listener);
    expect(view.canSaveRemote).toBe(false);
    addConnection();
    expect(listener).toHaveBeenCalled();
    expect(view.canSaveRemote).toBe(true);
  });

  it("has no remote saving without a connection manager", () => {
    expect(sessionWith(false).view.canSaveRemote).toBeUndefined();
  });
});
