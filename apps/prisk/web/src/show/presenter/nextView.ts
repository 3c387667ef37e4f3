// What the console's next box shows: the current slide one build further while it has click
// steps left, else the next slide from its start, else the end.
import type { ShowState } from "../controller/reduceShow";

export type NextView =
  { readonly kind: "slide"; readonly index: number; readonly step: number } | { readonly kind: "end" } | { readonly kind: "none" };

export function nextView(show: Pick<ShowState, "index" | "count" | "step" | "steps" | "ended" | "loop">): NextView {
  if (show.ended) return { kind: "none" };
  if (show.step < (show.steps[show.index] ?? 0)) return { kind: "slide", index: show.index, step: show.step + 1 };
  if (show.index + 1 < show.count) return { kind: "slide", index: show.index + 1, step: 0 };
  if (show.loop && show.count > 1) return { kind: "slide", index: 0, step: 0 };
  return { kind: "end" };
}
