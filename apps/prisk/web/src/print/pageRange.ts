// Page ranges as the user types them: "1-3,5", "3-", "-2"; commas or semicolons between parts.
import { translate } from "../services/i18n/locale";

export type PageRange = { readonly pages: readonly number[] } | { readonly error: string };

const part = /^(\d*)\s*(-?)\s*(\d*)$/;

/** The pages named, ascending and each once, or why the text names none. */
export function parsePageRange(text: string, count: number): PageRange {
  if (text.trim() === "") return { pages: Array.from({ length: count }, (_, i) => i + 1) };
  const chosen = new Set<number>();
  for (const raw of text.split(/[,;]/)) {
    const piece = raw.trim();
    if (piece === "") continue;
    const match = part.exec(piece);
    const [first = "", dash = "", second = ""] = match ? match.slice(1) : [];
    if (!match || (first === "" && second === "") || (second !== "" && dash === "")) {
      return { error: translate("print.range.notPage", { part: piece }) };
    }
    const start = first === "" ? 1 : Number(first);
    const end = dash === "" ? start : second === "" ? count : Number(second);
    if (start < 1 || end < start) return { error: translate("print.range.invalid", { part: piece }) };
    for (let page = start; page <= Math.min(end, count); page++) chosen.add(page);
  }
  if (chosen.size === 0) return { error: count === 0 ? translate("print.nothing") : translate("print.range.pages", { count }) };
  return { pages: [...chosen].sort((a, b) => a - b) };
}
