// High-low lines and up/down bars over the primary line series of a category chart.
import type { AreaFill, ShapeFormat } from "../../model";
import { chartColor, strokeStyle } from "../layout";
import type { CategoryPlot } from "../layout";
import { plottedSeries, scenePoint } from "./category";

const highLowColor = "#404040";
const upFill = "#FFFFFF";
const downFill = "#595959";
const barLine = "#595959";

/** The one colour an up/down bar is filled with; null for none or a picture. */
function barFill(fill: AreaFill | undefined, fallback: string, palette: CategoryPlot["ctx"]["palette"]): string | null {
  if (!fill) return fallback;
  if (fill.type === "solid") return chartColor(fill.color, palette);
  if (fill.type === "gradient") return fill.stops[0] ? chartColor(fill.stops[0].color, palette) : null;
  return null;
}

export function drawHighLowAndUpDown(plot: CategoryPlot): void {
  const { ctx } = plot;
  const lines = plottedSeries(plot, "line").filter((l) => !l.series.secondary);
  if (lines.length === 0) return;
  const chart = ctx.chart;
  if (chart.highLowLines) {
    const style = strokeStyle(chart.highLowLines, ctx.palette, highLowColor);
    const d = ctx.scene.clippedPathData();
    for (let k = 0; k < plot.points; k++) {
      const present = lines.map((l) => l.values[k]).filter((v): v is number => v !== null);
      if (present.length < 2) continue;
      const q = plot.pointPosition(k);
      d.moveTo(...scenePoint(plot, q, plot.valuePixel(plot.primary, Math.min(...present)))).lineTo(
        ...scenePoint(plot, q, plot.valuePixel(plot.primary, Math.max(...present))),
      );
    }
    if (style) {
      ctx.scene.path({
        d,
        stroke: style.stroke,
        ...(style.lineWidth !== 1 ? { lineWidth: style.lineWidth } : {}),
        ...(style.dash ? { dash: style.dash } : {}),
        clip: plot.plot,
      });
    }
  }
  const bars = chart.upDownBars;
  const first = lines[0];
  const last = lines.at(-1);
  if (!bars || !first || !last || lines.length < 2) return;
  const slot = 1 / (1 + (bars.gapWidth ?? 150) / 100);
  for (let k = 0; k < plot.points; k++) {
    const a = first.values[k];
    const b = last.values[k];
    if (a === null || a === undefined || b === null || b === undefined || a === b) continue;
    const format: ShapeFormat | undefined = b > a ? bars.up : bars.down;
    const fill = barFill(format?.fill, b > a ? upFill : downFill, ctx.palette);
    const stroke = strokeStyle(format?.line ?? {}, ctx.palette, barLine);
    const q = plot.pointPosition(k);
    const [x0, y0] = scenePoint(plot, q - slot / 2, plot.valuePixel(plot.primary, a, true));
    const [x1, y1] = scenePoint(plot, q + slot / 2, plot.valuePixel(plot.primary, b, true));
    if (!fill && !stroke) continue;
    ctx.scene.rect({
      x: Math.min(x0, x1),
      y: Math.min(y0, y1),
      w: Math.abs(x1 - x0),
      h: Math.abs(y1 - y0),
      ...(fill ? { fill } : {}),
      ...(stroke
        ? {
            stroke: stroke.stroke,
            ...(stroke.lineWidth !== 1 ? { lineWidth: stroke.lineWidth } : {}),
            ...(stroke.dash ? { dash: stroke.dash } : {}),
          }
        : {}),
    });
  }
}
