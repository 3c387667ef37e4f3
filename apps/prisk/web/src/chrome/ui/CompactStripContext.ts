import { createContext, useContext } from "react";

/**
 * True for the controls of the compact command strip, which then draw their touch form; every
 * bottom sheet resets it for its content.
 */
export const CompactStripContext = createContext(false);

export function useInCompactStrip(): boolean {
  return useContext(CompactStripContext);
}
