// The menus of point editing: on an edit point, and on the outline between points. Each item
// hands the changed commands to `commit`, or leaves the mode.
import type { ContextMenuEntry, ContextMenuItem } from "../../../chrome/controls/ContextMenu";
import { addPoint, deletePoint, setSegmentKind, smoothPoint, toggleClosed } from "../../../geometry/editPoints";
import type { PathCmd } from "../../../model";
import type { Translator } from "../../../services/i18n/catalogs";

export interface EditPointActions {
  readonly commit: (commands: readonly PathCmd[]) => void;
  readonly exit: () => void;
}

const drawing = (c: PathCmd | undefined) => c !== undefined && c.kind !== "close" && c.kind !== "arcTo";

function closing(commands: readonly PathCmd[], t: Translator, act: EditPointActions): ContextMenuItem[] {
  const closed = commands[commands.length - 1]?.kind === "close";
  return [
    {
      id: closed ? "openPath" : "closePath",
      label: t(closed ? "prisk.editPoints.open" : "prisk.editPoints.close"),
      onSelect: () => act.commit(toggleClosed(commands)),
    },
    { id: "exitEditPoints", label: t("prisk.editPoints.exit"), onSelect: act.exit },
  ];
}

/** The menu of the point that the command at `index` ends. */
export function pointMenu(commands: readonly PathCmd[], index: number, t: Translator, act: EditPointActions): ContextMenuEntry[] {
  const removed = deletePoint(commands, index);
  // The segment that starts at the point: the next command, or the point's own when it is the last.
  const segment = drawing(commands[index + 1]) ? index + 1 : index;
  const curved = commands[segment]?.kind === "cubicTo";
  return [
    {
      id: "deletePoint",
      label: t("prisk.editPoints.delete"),
      disabled: removed === undefined,
      onSelect: () => {
        if (removed) act.commit(removed);
      },
    },
    {
      id: "smoothPoint",
      label: t("prisk.editPoints.smooth"),
      disabled: index <= 0,
      onSelect: () => act.commit(smoothPoint(commands, index)),
    },
    {
      id: curved ? "straightSegment" : "curvedSegment",
      label: t(curved ? "prisk.editPoints.straight" : "prisk.editPoints.curved"),
      disabled: segment === 0,
      onSelect: () => act.commit(setSegmentKind(commands, segment, curved ? "straight" : "curved")),
    },
    ...closing(commands, t, act),
  ];
}

/** The menu of the outline; `hit` is the segment under the pointer, if any. */
export function outlineMenu(
  commands: readonly PathCmd[],
  hit: { readonly index: number; readonly t: number } | undefined,
  t: Translator,
  act: EditPointActions,
): ContextMenuEntry[] {
  return [
    ...(hit
      ? [{ id: "addPoint", label: t("prisk.editPoints.add"), onSelect: () => act.commit(addPoint(commands, hit.index, hit.t)) }]
      : []),
    ...closing(commands, t, act),
  ];
}
