// A titled part of the Format Background pane, and how its parts hand a background to the pane.
import type { ReactNode } from "react";
import type { Background } from "../../model";

/** Sets the target's background (none: it inherits again) with the target's hide flag. */
export type Send = (background: Background | null) => void;

export function Section({ title, children, testId }: { readonly title?: string; readonly children?: ReactNode; readonly testId?: string }) {
  return (
    <section data-testid={testId} className="flex flex-col gap-1.5 border-t border-ui-border px-3 py-2">
      {title ? <h3 className="text-[11px] font-semibold uppercase tracking-wide text-ui-muted">{title}</h3> : null}
      {children}
    </section>
  );
}
