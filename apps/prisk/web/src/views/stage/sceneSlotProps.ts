// What the stage hands each overlay it draws in the scene. It stands apart from the overlays'
// list so that the overlays it names do not import the list back.
import type { ContextMenuEntry } from "../../chrome/controls/ContextMenu";
import type { Shape } from "../../model";

/** What the stage hands the scene's overlays. */
export interface SceneSlotProps {
  /** Screen pixels per slide pixel. */
  readonly scale: number;
  /** Opens a menu of these entries at a window point. */
  readonly openMenu: (at: { readonly x: number; readonly y: number }, items: readonly ContextMenuEntry[]) => void;
  /** Draws a shape with other values while a gesture runs; none to draw the model again. */
  readonly preview: (shape: Shape | undefined) => void;
}
