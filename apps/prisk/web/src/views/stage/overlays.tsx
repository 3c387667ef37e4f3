// The places on the stage that other parts of the editor fill: handles and previews drawn in the
// scene, page elements above the canvas, and the entries of the stage's context menus.
// Each reads what it needs from the store; the scene ones draw in slide pixels.
import type { ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { Guide, NodeId } from "../../model";
import type { Translator } from "../../services/i18n/catalogs";
import type { EditorStore } from "../../store/EditorStore";
import { CropOverlay } from "../picture/CropOverlay";
import { TableOverlay } from "../table/TableOverlay";
import { TextEditingControls } from "../text/TextEditingControls";
import { AnimationOverlays } from "./animation/AnimationOverlays";
import { StageHandles } from "./handles/StageHandles";
import { stageMenu } from "./menus/stageMenu";
import type { SceneSlotProps } from "./sceneSlotProps";
import { DrawingTools } from "./tools/DrawingTools";

/**
 * Drawn in the scene above the snap lines: edit points, adjust and connector handles, site dots,
 * connector and shape-drawing previews. Their nodes are named "edit-handle" so that a press on
 * them is theirs.
 */
export function SceneOverlays(props: SceneSlotProps) {
  return (
    <>
      <StageHandles {...props} />
      <DrawingTools {...props} />
    </>
  );
}

export interface PageSlotProps {
  readonly store: EditorStore;
  readonly scale: number;
  /** Opens a stage menu at a window point. */
  readonly openMenu: (at: { readonly x: number; readonly y: number }, menu: StageMenu) => void;
}

/**
 * Page elements above the canvas: the table overlay, the autofit and picture-placeholder buttons,
 * the text overlay, animation badges, the custom-path surface, the stage preview and the crop overlay.
 */
export function PageOverlays({ store, scale, openMenu }: PageSlotProps) {
  return (
    <>
      <TableOverlay store={store} scale={scale} onMenu={(at) => openMenu(at, { kind: "table" })} />
      <TextEditingControls scale={scale} />
      <AnimationOverlays />
      <CropOverlay store={store} scale={scale} />
    </>
  );
}

export type StageMenu =
  | { readonly kind: "shape" | "slide" | "master" | "table" }
  | { readonly kind: "guide"; readonly index: number; readonly guide?: Guide; readonly shape?: NodeId }
  | { readonly kind: "items"; readonly items: readonly ContextMenuEntry[] };

/** The entries of a stage menu, built from the store's state when it opens; a menu without entries does not open. */
export function stageMenuItems(store: EditorStore, menu: StageMenu, t: Translator): readonly ContextMenuEntry[] {
  return menu.kind === "items" ? menu.items : stageMenu(store, menu, t);
}
