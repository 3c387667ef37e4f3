// The category axis: its line at the crossing value with tick marks at the category boundaries,
// its labels (every s-th one when they crowd, turned when the plan turns them) and its title.
import { axisFraction } from "../../axes/scale";
import { labelStep } from "../../axes/labelStep";
import { strokeStyle } from "../color";
import { chartTextStyle, textFields } from "../text";
import { axisTitleText } from "../titles";
import type { CategoryPlot, CategorySeriesSteps } from "../layoutTypes";

export const axisColor = "#BFBFBF";
const tickLength = 4;
const labelGap = 6;
const titleInset = 8;
const near0 = 1e-9;

/** Draws the axis line, its ticks and its labels (or the data table in their place). */
export function drawCategoryAxis(plot: CategoryPlot, steps: CategorySeriesSteps): void {
  const { ctx, points, horizontal, primary, plot: box } = plot;
  const cat = ctx.axes.cat;
  if (cat.delete || ctx.thumbnail) return;
  const at = plot.valuePixel(primary, plot.base, true);
  const tickLabels = cat.tickLabels ?? "nextTo";
  // +1 points down for column charts and left for bar charts: away from the plot below its axis.
  let outward = 1;
  if (axisFraction(primary.scale, plot.base) >= 1 - near0 && tickLabels !== "low") outward = -outward;
  if (primary.axis.reverse) outward = -outward;
  const along = (q: number) => plot.categoryPixel(q);
  const point = (q: number, offset: number): [number, number] => (horizontal ? [at - offset, along(q)] : [along(q), at + offset]);

  const d = ctx.scene.pathData();
  d.moveTo(...point(0, 0)).lineTo(...point(Math.max(points, 1), 0));
  // Ticks at the points of area charts, else at the category boundaries.
  const ticks = points <= 0 ? 0 : plot.areaOnly ? points : points + 1;
  for (let i = 0; i < ticks; i++) {
    const q = plot.areaOnly ? plot.pointPosition(i) : i;
    d.moveTo(...point(q, 0)).lineTo(...point(q, outward * tickLength));
  }
  const style = cat.line ? strokeStyle(cat.line, ctx.palette, axisColor) : { stroke: axisColor, lineWidth: 1 };
  if (style)
    ctx.scene.path({
      d,
      stroke: style.stroke,
      ...(style.lineWidth !== 1 ? { lineWidth: style.lineWidth } : {}),
      ...(style.dash ? { dash: style.dash } : {}),
    });

  if (plot.dataTable) {
    steps.dataTable?.(plot);
    return;
  }
  const labels = plot.labels;
  if (!labels.shown) return;
  // The line the labels hang from and the direction they go: down or left is +1.
  let anchor: number;
  let away: number;
  if (tickLabels === "low") {
    anchor = horizontal ? box.x : box.y + box.h;
    away = 1;
  } else if (tickLabels === "high") {
    anchor = horizontal ? box.x + box.w : box.y;
    away = -1;
  } else {
    anchor = at;
    away = outward;
  }
  const rotated = labels.rotation !== 0;
  const sideways = horizontal || rotated;
  const step = labelStep(points, sideways ? labels.lineHeight : labels.widest, horizontal ? box.h : box.w, sideways ? 0 : 4);
  const fields = textFields(labels.style);
  for (let k = 0; k < points; k += step) {
    const text = plot.categories[k] ?? "";
    const q = along(plot.pointPosition(k));
    if (horizontal) {
      ctx.scene.text({ x: anchor - away * labelGap, y: q, text, ...fields, align: away > 0 ? "right" : "left", baseline: "middle" });
    } else if (rotated) {
      const align = labels.rotation < 0 && away > 0 ? "right" : "left";
      ctx.scene.text({ x: q, y: anchor + away * labelGap, text, ...fields, align, baseline: "middle", rotate: labels.rotation });
    } else {
      ctx.scene.text({ x: q, y: anchor + away * labelGap, text, ...fields, align: "center", baseline: away > 0 ? "top" : "bottom" });
    }
  }
}

export function drawCategoryTitle(plot: CategoryPlot): void {
  const { ctx, horizontal, plot: box, free } = plot;
  const cat = ctx.axes.cat;
  const title = cat.title;
  if (!title || cat.delete || ctx.thumbnail) return;
  const style = chartTextStyle(ctx, 13.333, true, title.textFormat);
  const text = axisTitleText(title, ctx.labels);
  const own = title.textFormat?.rotation;
  const fields = { text, ...textFields(style), align: "center" as const };
  if (title.layout) {
    ctx.scene.text({
      x: title.layout.x * ctx.width,
      y: title.layout.y * ctx.height,
      ...fields,
      ...(own !== undefined ? { rotate: own } : {}),
    });
  } else if (horizontal) {
    ctx.scene.text({ x: free.x + titleInset, y: box.y + box.h / 2, ...fields, rotate: own ?? -90 });
  } else {
    ctx.scene.text({
      x: box.x + box.w / 2,
      y: free.y + free.h - titleInset,
      ...fields,
      baseline: "bottom",
      ...(own !== undefined ? { rotate: own } : {}),
    });
  }
}
