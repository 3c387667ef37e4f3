import { useSyncExternalStore } from "react";
import type { AssistantSession, AssistantState } from "../session/AssistantSession";

export function useAssistantState(session: AssistantSession): AssistantState {
  return useSyncExternalStore(session.subscribe, session.getState);
}
