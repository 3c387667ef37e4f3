// What every dialog the host shows is given: the store's open dialog and the way to close it. It
// stands apart from the host so that the dialogs the host imports do not import the host back.
import type { Dialog } from "../../store/EditorState";

export interface DialogProps {
  readonly dialog: Dialog;
  readonly onClose: () => void;
  /** False while a dialog kept in the page between its openings is closed. */
  readonly open?: boolean;
}
