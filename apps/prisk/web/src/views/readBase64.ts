import { readBase64 } from "../services/readBase64";
import { pushError } from "../store/actions/errors";
import type { EditorStore } from "../store/EditorStore";

/** The chosen file's bytes in Base64, or none after one toast saying why it could not be read. */
export async function readChosenFile(store: EditorStore, file: Blob): Promise<string | undefined> {
  try {
    return await readBase64(file);
  } catch (error) {
    pushError(store, error);
    return undefined;
  }
}
