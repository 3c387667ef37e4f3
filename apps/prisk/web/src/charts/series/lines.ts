// Lines and markers of line and scatter series, at the pixel points their layout gives: the
// runs between gaps as one clipped path, then a marker at every point inside the plot.
import type { CategoryPlot, ChartLayoutContext } from "../layout";
import { resolveMarker } from "../layout/series";
import type { Box, ResolvedSeries } from "../layout/types";
import { plottedSeries, scenePoint } from "./category";
import { addRun, drawMarker, lineRuns, type Point } from "./shapes";

const markerSlack = 1;

export function drawSeriesLine(ctx: ChartLayoutContext, s: ResolvedSeries, points: readonly (Point | null)[], plot: Box): void {
  if (s.stroke) {
    const d = ctx.scene.clippedPathData();
    for (const run of lineRuns(points, ctx.chart.displayBlanksAs === "span")) addRun(d, run, s.smooth);
    ctx.scene.path({
      d,
      stroke: s.stroke,
      ...(s.lineWidth !== 1 ? { lineWidth: s.lineWidth } : {}),
      ...(s.dash ? { dash: s.dash } : {}),
      join: "round",
      cap: "round",
      clip: plot,
    });
  }
  points.forEach((p, k) => {
    if (!p) return;
    const own = s.source.dataPoints?.find((dp) => dp.idx === k)?.marker;
    const marker = own ? resolveMarker(own, true, ctx.palette, s.marker?.fill ?? s.color) : s.marker;
    if (!marker) return;
    const [x, y] = p;
    const inside =
      x >= plot.x - markerSlack && x <= plot.x + plot.w + markerSlack && y >= plot.y - markerSlack && y <= plot.y + plot.h + markerSlack;
    if (inside) drawMarker(ctx, marker, x, y, marker.size);
  });
}

/** The line-family series of a category chart, then its scatter-family ones, at point positions. */
export function drawCategoryLines(plot: CategoryPlot): void {
  for (const family of ["line", "scatter"] as const) {
    for (const l of plottedSeries(plot, family)) {
      const points = Array.from({ length: plot.points }, (_, k): Point | null => {
        const seg = l.segments[k];
        if (l.values[k] === null || !seg) return null;
        return scenePoint(plot, plot.pointPosition(k), plot.valuePixel(l.axis, seg[1]));
      });
      drawSeriesLine(plot.ctx, l.series, points, plot.plot);
    }
  }
}
