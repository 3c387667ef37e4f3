// The data a chart shape plots: the chart's series with the values of its data table.
import type { ChartShape } from "../model";
import type { ChartRenderData, ChartRenderSeries } from "./layout/types";

function numberOf(text: string): number | null | undefined {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : undefined;
}

export function chartSeriesOf(shape: ChartShape): ChartRenderData & { series: ChartRenderSeries[] } {
  const { chart, data } = shape;
  const n = data.categories.length;
  const parsed = data.categories.map(numberOf);
  const numeric = n > 0 && parsed.every((v) => v !== undefined);
  const series: ChartRenderSeries[] =
    chart.kind.type === "unsupported"
      ? []
      : chart.series.map((s, i) => {
          const row = data.series[i];
          const values = n > 0 ? Array.from({ length: n }, (_, c) => row?.values[c] ?? null) : [...(row?.values ?? [])];
          const categories = n > 0 ? data.categories : values.map((_, c) => String(c + 1));
          const name = (s.name?.type === "literal" ? s.name.text : undefined) ?? row?.name ?? `Series ${i + 1}`;
          const kind = chart.kind.type === "combo" ? s.kind?.type : chart.kind.type;
          const xValues = numeric ? (parsed as (number | null)[]) : kind === "scatter" ? values.map((_, c) => c + 1) : undefined;
          return {
            name,
            values,
            categories,
            ...(xValues ? { xValues } : {}),
            ...(row?.formatCode !== undefined ? { formatCode: row.formatCode } : {}),
          };
        });
  const text = chart.title?.text;
  const title = text?.type === "literal" ? text.text : text?.type === "ref" ? text.cache : undefined;
  // Without a title text, a chart of one series is titled by that series' name.
  const shown = title ?? (series.length === 1 ? series[0]?.name : undefined);
  return shown === undefined ? { series } : { series, title: shown };
}
