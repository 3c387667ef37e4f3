// What saving over the opened file would leave out of it: the import warnings that say something
// was dropped or changed on reading. The few that say content was kept as it was are not losses; a
// warning this list does not know counts as one, so that a new kind of loss is never saved silently.
import type { ReaderWarning } from "../services/i18n/warningText";

/** Warnings of the reader that lose nothing of the file when it is saved over. */
const keepingCodes: ReadonlySet<string> = new Set([
  // A chart of a kind the editor does not draw is kept unchanged and written back as it was.
  "pptx.chart.unsupportedKind",
  // Said only of a theme file taken into a deck, never of the deck itself.
  "pptx.theme.noMaster",
  // Built-in layouts given to a design that lacks them: the save adds them, it drops nothing.
  "pptx.layout.generated",
]);

/** The warnings of an opened file that name a loss. */
export function lossesOf(warnings: readonly ReaderWarning[]): ReaderWarning[] {
  return warnings.filter((warning) => typeof warning === "string" || !keepingCodes.has(warning.code));
}
