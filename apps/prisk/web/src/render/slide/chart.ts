// The scene of a chart shape on a slide: its data laid out at the frame's size with the options of
// charts on slides, kept per chart value while its size and palette stay.
import { chartSeriesOf } from "../../charts/data";
import { layoutChart, slideChartOptions, type ChartRenderData, type ChartScene } from "../../charts";
import type { ChartShape } from "../../model";
import type { Palette } from "../../color/color";

export { chartSeriesOf };

/**
 * The points of one series a slide draws at most: a series of more is drawn from every k-th point
 * (k the fewest that brings it within). A chart part may keep 2^20 points a series, and a scene
 * item each (a marker, a bar) took the page over a gigabyte, while a slide never shows more points
 * than it has pixels across.
 */
export const maxDrawnPoints = 16_384;

function thinned<T>(items: readonly T[] | undefined, step: number): T[] | undefined {
  return items?.filter((_, i) => i % step === 0);
}

/** The data as drawn: every series within `maxDrawnPoints`, all thinned by the same step. */
export function drawnData(data: ChartRenderData): ChartRenderData {
  const longest = data.series.reduce((most, s) => Math.max(most, s.values.length, s.categories.length), 0);
  if (longest <= maxDrawnPoints) return data;
  const step = Math.ceil(longest / maxDrawnPoints);
  return {
    ...data,
    series: data.series.map((s) => {
      const { xValues, labelTexts, errorBars, ...rest } = s;
      return {
        ...rest,
        values: thinned(s.values, step) ?? [],
        categories: thinned(s.categories, step) ?? [],
        ...(xValues ? { xValues: thinned(xValues, step) } : {}),
        ...(labelTexts ? { labelTexts: thinned(labelTexts, step) } : {}),
        ...(errorBars
          ? { errorBars: errorBars.map((e) => ({ plus: thinned(e.plus, step) ?? [], minus: thinned(e.minus, step) ?? [] })) }
          : {}),
      };
    }),
  };
}

const scenes = new WeakMap<ChartShape, { readonly key: string; readonly palette: Palette; readonly scene: ChartScene }>();

/** The scene of a chart at a size (kept while its size, to a tenth of a pixel, and palette stay). */
export function chartSceneOf(shape: ChartShape, width: number, height: number, palette: Palette): ChartScene {
  const key = `${Math.round(width * 10)}x${Math.round(height * 10)}`;
  const found = scenes.get(shape);
  if (found && found.key === key && found.palette === palette) return found.scene;
  const scene = layoutChart(shape.chart, drawnData(chartSeriesOf(shape)), width, height, slideChartOptions(palette));
  scenes.set(shape, { key, palette, scene });
  return scene;
}
