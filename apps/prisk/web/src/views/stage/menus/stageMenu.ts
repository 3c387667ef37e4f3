// The stage's menus by kind, built from the store's state when they open: on a shape, on the
// slide's background, on a guide, anywhere in master view, and on a table's cells.
import type { ContextMenuEntry } from "../../../chrome/controls/ContextMenu";
import { notYet } from "../../../engine/ShapePathCache";
import { shapeQuery } from "../../../engine/shapeQuery";
import { editablePath } from "../../../geometry/editPoints";
import type { Guide, Shape } from "../../../model";
import type { Translator } from "../../../services/i18n/catalogs";
import type { EditorStore } from "../../../store/EditorStore";
import type { MenuEnv } from "./menuEnv";
import { shapeMenu } from "./shapeMenu";
import { guideMenu, masterMenu, slideMenu } from "./slideMenus";
import { tableMenu } from "./tableMenu";

export type BuiltMenu =
  { readonly kind: "shape" | "slide" | "master" | "table" } | { readonly kind: "guide"; readonly index: number; readonly guide?: Guide };

/** Whether the cached outline of the shape is one editable path. */
function outlineEditable(store: EditorStore): (shape: Shape) => boolean {
  return (shape) => {
    const query = shapeQuery(shape);
    const entry = query ? store.shapePaths.peek(query) : undefined;
    return entry !== notYet && editablePath(shape, entry?.paths) !== undefined;
  };
}

export function stageMenu(store: EditorStore, menu: BuiltMenu, t: Translator): ContextMenuEntry[] {
  const state = store.getState();
  const env: MenuEnv = { t, store, editablePath: outlineEditable(store) };
  switch (menu.kind) {
    case "shape":
      return shapeMenu(state, env);
    case "slide":
      return slideMenu(state, env);
    case "master":
      return masterMenu(state, env);
    case "table":
      return tableMenu(state, env);
    case "guide":
      return guideMenu(state, env, menu.index, menu.guide);
  }
}
