// The pie and doughnut layout: the first series of a pie, or every series of a doughnut as a ring
// from the inside out, as sectors clockwise from 12 o'clock in the free rectangle's middle.
import type { ChartLayoutContext } from "../layout";
import { chartColor } from "../layout";
import { pointColor } from "../layout/series";
import type { Box, ResolvedSeries } from "../layout/types";
import { sectorPath } from "./shapes";

export interface Sector {
  readonly series: ResolvedSeries;
  /** The point's index. */
  readonly k: number;
  readonly value: number;
  /** Its share of the series' positive values. */
  readonly share: number;
  readonly cx: number;
  readonly cy: number;
  readonly r0: number;
  readonly r1: number;
  /** Radians clockwise from 12 o'clock. */
  readonly a0: number;
  readonly a1: number;
}

export type SectorLabels = (ctx: ChartLayoutContext, sectors: readonly Sector[]) => void;

const degrees = Math.PI / 180;

/** The sectors of a pie or doughnut laid out in the free rectangle. */
export function pieSectors(ctx: ChartLayoutContext, free: Box): Sector[] {
  const { chart } = ctx;
  const doughnut = chart.kind.type === "doughnut";
  const rings = doughnut ? ctx.series : ctx.series.slice(0, 1);
  if (rings.length === 0) return [];
  const radius = (0.75 * Math.min(free.w, free.h) * (ctx.thumbnail ? 1.25 : 1)) / 2;
  const cx = free.x + free.w / 2;
  const cy = free.y + free.h / 2;
  const hole = doughnut ? (Math.min(90, Math.max(10, chart.holeSize ?? 50)) / 100) * radius : 0;
  const ring = (radius - hole) / rings.length;
  const start = ((((chart.firstSliceAngle ?? 0) % 360) + 360) % 360) * degrees;
  const out: Sector[] = [];
  rings.forEach((s, j) => {
    const values = s.data.values.map((v) => (typeof v === "number" && Number.isFinite(v) && v > 0 ? v : 0));
    const sum = values.reduce((a, b) => a + b, 0);
    if (!(sum > 0) || !Number.isFinite(sum)) return;
    let a = start;
    values.forEach((v, k) => {
      if (v <= 0) return;
      const sweep = (v / sum) * 2 * Math.PI;
      out.push({ series: s, k, value: v, share: v / sum, cx, cy, r0: hole + j * ring, r1: hole + (j + 1) * ring, a0: a, a1: a + sweep });
      a += sweep;
    });
  });
  return out;
}

export function layoutPie(ctx: ChartLayoutContext, free: Box, labels?: SectorLabels): void {
  const sectors = pieSectors(ctx, free);
  for (const sector of sectors) {
    const s = sector.series;
    const fill = pointColor(ctx.chart, s, sector.k, s.data.values.length, ctx.palette);
    const line = s.source.dataPoints?.find((p) => p.idx === sector.k)?.line;
    const stroke = line?.none ? null : line?.color && line.color.kind !== "auto" ? chartColor(line.color, ctx.palette) : s.stroke;
    if (!fill && !stroke) continue;
    const d = sectorPath(ctx.scene.pathData(), sector.cx, sector.cy, sector.r0, sector.r1, sector.a0, sector.a1);
    ctx.scene.path({ d, ...(fill ? { fill } : {}), ...(stroke ? { stroke, join: "round" as const } : {}) });
  }
  if (!ctx.thumbnail) labels?.(ctx, sectors);
}
