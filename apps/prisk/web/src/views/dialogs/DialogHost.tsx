// The store's open dialog, shown by its kind. A kind whose dialog the page does not have closes
// at once, so that the store never holds a dialog nobody shows.
import { createContext, useCallback, useContext, useEffect, useState, type ComponentType } from "react";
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
import type { DialogProps } from "./dialogProps";
import { HfDialog, type HfPrintOptions } from "./HfDialog";
import { LinkDialog } from "./LinkDialog";
import { RenameLayoutDialog, RenameSectionDialog } from "./RenameDialogs";
import { SaveLossesDialog } from "./SaveLossesDialog";
import { SetupShowDialog } from "./SetupShowDialog";
import { SlideScaleDialog, SlideSizeDialog } from "./SlideSizeDialogs";

interface PrintOptionsLink {
  readonly printOptions?: HfPrintOptions | undefined;
  readonly onPrintOptions?: ((options: HfPrintOptions) => void) | undefined;
}

/** The print options the header and footer dialog's notes tab changes. */
const PrintOptionsContext = createContext<PrintOptionsLink>({});

function HeaderFooterDialog({ dialog, onClose }: DialogProps) {
  const { printOptions, onPrintOptions } = useContext(PrintOptionsContext);
  return (
    <HfDialog
      tab={dialog["tab"] === "notes" ? "notes" : "slide"}
      printOptions={printOptions}
      onPrintOptions={onPrintOptions}
      onClose={onClose}
    />
  );
}

/** The dialogs by kind; each joins as it is built. */
const dialogs: Readonly<Record<string, ComponentType<DialogProps>>> = {
  insertChart: InsertChartDialog,
  chartType: ChangeChartTypeDialog,
  editData: EditDataDialog,
  animTiming: AnimationTimingDialog,
  trimMedia: TrimMediaHost,
  headerFooter: HeaderFooterDialog,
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
  saveLosses: SaveLossesDialog,
};

// Dialogs that read nothing of the document as they open stay in the page once shown, hidden while
// closed (given `open` false): opening one again shows what is already built and laid out, its
// pictures included. Each is given a new dialog object at every opening and starts afresh from it.
const keptKinds: ReadonlySet<string> = new Set(["insertChart"]);

/** The print options given are those the notes tab of the header and footer dialog changes. */
export function DialogHost<P extends HfPrintOptions>({
  printOptions,
  onPrintOptions,
}: { readonly printOptions?: P; readonly onPrintOptions?: (options: P) => void } = {}) {
  const store = useEditorStore();
  const dialog = useEditor((s) => s.ui.dialog);
  const Shown = dialog ? dialogs[dialog.kind] : undefined;
  const close = useCallback(() => closeDialog(store), [store]);
  const [kept, setKept] = useState<Readonly<Record<string, Dialog>>>({});
  const keep = dialog !== undefined && Shown !== undefined && keptKinds.has(dialog.kind);
  if (keep && kept[dialog.kind] !== dialog) setKept({ ...kept, [dialog.kind]: dialog });
  useEffect(() => {
    if (dialog && !Shown) closeDialog(store);
  }, [dialog, Shown, store]);
  // The dialog hands back the whole options it was given, the notes' header and footer changed.
  const link = { printOptions, onPrintOptions: onPrintOptions as ((options: HfPrintOptions) => void) | undefined };
  return (
    <PrintOptionsContext value={link}>
      {Object.entries(kept).map(([kind, last]) => {
        const Kept = dialogs[kind] as ComponentType<DialogProps>;
        return <Kept key={kind} dialog={last} open={dialog?.kind === kind} onClose={close} />;
      })}
      {dialog && Shown && !keep ? <Shown dialog={dialog} onClose={close} /> : null}
      <ReplacePictureChooser />
      <PosterChooser />
    </PrintOptionsContext>
  );
}
