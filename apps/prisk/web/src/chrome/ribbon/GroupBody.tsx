import type { RibbonGroup } from "./types";

/** A group's items in a row, 2 px apart, above its label. */
export function GroupBody({ group }: { readonly group: RibbonGroup }) {
  return (
    <div role="group" aria-label={group.label} className="flex h-full flex-col">
      <div className="flex min-h-0 flex-1 items-start gap-0.5">{group.items}</div>
      <div className="h-3 whitespace-nowrap text-center text-[10px] leading-3 text-ui-muted">{group.label}</div>
    </div>
  );
}
