// The editor's keyboard shortcuts: the file keys, the edit keys through the editor key map, text
// formatting, the slide's keys and the help list.
import type { ShortcutEntry, ShortcutMap } from "../chrome/shortcuts/ShortcutMap";
import { isInField } from "../chrome/shortcuts/ShortcutMap";
import type { RunProperties } from "../model";
import type { Translator } from "../services/i18n/catalogs";
import { applyRunPatch, stepFont } from "../store/actions/text";
import { shortcut } from "../store/actions/shortcuts";
import { canPaste } from "../store/actions/clipboard";
import { toggleGrid, toggleGuides } from "../store/actions/guides";
import { stepHandle } from "../store/actions/handles";
import { stepMasterLevel } from "../store/actions/master";
import { openDialog } from "../store/actions/view";
import type { EditorStore } from "../store/EditorStore";
import { caretFormat } from "../store/caretFormat";
import { editorKeyAction, type EditorKeyAction } from "./editorKeyAction";
import type { PresentFrom } from "./presentContext";

/** What the shortcuts run that the root holds. */
export interface ShortcutOperations {
  readonly newDocument: () => void;
  readonly open: () => void;
  readonly closeWindow?: () => void;
  readonly save: () => void;
  readonly saveAs: () => void;
  readonly print: () => void;
  readonly showShortcuts: () => void;
  readonly present?: (from: PresentFrom) => void;
}

const editKeys: readonly (readonly [string, string, string])[] = [
  ["Mod+Z", "cmd.undo", "sc.edit"],
  ["Mod+Y", "cmd.redo", "sc.edit"],
  ["Mod+Shift+Z", "cmd.redo", "sc.edit"],
  ["Mod+A", "prisk.sc.selectAll", "sc.edit"],
  ["Escape", "prisk.sc.deselect", "sc.edit"],
  ["Enter", "prisk.sc.editText", "sc.edit"],
  ["F2", "prisk.sc.editText", "sc.edit"],
  ["Delete", "prisk.sc.delete", "sc.edit"],
  ["Backspace", "prisk.sc.delete", "sc.edit"],
  ["Mod+C", "prisk.sc.copy", "sc.edit"],
  ["Mod+X", "prisk.sc.cut", "sc.edit"],
  ["Mod+V", "cmd.paste", "sc.edit"],
  ["Mod+D", "prisk.duplicate", "sc.edit"],
  ["Mod+G", "prisk.group", "sc.edit"],
  ["Mod+Shift+G", "prisk.ungroup", "sc.edit"],
  ["Mod+Shift+]", "prisk.order.bringToFront", "prisk.sc.slide"],
  ["Mod+]", "prisk.order.bringForward", "prisk.sc.slide"],
  ["Mod+Shift+[", "prisk.order.sendToBack", "prisk.sc.slide"],
  ["Mod+[", "prisk.order.sendBackward", "prisk.sc.slide"],
  ["ArrowLeft", "prisk.sc.nudgeLeft", "prisk.sc.slide"],
  ["ArrowRight", "prisk.sc.nudgeRight", "prisk.sc.slide"],
  ["ArrowUp", "prisk.sc.nudgeUp", "prisk.sc.slide"],
  ["ArrowDown", "prisk.sc.nudgeDown", "prisk.sc.slide"],
  ["Shift+ArrowLeft", "prisk.sc.nudgeLeft10", "prisk.sc.slide"],
  ["Shift+ArrowRight", "prisk.sc.nudgeRight10", "prisk.sc.slide"],
  ["Shift+ArrowUp", "prisk.sc.nudgeUp10", "prisk.sc.slide"],
  ["Shift+ArrowDown", "prisk.sc.nudgeDown10", "prisk.sc.slide"],
  ["Mod+ArrowLeft", "prisk.sc.nudgeFine", "prisk.sc.slide"],
  ["Mod+ArrowRight", "prisk.sc.nudgeFine", "prisk.sc.slide"],
  ["Mod+ArrowUp", "prisk.sc.nudgeFine", "prisk.sc.slide"],
  ["Mod+ArrowDown", "prisk.sc.nudgeFine", "prisk.sc.slide"],
];

/** Whether the store's `shortcut` will carry the action out now, so that other keys reach the page. */
export function takes(store: EditorStore, action: EditorKeyAction): boolean {
  const { ui } = store.getState();
  const selected = ui.selection.length > 0;
  switch (action.kind) {
    case "open":
    case "save":
      return false;
    case "undo":
    case "redo":
    case "selectAll":
      return true;
    case "paste":
      return canPaste(store) && ui.editing === undefined;
    case "editText":
      return ui.editing === undefined && ui.selection.length === 1;
    case "nudge":
      return ui.editing === undefined && (selected || ui.handleFocus !== undefined);
    case "deselect":
      return (
        selected ||
        ui.pathDraw ||
        ui.animPainter !== undefined ||
        ui.drawMode !== undefined ||
        ui.handleFocus !== undefined ||
        ui.editPoints !== undefined
      );
    default:
      return selected;
  }
}

