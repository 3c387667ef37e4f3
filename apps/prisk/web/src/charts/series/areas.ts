// Areas of a category chart: each series one closed polygon along its tops and back along its
// bases, the unstacked ones drawn last to first so that the first stays in front.
import type { CategoryPlot } from "../layout";
import { isStacked, plottedSeries, scenePoint } from "./category";

export function drawAreas(plot: CategoryPlot): void {
  const { ctx } = plot;
  const areas = plottedSeries(plot, "area");
  const ordered = areas.some((a) => !isStacked(a.series)) ? [...areas].reverse() : areas;
  for (const a of ordered) {
    const s = a.series;
    if (!s.fill && !s.stroke) continue;
    const stacked = isStacked(s);
    const d = ctx.scene.clippedPathData();
    for (let k = 0; k < plot.points; k++) {
      const seg = a.segments[k] ?? [0, 0];
      const p = scenePoint(plot, plot.pointPosition(k), plot.valuePixel(a.axis, seg[1]));
      if (k === 0) d.moveTo(...p);
      else d.lineTo(...p);
    }
    for (let k = plot.points - 1; k >= 0; k--) {
      const seg = a.segments[k] ?? [0, 0];
      d.lineTo(...scenePoint(plot, plot.pointPosition(k), plot.valuePixel(a.axis, stacked ? seg[0] : plot.base)));
    }
    d.close();
    ctx.scene.path({
      d,
      ...(s.fill ? { fill: s.fill } : {}),
      ...(s.stroke
        ? { stroke: s.stroke, ...(s.lineWidth !== 1 ? { lineWidth: s.lineWidth } : {}), ...(s.dash ? { dash: s.dash } : {}) }
        : {}),
      clip: plot.plot,
    });
  }
}
