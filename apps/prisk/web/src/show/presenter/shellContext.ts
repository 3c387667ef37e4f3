// The shell a presenter view opens its audience window through, given by the root; none on a
// host without windows.
import { createContext, useContext } from "react";
import type { PresenterShell } from "../../host/bridge";

export const PresenterShellContext = createContext<PresenterShell | null>(null);

export const usePresenterShell = () => useContext(PresenterShellContext);
