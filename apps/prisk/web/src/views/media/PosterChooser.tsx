// The poster frame's hidden file chooser, always in the page: the Playback tab's menu closes before
// a file is chosen, so the chooser cannot live in it.
import { useEditorStore } from "../../store/useEditor";
import { setMediaPosterFile } from "./mediaFiles";
import { pictureAccept } from "../picture/pictureFiles";

export const posterInputId = "poster-input";

/** Opens the chooser; its file becomes the selected clip's poster. */
export function choosePosterFile(): void {
  document.querySelector<HTMLInputElement>(`[data-testid="${posterInputId}"]`)?.click();
}

export function PosterChooser() {
  const store = useEditorStore();
  return (
    <input
      type="file"
      hidden
      data-testid={posterInputId}
      accept={pictureAccept}
      onChange={(event) => {
        const file = event.target.files?.[0];
        event.target.value = "";
        if (file) void setMediaPosterFile(store, file);
      }}
    />
  );
}
