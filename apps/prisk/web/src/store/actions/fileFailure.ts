// What a failed open or save tells the user: which file, why in plain words in the interface
// language, and, kept apart, the technical text of the engine or the shell for a "Details" line.
import { PriskApiError } from "../../engine/PriskApiError";
import { translate } from "../../services/i18n/locale";

export type FileAction = "open" | "save";

/** The system's texts of the failures a user can do something about, by the reason they give. */
const systemReasons: readonly (readonly [text: string, reason: string])[] = [
  ["Read-only file system", "prisk.file.why.readOnly"],
  ["Permission denied", "prisk.file.why.denied"],
  ["Operation not permitted", "prisk.file.why.denied"],
  ["No space left on device", "prisk.file.why.noSpace"],
  ["Disk quota exceeded", "prisk.file.why.noSpace"],
  ["No such file or directory", "prisk.file.why.missing"],
  ["Not a directory", "prisk.file.why.missing"],
];

const ioPrefix = "i/o error: ";
/** The engine's words for a theme file given to open: it holds a design to import, not slides. */
const themeFileText = "invalid presentation: this is a theme file";
/** The reader's words for a deck that would hold more than the program keeps: its package's budgets. */
const tooLargeText = /inflates? past the (?:total )?limit|entries, more than the limit/;

/** The technical text: a request's message with its code, or the shell's own message. */
export function failureDetail(error: unknown): string {
  if (error instanceof PriskApiError) return `${error.message} (${error.code})`;
  if (error instanceof Error) return error.message;
  return String(error);
}

/** The catalog key of why it failed; a failure without a known reason says the file could not be read or written. */
export function failureReason(action: FileAction, error: unknown): string {
  if (error instanceof PriskApiError && error.code === "invalid_file") {
    if (error.message.includes(themeFileText)) return "prisk.file.why.themeFile";
    return tooLargeText.test(error.message) ? "prisk.file.why.tooLarge" : "prisk.file.why.notPresentation";
  }
  const text = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  if (text.startsWith(ioPrefix)) {
    const system = text.slice(ioPrefix.length);
    const known = systemReasons.find(([said]) => system.startsWith(said));
    if (known) return known[1];
  }
  return action === "open" ? "prisk.file.why.read" : "prisk.file.why.write";
}

/** The message: the file's name (when known), what failed and why. */
export function failureMessage(action: FileAction, name: string | undefined, error: unknown): string {
  const reason = translate(failureReason(action, error));
  const key = action === "open" ? "prisk.file.openFailed" : "prisk.file.saveFailed";
  return name === undefined ? translate(`${key}Unnamed`, { reason }) : translate(key, { name, reason });
}
