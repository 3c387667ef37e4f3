// The font controls' lists and the size field's rule.
import type { RunProperties } from "../../model";

export const defaultFonts: readonly string[] = [
  "Arial",
  "Calibri",
  "Cambria",
  "Courier New",
  "Georgia",
  "Helvetica",
  "Times New Roman",
  "Verdana",
];
export const fontSizeSteps: readonly number[] = [8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72];

/** A run format as the font controls read it, and (partly) as they report a change. */
export interface RunFormat {
  readonly font?: Pick<RunProperties, "font" | "size" | "bold" | "italic" | "underline" | "strike" | "color">;
}

/** The named family of a run format; none when nothing or a mixed selection is shown. */
export function familyOf(value: RunFormat | undefined): string | undefined {
  const face = value?.font?.font;
  return face?.kind === "named" ? face.value : undefined;
}

/** The families the drop-down lists: the current one first when it is not a default one. */
export function familyChoices(current: string | undefined): readonly string[] {
  return current !== undefined && !defaultFonts.includes(current) ? [current, ...defaultFonts] : defaultFonts;
}

/** The shown text of a size in hundredths of a point. */
export function sizeText(size: number | undefined): string {
  return size === undefined ? "" : String(size / 100);
}

/** The size in hundredths of a point that a size field's text asks for, or null when it does not read as 1 to 409 points. */
export function sizeOfText(text: string): number | null {
  if (text.trim() === "") return null;
  const points = Number(text);
  if (!Number.isFinite(points) || points < 1 || points > 409) return null;
  return Math.round(points * 100);
}
