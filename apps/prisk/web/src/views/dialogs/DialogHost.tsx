// The store's open dialog, shown by its kind. A kind whose dialog the page does not have closes
// at once, so that the store never holds a dialog nobody shows.
import { useEffect, type ComponentType } from "react";
import { closeDialog } from "../../store/actions/view";
import type { Dialog } from "../../store/EditorState";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { ChangeChartTypeDialog, InsertChartDialog } from "../chart/ChartTypeDialogs";
import { EditDataDialog } from "../chart/EditDataDialog";
import { AnimationTimingDialog } from "../anim/AnimationTimingDialog";
import { TrimMediaHost } from "../anim/MediaEditing";
import { PosterChooser } from "../media/PosterChooser";
import { ReplacePictureChooser } from "../picture/ReplacePictureChooser";
import { InsertTableDialog } from "../table/InsertTableDialog";
import { CellLayoutDialog } from "../table/CellLayoutDialog";
import { SplitCellsDialog } from "../table/SplitCellsDialog";
import { ActionDialog } from "./ActionDialog";
import { AltTextDialog } from "./AltTextDialog";
import { CustomShowsDialog } from "./CustomShowsDialog";
import { FormatShapeDialog } from "./FormatShapeDialog";
import { GridGuidesDialog } from "./GridGuidesDialog";
import { HfDialog } from "./HfDialog";
import { LinkDialog } from "./LinkDialog";
import { RenameLayoutDialog, RenameSectionDialog } from "./RenameDialogs";
import { SetupShowDialog } from "./SetupShowDialog";
import { SlideScaleDialog, SlideSizeDialog } from "./SlideSizeDialogs";

export interface DialogProps {
  readonly dialog: Dialog;
  readonly onClose: () => void;
}

/** The dialogs by kind; each joins as it is built. */
const dialogs: Readonly<Record<string, ComponentType<DialogProps>>> = {
  insertChart: InsertChartDialog,
  chartType: ChangeChartTypeDialog,
  editData: EditDataDialog,
  animTiming: AnimationTimingDialog,
  trimMedia: TrimMediaHost,
  headerFooter: ({ dialog, onClose }) => <HfDialog tab={dialog["tab"] === "notes" ? "notes" : "slide"} onClose={onClose} />,
  slideSize: SlideSizeDialog,
  slideScale: SlideScaleDialog,
  renameLayout: RenameLayoutDialog,
  renameSection: RenameSectionDialog,
  format: FormatShapeDialog,
  alt: AltTextDialog,
  gridGuides: GridGuidesDialog,
  link: LinkDialog,
  action: ActionDialog,
  setUpShow: SetupShowDialog,
  customShows: CustomShowsDialog,
  insertTable: InsertTableDialog,
  splitCells: SplitCellsDialog,
  cellLayout: CellLayoutDialog,
};

export function DialogHost() {
  const store = useEditorStore();
  const dialog = useEditor((s) => s.ui.dialog);
  const Shown = dialog ? dialogs[dialog.kind] : undefined;
  useEffect(() => {
    if (dialog && !Shown) closeDialog(store);
  }, [dialog, Shown, store]);
  return (
    <>
      {dialog && Shown ? <Shown dialog={dialog} onClose={() => closeDialog(store)} /> : null}
      <ReplacePictureChooser />
      <PosterChooser />
    </>
  );
}
