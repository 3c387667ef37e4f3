import { pushError } from "../store/actions/errors";
import type { EditorStore } from "../store/EditorStore";

/** A file's bytes in Base64. */
export async function readBase64(file: Blob): Promise<string> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  let text = "";
  for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(text);
}

/** The chosen file's bytes in Base64, or none after one toast saying why it could not be read. */
export async function readChosenFile(store: EditorStore, file: Blob): Promise<string | undefined> {
  try {
    return await readBase64(file);
  } catch (error) {
    pushError(store, error);
    return undefined;
  }
}
