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

/** One line of the warnings list: its text in the user's language and how often it occurred. */
export interface WarningLine {
  readonly text: string;
  readonly count: number;
}

/**
 * What a dropped package part held, from its content type and name, as the catalog key of its name:
 * "reader.part." followed by the kind. The user is told what was lost rather than where it sat in
 * the file.
 */
export function partKindKey(contentType: string, part: string): string {
  const type = contentType.toLowerCase();
  const kind =
    type.includes("drawingml.diagram") || type.includes("diagramdrawing")
      ? "diagram"
      : type.includes("vbaproject") || type.includes("vbadata")
        ? "macros"
        : type.includes("inkml") || part.includes("/ink/")
          ? "ink"
          : type.includes("font")
            ? "font"
            : type.includes("oleobject") || type.includes("activex") || part.includes("/embeddings/")
              ? "object"
              : "other";
  return `reader.part.${kind}`;
}

/**
 * The parameters a warning's text may use: the reader's own, and for a dropped part "what", the name
 * of what it held in the language.
 */
function paramsOf(catalogs: Catalogs, warning: Exclude<ReaderWarning, string>, language: string): TranslateParams {
  const params: Record<string, string | number> = { ...warning.params };
  const contentType = params["contentType"];
  if (contentType !== undefined)
    params["what"] = catalogs.translate(language, partKindKey(String(contentType), String(params["part"] ?? "")));
  return params;
}

/**
 * One warning's line in a language: the catalog's "reader." + code text (the language's own, else
 * English's), else the reader's own English text, else the catalog's word for a loss it cannot name.
 */
export function readerWarningLine(catalogs: Catalogs, warning: ReaderWarning, language: string): WarningLine {
  if (typeof warning === "string") return { text: warning, count: 1 };
  const key = `reader.${warning.code}`;
  const count = Math.max(1, warning.count ?? 1);
  if (catalogs.has(language, key) || catalogs.has("en", key))
    return { text: catalogs.translate(language, key, paramsOf(catalogs, warning, language)), count };
  return {
    text: warning.text.trim() !== "" ? warning.text : catalogs.translate(language, "reader.unknown", { code: warning.code }),
    count,
  };
}

/** The text of a line: a repeated warning ends in " (3×)". */
export function warningLineText(line: WarningLine): string {
  return line.count > 1 ? `${line.text} (${line.count}×)` : line.text;
}

/** The text of one import warning in a language. */
export function readerWarningText(catalogs: Catalogs, warning: ReaderWarning, language: string): string {
  return warningLineText(readerWarningLine(catalogs, warning, language));
}

/**
 * The warnings as the user reads them, one line each in first-seen order: warnings that read the same
 * in the language (two dropped parts of one diagram) are one line with their counts added.
 */
export function readerWarningLines(catalogs: Catalogs, warnings: readonly ReaderWarning[], language: string): string[] {
  const lines = new Map<string, number>();
  for (const warning of warnings) {
    const { text, count } = readerWarningLine(catalogs, warning, language);
    lines.set(text, (lines.get(text) ?? 0) + count);
  }
  return [...lines].map(([text, count]) => warningLineText({ text, count }));
}
