// A titled part of the Format Background pane, and how its parts hand a background to the pane.
import type { ReactNode } from "react";
import type { Background } from "../../model";
import type { PaneTarget } from "./backgroundEdits";

/**
 * Sets the target's background that `make` builds (none: it inherits again; undefined: nothing is
 * sent) with the target's hide flag. It builds from the target as the requests before it left it:
 * an angle typed right after a stop was moved keeps the stop where it went.
 */
export type Send = (make: (now: PaneTarget) => Background | null | undefined) => void;

export function Section({ title, children, testId }: { readonly title?: string; readonly children?: ReactNode; readonly testId?: string }) {
  return (
    <section data-testid={testId} className="flex flex-col gap-1.5 border-t border-ui-border px-3 py-2">
      {title ? <h3 className="text-[11px] font-semibold uppercase tracking-wide text-ui-muted">{title}</h3> : null}
      {children}
    </section>
  );
}
