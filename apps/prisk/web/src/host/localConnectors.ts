import type { ConnectorsHost } from "./Backend";

/**
 * The remote-storage client while documents are only local files: it takes no save and marks no
 * title.
 */
export function localConnectors(): ConnectorsHost {
  return {
    trySave: () => Promise.resolve(undefined),
    localSaved: () => undefined,
    decorateTitle: (text) => text,
    subscribe: () => () => undefined,
  };
}
