// The status bar's texts that are worked out rather than looked up.
import type { Presentation, NodeId } from "../model";
import type { Translator } from "../services/i18n/catalogs";

/** "Slide n of count", with " (hidden)" for a hidden current slide; "No slides" without slides. */
export function slideCountText(pres: Presentation | undefined, current: NodeId | undefined, t: Translator): string {
  const slides = pres?.slides ?? [];
  if (slides.length === 0) return t("prisk.noSlides");
  const at = slides.findIndex((s) => s.id === current);
  const text = t("prisk.slideOf", { n: at + 1, count: slides.length });
  return slides[at]?.hidden ? text + t("prisk.hiddenSuffix") : text;
}

/** The warnings item: the count and the first one's text, and every text for its tooltip and its list. */
export function warningsText(
  texts: readonly string[],
  t: Translator,
): { text: string; tooltip: string; lines: readonly string[] } | undefined {
  if (texts.length === 0) return undefined;
  return { text: t("status.warnings", { count: texts.length, first: texts[0] ?? "" }), tooltip: texts.join("\n"), lines: texts };
}
