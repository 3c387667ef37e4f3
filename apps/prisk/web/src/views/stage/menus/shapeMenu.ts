// The menu of a shape on the stage: clipboard, text and points, order, grouping, and the panes
// of the selection.
import type { ContextMenuEntry } from "../../../chrome/controls/ContextMenu";
import { group, ungroup, zOrder } from "../../../store/actions/arrange";
import { copy, cut, duplicateSelection, paste } from "../../../store/actions/clipboard";
import { setEditPoints } from "../../../store/actions/handles";
import { deleteSelection } from "../../../store/actions/shapes";
import { startEdit } from "../../../store/actions/text";
import { openDialog, openFormatPane } from "../../../store/actions/view";
import type { EditorState } from "../../../store/EditorState";
import { selectedShapes } from "../../../store/queries";
import { pictureMenuItems } from "../../picture/PictureButtons";
import { item, separator, type MenuEnv } from "./menuEnv";

export function shapeMenu(state: EditorState, { t, store, editablePath }: MenuEnv): ContextMenuEntry[] {
  const shapes = selectedShapes(state);
  const none = shapes.length === 0;
  const one = shapes.length === 1 ? shapes[0] : undefined;
  const oneAuto = one?.kind.kind === "auto" ? one : undefined;
  const line = oneAuto?.kind.kind === "auto" && oneAuto.kind.value.geometry === "line";
  const order = (op: "bringToFront" | "bringForward" | "sendBackward" | "sendToBack", shortcut: string) =>
    item(op, t(`prisk.order.${op}`), () => zOrder(store, op), { shortcut, disabled: none });
  return [
    item("cut", t("cmd.cut"), () => cut(store), { shortcut: "Mod+X", disabled: none }),
    item("copy", t("cmd.copy"), () => copy(store), { shortcut: "Mod+C", disabled: none }),
    item("paste", t("cmd.paste"), () => paste(store), { shortcut: "Mod+V", disabled: state.ui.clipboard === undefined }),
    item("duplicate", t("prisk.duplicate"), () => duplicateSelection(store), { shortcut: "Mod+D", disabled: none }),
    item("delete", t("cmd.delete"), () => deleteSelection(store), { shortcut: "Del", disabled: none }),
    separator,
    item("editText", t("prisk.editText"), () => oneAuto && startEdit(store, oneAuto.id), { shortcut: "F2", disabled: !oneAuto || line }),
    item("editPoints", t("prisk.editPoints"), () => setEditPoints(store, true), { disabled: !oneAuto || !editablePath(oneAuto) }),
    separator,
    order("bringToFront", "Mod+Shift+]"),
    order("bringForward", "Mod+]"),
    order("sendBackward", "Mod+["),
    order("sendToBack", "Mod+Shift+["),
    separator,
    item("group", t("prisk.group"), () => group(store), { shortcut: "Mod+G", disabled: shapes.length < 2 }),
    item("ungroup", t("prisk.ungroup"), () => ungroup(store), {
      shortcut: "Mod+Shift+G",
      disabled: !shapes.some((s) => s.kind.kind === "group"),
    }),
    separator,
    ...(one?.kind.kind === "picture" ? pictureMenuItems(store, t) : []),
    item("alt", t("prisk.editAltDots"), () => one && openDialog(store, { kind: "alt", shape: one.id }), { disabled: !one }),
    item("format", t("prisk.formatShapeDots"), () => openDialog(store, { kind: "format" }), { disabled: none }),
    item("sizePosition", t("prisk.sizePositionDots"), () => openFormatPane(store, "size"), { disabled: none }),
    ...(shapes.some((s) => s.kind.kind === "auto")
      ? [item("textOptions", t("prisk.textOptionsDots"), () => openFormatPane(store, "text"))]
      : []),
  ];
}
