import { useEffect, useState } from "react";
import type { ConnectionManager, ConnectorState } from "../../services/remote/ConnectionManager";

/** The manager's state, re-rendered whenever it changes. */
export function useConnectors(manager: ConnectionManager): ConnectorState {
  const [state, setState] = useState(manager.getState);
  useEffect(() => {
    const update = () => setState(manager.getState());
    update();
    return manager.subscribe(update);
  }, [manager]);
  return state;
}
