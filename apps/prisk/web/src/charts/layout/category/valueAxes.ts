// The value axes of a category chart: each one's line at the near or far edge of the plot, its
// formatted tick labels along the side they belong to, and its title at the free rectangle's edge.
import { strokeStyle } from "../color";
import { chartTextStyle, textFields } from "../text";
import { axisTitleText } from "../titles";
import { axisColor } from "./categoryAxis";
import type { CategoryPlot, ValueAxisPlan } from "../layoutTypes";

const verticalLabelGap = 6;
const horizontalLabelGap = 4;
const titleInset = 8;

function drawValueAxis(plot: CategoryPlot, plan: ValueAxisPlan): void {
  const { ctx, horizontal, plot: box, free } = plot;
  const { axis } = plan;
  if (axis.delete || ctx.thumbnail) return;
  const catReversed = Boolean(ctx.axes.cat.reverse);
  const crossesFar = plan.secondary ? axis.crosses?.type !== "min" : axis.crosses?.type === "max";
  const far = crossesFar !== catReversed;
  const style = axis.line
    ? strokeStyle(axis.line, ctx.palette, axisColor)
    : axis.majorGridlines
      ? null
      : { stroke: axisColor, lineWidth: 1 };
  if (style) {
    const d = ctx.scene.pathData();
    if (horizontal) {
      const y = far ? box.y : box.y + box.h;
      d.line(box.x, y, box.x + box.w, y);
    } else {
      const x = far ? box.x + box.w : box.x;
      d.line(x, box.y, x, box.y + box.h);
    }
    ctx.scene.path({
      d,
      stroke: style.stroke,
      ...(style.lineWidth !== 1 ? { lineWidth: style.lineWidth } : {}),
      ...(style.dash ? { dash: style.dash } : {}),
    });
  }
  const low = plan.labelSide === "low";
  if (axis.tickLabels !== "none") {
    const fields = textFields(chartTextStyle(ctx, 12, false, axis.textFormat));
    for (const tick of plan.scale.ticks) {
      const text = ctx.format(tick, plan.formatCode);
      const p = plot.valuePixel(plan, tick);
      if (horizontal) {
        const y = low ? box.y + box.h + horizontalLabelGap : box.y - horizontalLabelGap;
        ctx.scene.text({ x: p, y, text, ...fields, align: "center", baseline: low ? "top" : "bottom" });
      } else {
        const x = low ? box.x - verticalLabelGap : box.x + box.w + verticalLabelGap;
        ctx.scene.text({ x, y: p, text, ...fields, align: low ? "right" : "left", baseline: "middle" });
      }
    }
  }
  const title = axis.title;
  if (!title) return;
  const titleStyle = textFields(chartTextStyle(ctx, 13.333, true, title.textFormat));
  const own = title.textFormat?.rotation;
  const fields = { text: axisTitleText(title, ctx.labels), ...titleStyle, align: "center" as const };
  if (title.layout) {
    ctx.scene.text({
      x: title.layout.x * ctx.width,
      y: title.layout.y * ctx.height,
      ...fields,
      ...(own !== undefined ? { rotate: own } : {}),
    });
  } else if (horizontal) {
    const y = low ? free.y + free.h - titleInset : free.y + titleInset;
    ctx.scene.text({ x: box.x + box.w / 2, y, ...fields, baseline: low ? "bottom" : "top", ...(own !== undefined ? { rotate: own } : {}) });
  } else {
    const x = low ? free.x + titleInset : free.x + free.w - titleInset;
    ctx.scene.text({ x, y: box.y + box.h / 2, ...fields, baseline: low ? "top" : "bottom", rotate: own ?? -90 });
  }
}

export function drawValueAxes(plot: CategoryPlot): void {
  for (const plan of plot.axes) drawValueAxis(plot, plan);
}
