// The "replacePicture" dialog shows no dialog: its hidden file chooser opens at once (the dialog
// host closes the dialog), and the chosen image replaces the picture's.
import { useEffect, useRef } from "react";
import type { NodeId } from "../../model";
import { useEditor, useEditorStore } from "../../store/useEditor";
import { pictureAccept, replacePictureFile } from "./pictureFiles";

export function ReplacePictureChooser() {
  const store = useEditorStore();
  const dialog = useEditor((s) => s.ui.dialog);
  const input = useRef<HTMLInputElement>(null);
  const target = useRef<NodeId | undefined>(undefined);
  useEffect(() => {
    if (dialog?.kind !== "replacePicture" || typeof dialog["shape"] !== "number") return;
    target.current = dialog["shape"];
    input.current?.click();
  }, [dialog]);
  return (
    <input
      ref={input}
      type="file"
      hidden
      data-testid="replace-picture-input"
      accept={pictureAccept}
      onChange={(event) => {
        const file = event.target.files?.[0];
        event.target.value = "";
        if (file && target.current !== undefined) void replacePictureFile(store, target.current, file);
      }}
    />
  );
}
