// The texts of chart and axis titles.
import type { ChartTitle, TextSource } from "../../model";
import type { ChartLabels } from "./types";

/** The text of a text source: the literal text, or the cached text of a reference. */
export function sourceText(source: TextSource | undefined): string | undefined {
  if (!source) return undefined;
  return source.type === "literal" ? source.text : source.cache;
}

/** An axis title's own text, else the placeholder label. */
export function axisTitleText(title: ChartTitle, labels: ChartLabels): string {
  return sourceText(title.text) ?? labels.axisTitle;
}
