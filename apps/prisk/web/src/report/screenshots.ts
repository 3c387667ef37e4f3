// Screenshots added to a report: picked files one after another, and captures of the window.
import { readBase64 } from "../services/readBase64";
import {
  cutCodePoints,
  decodedSize,
  shotBytesMax,
  shotNameMax,
  shotsMax,
  shotsSize,
  shotsTotalMax,
  type ReportMessage,
  type Screenshot,
} from "./limits";

/** What a picked file offers: its name, type and size, and its bytes on demand. */
export interface PickedFile {
  readonly name: string;
  readonly type: string;
  readonly size: number;
  arrayBuffer(): Promise<ArrayBuffer>;
}

const imageTypes = new Set(["image/png", "image/jpeg"]);

/** Adds one screenshot unless that makes too many or too much together. */
export function addShot(shots: readonly Screenshot[], shot: Screenshot): { shots: readonly Screenshot[]; error?: ReportMessage } {
  if (shots.length >= shotsMax) return { shots, error: { key: "report.v.count" } };
  if (decodedSize(shot.dataBase64) > shotBytesMax) return { shots, error: { key: "report.v.size", params: { name: shot.name } } };
  if (shotsSize(shots) + decodedSize(shot.dataBase64) > shotsTotalMax) return { shots, error: { key: "report.v.total" } };
  return { shots: [...shots, shot] };
}

/**
 * Adds the files in turn: one of another type or too large is refused and the next one tried; one
 * that would make too many or too much together ends the adding.
 */
export async function addFiles(
  shots: readonly Screenshot[],
  files: readonly PickedFile[],
): Promise<{ shots: readonly Screenshot[]; error?: ReportMessage }> {
  let now = shots;
  let error: ReportMessage | undefined;
  for (const file of files) {
    if (!imageTypes.has(file.type)) {
      error = { key: "report.v.type", params: { name: file.name } };
      continue;
    }
    if (file.size > shotBytesMax) {
      error = { key: "report.v.size", params: { name: file.name } };
      continue;
    }
    const shot: Screenshot = {
      name: cutCodePoints(file.name, shotNameMax),
      mime: file.type as Screenshot["mime"],
      dataBase64: await readBase64(new Blob([await file.arrayBuffer()])),
    };
    const added = addShot(now, shot);
    if (added.error) return { shots: now, error: added.error };
    now = added.shots;
  }
  return error ? { shots: now, error } : { shots: now };
}
