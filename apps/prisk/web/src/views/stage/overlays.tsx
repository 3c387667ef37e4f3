// The places on the stage that other parts of the editor fill: handles and previews drawn in the
// scene, page elements above the canvas, and the entries of the stage's context menus.
// Each reads what it needs from the store; the scene ones draw in slide pixels.
import type { ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { NodeId } from "../../model";
import type { EditorStore } from "../../store/EditorStore";
import { CropOverlay } from "../picture/CropOverlay";
import { TextEditingControls } from "../text/TextEditingControls";
import { AnimationOverlays } from "./animation/AnimationOverlays";

/**
 * Drawn in the scene above the snap lines: edit points, adjust and connector handles, site dots,
 * connector and shape-drawing previews. Their nodes are named "edit-handle" so that a press on
 * them is theirs.
 */
export function SceneOverlays() {
  return null;
}

/**
 * Page elements above the canvas: the table overlay, the autofit and picture-placeholder buttons,
 * the text overlay, animation badges, the custom-path surface, the stage preview and the crop overlay.
 */
export function PageOverlays({ store, scale }: { readonly store: EditorStore; readonly scale: number }) {
  return (
    <>
      <TextEditingControls scale={scale} />
      <AnimationOverlays />
      <CropOverlay store={store} scale={scale} />
    </>
  );
}

export type StageMenu =
  { readonly kind: "shape" | "slide" | "master" } | { readonly kind: "guide"; readonly index: number; readonly shape?: NodeId };

/** The entries of each stage menu; a menu without entries does not open. */
export const stageMenuItems: { readonly [kind in StageMenu["kind"]]: readonly ContextMenuEntry[] } = {
  shape: [],
  slide: [],
  master: [],
  guide: [],
};
