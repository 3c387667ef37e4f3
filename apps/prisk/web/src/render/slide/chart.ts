// The scene of a chart shape on a slide: its data laid out at the frame's size with the options of
// charts on slides, kept per chart value while its size and palette stay.
import { chartSeriesOf } from "../../charts/data";
import { layoutChart, slideChartOptions, type ChartScene } from "../../charts";
import type { ChartShape } from "../../model";
import type { Palette } from "../../color/color";

export { chartSeriesOf };

const scenes = new WeakMap<ChartShape, { readonly key: string; readonly palette: Palette; readonly scene: ChartScene }>();

/** The scene of a chart at a size (kept while its size, to a tenth of a pixel, and palette stay). */
export function chartSceneOf(shape: ChartShape, width: number, height: number, palette: Palette): ChartScene {
  const key = `${Math.round(width * 10)}x${Math.round(height * 10)}`;
  const found = scenes.get(shape);
  if (found && found.key === key && found.palette === palette) return found.scene;
  const scene = layoutChart(shape.chart, chartSeriesOf(shape), width, height, slideChartOptions(palette));
  scenes.set(shape, { key, palette, scene });
  return scene;
}
