/** The program's version. */
export const programVersion = "3.14159.0";

/** The display form of a version: one leading "v" dropped, and "major.minor.0" shown as "major.minor". */
export function formatVersion(text: string): string {
  const trimmed = text.trim().replace(/^[vV]/, "");
  const short = /^(\d+\.\d+)\.0$/.exec(trimmed);
  return short?.[1] ?? trimmed;
}
