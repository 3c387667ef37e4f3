// What a press on the stage hit: the innermost shape under the pointer (the leaf) and the slide's
// top-level shape around it; nothing on the transformer or a handle, which take their own presses.
import type { NodeId } from "../../model";

/** The part of a canvas node the hit test reads. */
export interface HitNode {
  name(): string;
  getAttr(attr: string): unknown;
  getParent(): HitNode | null;
  getClassName(): string;
}

export type Hit =
  { readonly kind: "none" } | { readonly kind: "handle" } | { readonly kind: "shape"; readonly leaf: NodeId; readonly top: NodeId };

export function hitShape(target: HitNode | null): Hit {
  let leaf: NodeId | undefined;
  let top: NodeId | undefined;
  for (let node = target; node; node = node.getParent()) {
    if (node.getClassName() === "Transformer" || node.name().split(" ").includes("edit-handle")) return { kind: "handle" };
    const id = node.getAttr("shapeId");
    if (typeof id === "number") {
      leaf ??= id;
      if (node.name().split(" ").includes("shape")) top = id;
    }
  }
  return leaf !== undefined && top !== undefined ? { kind: "shape", leaf, top } : { kind: "none" };
}
