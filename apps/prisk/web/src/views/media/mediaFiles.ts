// Clips and poster frames from files the user chose. A file of no media type gives the toast that
// names it; a file that cannot be read is one toast; neither changes anything.
import { insertMedia, setMediaPoster } from "../../store/actions/media";
import { acceptedMediaType } from "../../store/actions/shapes";
import type { EditorStore } from "../../store/EditorStore";
import { readChosenFile } from "../readBase64";

export async function insertMediaFile(store: EditorStore, file: File): Promise<void> {
  const type = acceptedMediaType(store, file);
  if (!type) return;
  const data = await readChosenFile(store, file);
  if (data !== undefined) await insertMedia(store, type, data);
}

export async function setMediaPosterFile(store: EditorStore, file: File): Promise<void> {
  const data = await readChosenFile(store, file);
  if (data !== undefined) await setMediaPoster(store, { contentType: file.type || "image/png", bytesBase64: data });
}
