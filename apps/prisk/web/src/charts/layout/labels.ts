// The texts a chart scene may show, in English and translated.
import { fillPlaceholders, type TranslateParams, type Translator } from "../../services/i18n/catalogs";
import { translate as pageTranslate } from "../../services/i18n/locale";
import type { ChartLabels } from "./types";

export const englishChartLabels: ChartLabels = {
  chartTitle: "Chart Title",
  axisTitle: "Axis Title",
  unsupported: "This chart type ({kind}) cannot be displayed",
  trendLinear: "Linear ({name})",
  trendExponential: "Expon. ({name})",
  trendLogarithmic: "Log. ({name})",
  trendPower: "Power ({name})",
  trendPolynomial: "Poly. ({name})",
  trendMovingAverage: "{period} per. Mov. Avg. ({name})",
};

const keys = Object.keys(englishChartLabels) as (keyof ChartLabels)[];

/** All nine chart texts in the active language (or through the translator given). */
export function chartLabelTexts(translate: Translator = pageTranslate): ChartLabels {
  return Object.fromEntries(keys.map((key) => [key, translate(`prisk.chart.lbl.${key}`)])) as unknown as ChartLabels;
}

/** A chart text with its "{word}" placeholders filled; a word without a value stays as it is. */
export function chartLabel(labels: ChartLabels, key: keyof ChartLabels, params?: TranslateParams): string {
  return fillPlaceholders(labels[key], params);
}
