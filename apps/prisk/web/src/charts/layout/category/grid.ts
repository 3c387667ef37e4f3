// Gridlines of a category chart: across the plot at the primary value axis' minor and major
// ticks, and at the category boundaries when the category axis asks for them.
import { minorTicks } from "../../axes/scale";
import type { CategoryPlot } from "../layoutTypes";

export const majorGridColor = "#D9D9D9";
export const minorGridColor = "#F2F2F2";

export function drawValueGridlines(plot: CategoryPlot): void {
  const { primary, horizontal, plot: box, ctx } = plot;
  const across = (values: readonly number[]) => {
    const d = ctx.scene.pathData();
    for (const v of values) {
      const p = plot.valuePixel(primary, v);
      if (horizontal) d.line(p, box.y, p, box.y + box.h);
      else d.line(box.x, p, box.x + box.w, p);
    }
    return d;
  };
  if (primary.axis.minorGridlines) ctx.scene.path({ d: across(minorTicks(primary.scale)), stroke: minorGridColor });
  if (primary.axis.majorGridlines) ctx.scene.path({ d: across(primary.scale.ticks), stroke: majorGridColor });
}

export function drawCategoryGridlines(plot: CategoryPlot): void {
  const { ctx, points, horizontal, plot: box } = plot;
  if (!ctx.axes.cat.majorGridlines || points <= 0) return;
  const positions = plot.areaOnly
    ? Array.from({ length: points }, (_, k) => plot.pointPosition(k))
    : Array.from({ length: points + 1 }, (_, q) => q);
  const d = ctx.scene.pathData();
  for (const q of positions) {
    const p = plot.categoryPixel(q);
    if (horizontal) d.line(box.x, p, box.x + box.w, p);
    else d.line(p, box.y, p, box.y + box.h);
  }
  ctx.scene.path({ d, stroke: majorGridColor });
}