/**
 * The shortcut map. An edit key runs the store's `shortcut` with the key map's action and declines
 * the key when nothing handled it. Formatting keys work in a field only while text is edited.
 */
export function editorShortcuts(store: EditorStore, ops: ShortcutOperations, t: Translator): ShortcutMap {
  const fileIo = () => store.getState().doc.fileIo;
  const editingOrOutside = (event: KeyboardEvent) => store.getState().ui.editing !== undefined || !isInField(event);
  const file = (label: string, run: () => unknown): ShortcutEntry => ({ label: t(label), group: t("sc.file"), inField: true, run });
  const withFiles = (run: () => void) => () => {
    if (fileIo()) run();
  };
  const format = (label: string, run: () => unknown): ShortcutEntry => ({
    label: t(label),
    group: t("sc.format"),
    inField: true,
    when: editingOrOutside,
    run,
  });
  // The flip and the step read the run once the requests before them are answered.
  const flip = (pick: (run: RunProperties) => RunProperties) => () => {
    if (!caretFormat(store.getState())) return false;
    void applyRunPatch(store, pick);
    return true;
  };
  const fontStep = (direction: 1 | -1) => () => {
    if (!caretFormat(store.getState())) return false;
    void stepFont(store, direction);
    return true;
  };
  const viewFlag = (label: string, toggle: (store: EditorStore) => Promise<void>): ShortcutEntry => ({
    label: t(label),
    group: t("tab.view"),
    run: () => {
      if (!store.getState().doc.pres) return false;
      void toggle(store);
      return true;
    },
  });
  const entries: [string, ShortcutEntry][] = [
    ["Mod+N", file("prisk.sc.newPres", ops.newDocument)],
    ["Mod+O", file("cmd.open", withFiles(ops.open))],
    ...(ops.closeWindow ? [["Mod+W", file("cmd.closeWindow", ops.closeWindow)] as [string, ShortcutEntry]] : []),
    ["Mod+S", file("cmd.save", withFiles(ops.save))],
    ["F12", file("cmd.saveAs", withFiles(ops.saveAs))],
    ["Mod+Shift+S", file("cmd.saveAs", withFiles(ops.saveAs))],
    ["Mod+P", file("sc.printTip", ops.print)],
    ["Mod+/", { label: t("shortcuts.title"), inField: true, run: ops.showShortcuts }],
    ...editKeys.map(([keys, label, group]): [string, ShortcutEntry] => [
      keys,
      {
        label: t(label),
        group: t(group),
        run: (event) => {
          const action = editorKeyAction(event);
          if (!action || !takes(store, action)) return false;
          void shortcut(store, action);
          return true;
        },
      },
    ]),
    [
      "Mod+B",
      format(
        "fmt.bold",
        flip((run) => ({ bold: !run.bold })),
      ),
    ],
    [
      "Mod+I",
      format(
        "fmt.italic",
        flip((run) => ({ italic: !run.italic })),
      ),
    ],
    [
      "Mod+U",
      format(
        "fmt.underline",
        flip((run) => ({ underline: run.underline !== undefined && run.underline !== "none" ? "none" : "single" })),
      ),
    ],
    [
      "Mod+K",
      format("prisk.link.insert", () => {
        const { ui } = store.getState();
        if (ui.editing === undefined && ui.selection.length === 0) return false;
        openDialog(store, { kind: "link" });
        return true;
      }),
    ],
    ["Mod+Shift+>", format("prisk.fontBigger", fontStep(1))],
    ["Mod+Shift+<", format("prisk.fontSmaller", fontStep(-1))],
    ...(ops.present ? presentKeys(ops.present, t) : []),
    // With the master's body selected, Tab picks the text level that master formatting applies to.
    ["Tab", { label: t("prisk.sc.handleNext"), group: t("prisk.sc.slide"), run: () => stepMasterLevel(store, 1) || stepHandle(store, 1) }],
    [
      "Shift+Tab",
      { label: t("prisk.sc.handlePrev"), group: t("prisk.sc.slide"), run: () => stepMasterLevel(store, -1) || stepHandle(store, -1) },
    ],
    ["Shift+F9", viewFlag("prisk.view.gridlines", toggleGrid)],
    ["Alt+F9", viewFlag("prisk.view.guides", toggleGuides)],
  ];
  return new Map(entries);
}

function presentKeys(present: (from: PresentFrom) => void, t: Translator): [string, ShortcutEntry][] {
  const entry = (label: string, from: PresentFrom): ShortcutEntry => ({
    label: t(label),
    group: t("prisk.slideShow"),
    run: () => present(from),
  });
  return [
    ["F5", entry("prisk.sc.presentFirst", "beginning")],
    ["Shift+F5", entry("prisk.sc.presentCurrent", "current")],
    ["Alt+F5", entry("prisk.sc.presenter", "presenter")],
  ];
}
