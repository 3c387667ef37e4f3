// The series a chart shape draws: the chart's series with the values of its data table.
import type { ChartShape } from "../../model";
import { tintColor, type Palette } from "../color/color";

export interface ChartSeriesData {
  readonly name: string;
  readonly values: readonly (number | null)[];
  readonly categories: readonly string[];
  /** Numeric categories, or 1..n for scatter series over text categories; none otherwise. */
  readonly xValues?: readonly (number | null)[];
  readonly formatCode?: string;
}

function numberOf(text: string): number | null | undefined {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : undefined;
}

export function chartSeriesOf(shape: ChartShape): { series: ChartSeriesData[]; title?: string } {
  const { chart, data } = shape;
  const n = data.categories.length;
  const parsed = data.categories.map(numberOf);
  const numeric = n > 0 && parsed.every((v) => v !== undefined);
  const series: ChartSeriesData[] =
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

/** What the chart renderer draws a chart from, with the options of a slide render. */
export interface ChartScene {
  readonly width: number;
  readonly height: number;
  readonly series: readonly ChartSeriesData[];
  readonly title?: string;
  readonly palette: Palette;
  readonly textColor: string;
}

const scenes = new WeakMap<ChartShape, { readonly key: string; readonly palette: Palette; readonly scene: ChartScene }>();

/** The scene of a chart at a size (kept per chart value while its size and palette stay). */
export function chartSceneOf(shape: ChartShape, width: number, height: number, palette: Palette): ChartScene {
  const key = `${Math.round(width * 10)}x${Math.round(height * 10)}`;
  const found = scenes.get(shape);
  if (found && found.key === key && found.palette === palette) return found.scene;
  const dark = palette.dark1;
  const scene: ChartScene = { width, height, ...chartSeriesOf(shape), palette, textColor: dark ? `#${tintColor(dark, 0.35)}` : "#595959" };
  scenes.set(shape, { key, palette, scene });
  return scene;
}
