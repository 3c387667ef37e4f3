// Hyperlinks and slide references in the engine's JSON form.
import type { NodeId } from "./ids";

export type SlideRef =
  { readonly kind: "id"; readonly value: NodeId } | { readonly kind: "first" | "last" | "next" | "previous" | "lastViewed" };

export type HyperlinkTarget =
  | { readonly kind: "url"; readonly value: string }
  | { readonly kind: "slide"; readonly value: SlideRef }
  | { readonly kind: "endShow" }
  | { readonly kind: "customShow"; readonly value: { readonly id: number; readonly returnAfter: boolean } };

export interface Hyperlink {
  readonly target: HyperlinkTarget;
  readonly tooltip?: string;
}
