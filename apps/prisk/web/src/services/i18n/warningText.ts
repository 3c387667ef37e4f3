import type { Catalogs, TranslateParams } from "./catalogs";

/** An import warning of the document reader: a plain text, or a coded warning with its English text. */
export type ReaderWarning =
  | string
  | {
      readonly code: string;
      readonly text: string;
      readonly params?: TranslateParams | null;
      readonly count?: number | null;
    };

/**
 * The text of one import warning in a language: the catalog's "reader." + code entry when the
 * language has it, else the reader's own English text; a repeated warning ends in " (3×)".
 */
export function readerWarningText(catalogs: Catalogs, warning: ReaderWarning, language: string): string {
  if (typeof warning === "string") return warning;
  const key = `reader.${warning.code}`;
  const text = catalogs.has(language, key) ? catalogs.translate(language, key, warning.params ?? undefined) : warning.text;
  const count = warning.count ?? 1;
  return count > 1 ? `${text} (${count}×)` : text;
}
