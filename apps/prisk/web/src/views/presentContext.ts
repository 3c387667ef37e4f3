// How the ribbon and the keys start a show: the root's operation, reached through context.
import { createContext, useContext } from "react";

export type PresentFrom = "beginning" | "current" | "presenter" | "rehearse" | "recordBeginning" | "recordCurrent";

export const PresentContext = createContext<(from: PresentFrom) => void>(() => undefined);

export const usePresent = () => useContext(PresentContext);
