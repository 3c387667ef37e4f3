// Pictures from files the user chose: a new picture on the slide or in an empty placeholder, and a
// new image for a picture. A file that cannot be read is one toast and changes nothing.
import type { NodeId } from "../../model";
import { replacePicture } from "../../store/actions/pictures";
import { insertPicture } from "../../store/actions/shapes";
import type { EditorStore } from "../../store/EditorStore";
import { readChosenFile } from "../readBase64";

/** Inserts the file's picture on the current slide, selected; into the empty placeholder when one is named. */
export async function insertPictureFile(store: EditorStore, file: File, placeholder?: NodeId): Promise<void> {
  const data = await readChosenFile(store, file);
  if (data !== undefined) await insertPicture(store, file.type || "image/png", data, placeholder);
}

export async function replacePictureFile(store: EditorStore, id: NodeId, file: File): Promise<void> {
  const data = await readChosenFile(store, file);
  if (data !== undefined) await replacePicture(store, id, file.type || "image/png", data);
}

/** The types a picture file chooser offers. */
export const pictureAccept = "image/png,image/jpeg,image/gif";
