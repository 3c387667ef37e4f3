import type { ReactNode } from "react";
import { useInCompactStrip } from "../ui/CompactStripContext";

/** A row of controls inside a ribbon group; in the compact strip its children join the strip's row. */
export function ButtonRow({ children }: { readonly children?: ReactNode }) {
  return useInCompactStrip() ? <>{children}</> : <div className="flex flex-row items-center gap-0.5">{children}</div>;
}

/** A centred column of controls inside a ribbon group; in the compact strip its children join the strip's row. */
export function ButtonColumn({ children }: { readonly children?: ReactNode }) {
  return useInCompactStrip() ? <>{children}</> : <div className="flex flex-col items-center justify-center gap-0.5">{children}</div>;
}
