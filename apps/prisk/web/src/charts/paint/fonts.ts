// The font families chart texts are drawn in: the text's own family first, then the chart default.
export const defaultFamilies = "Calibri, Carlito, 'Liberation Sans', Arial, sans-serif";

/** The family list of a text, its own family cleaned of quotes and backslashes and quoted. */
export function chartFontFamilies(font: string | undefined, quote = "'"): string {
  const defaults = quote === "'" ? defaultFamilies : defaultFamilies.replace(/'/g, "");
  const own = font?.replace(/["'\\]/g, "").trim();
  return own ? `${quote}${own}${quote}, ${defaults}` : defaults;
}
