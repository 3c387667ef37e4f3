// The legend: one entry per series (or per point of a pie with varied colours) and one per
// trendline, stacked at a side or flowed into rows at the top or bottom, taking its room from the
// free rectangle unless it overlays the plot.
import type { TrendlineKind } from "../../model";
import type { ChartLayoutContext } from "./layoutTypes";
import { chartLabel } from "./labels";
import { horizontalBars, pointColor } from "./series";
import { chartTextStyle, lineHeightFactor, textFields } from "./text";
import type { Box, ChartLabels, ResolvedMarker } from "./types";

type LegendEntry =
  | { readonly key: "box"; readonly text: string; readonly fill: string | null; readonly outline: string | null }
  | {
      readonly key: "line";
      readonly text: string;
      readonly stroke: string | null;
      readonly width: number;
      readonly dash?: readonly number[] | undefined;
      readonly marker: ResolvedMarker | null;
    };

const boxKey = 7;
const lineKey = 18;
const keyGap = 4;
const rowGap = 12;
const maxMarker = 7;

const trendLabels: Readonly<Record<TrendlineKind["type"], keyof ChartLabels>> = {
  linear: "trendLinear",
  exponential: "trendExponential",
  logarithmic: "trendLogarithmic",
  power: "trendPower",
  polynomial: "trendPolynomial",
  movingAverage: "trendMovingAverage",
};

function legendEntries(ctx: ChartLayoutContext): LegendEntry[] {
  const { chart, series } = ctx;
  const round = chart.kind.type === "pie" || chart.kind.type === "doughnut";
  const first = series[0];
  if (round && chart.varyColors) {
    if (!first) return [];
    const n = first.data.values.length;
    return first.data.values.map((_, k) => ({
      key: "box",
      text: first.data.categories[k] ?? "",
      fill: pointColor(chart, first, k, n, ctx.palette),
      outline: null,
    }));
  }
  const shown = chart.kind.type === "pie" ? series.slice(0, 1) : [...series];
  const entries: LegendEntry[] = shown.map((s) =>
    s.family === "line" || s.family === "scatter"
      ? { key: "line", text: s.data.name, stroke: s.stroke, width: Math.min(s.lineWidth, 3), dash: s.dash, marker: s.marker }
      : { key: "box", text: s.data.name, fill: s.fill, outline: s.family === "pie" || s.family === "doughnut" ? null : s.stroke },
  );
  if (horizontalBars(chart, series) && (chart.legend?.position ?? "right") === "right") entries.reverse();
  if (round) return entries;
  for (const s of series) {
    const trend = s.source.trendline;
    if (!trend) continue;
    const period = trend.kind.type === "movingAverage" ? trend.kind.period : undefined;
    const text =
      trend.name ??
      chartLabel(ctx.labels, trendLabels[trend.kind.type], { name: s.data.name, ...(period !== undefined ? { period } : {}) });
    entries.push({ key: "line", text, stroke: s.color, width: 2, dash: [2, 2], marker: null });
  }
  return entries;
}

interface Placed {
  readonly entry: LegendEntry;
  /** Left edge of the key and the middle of its row, relative to the legend's corner. */
  readonly x: number;
  readonly y: number;
}

/** Lays out and draws the legend; returns the free rectangle that is left. */
export function layoutLegend(ctx: ChartLayoutContext, free: Box): Box {
  const legend = ctx.chart.legend;
  if (!legend) return free;
  const entries = legendEntries(ctx);
  if (entries.length === 0) return free;
  const style = chartTextStyle(ctx, 12, false, ctx.chart.legendTextFormat);
  const r = style.size * lineHeightFactor;
  const widths = entries.map((e) => (e.key === "box" ? boxKey : lineKey) + keyGap + ctx.measure(e.text, style.size, style.bold));
  const position = legend.position;
  let w: number;
  let h: number;
  const placed: Placed[] = [];
  if (position === "top" || position === "bottom") {
    const rows: { items: number[]; width: number }[] = [];
    widths.forEach((ew, i) => {
      const row = rows.at(-1);
      if (row && (row.items.length === 0 || row.width + rowGap + ew <= free.w - 8)) {
        row.width += (row.items.length > 0 ? rowGap : 0) + ew;
        row.items.push(i);
      } else rows.push({ items: [i], width: ew });
    });
    const widest = Math.max(...rows.map((row) => row.width));
    w = Math.min(free.w, widest + 8);
    h = rows.length * r + 4;
    rows.forEach((row, j) => {
      let x = (w - row.width) / 2;
      for (const i of row.items) {
        placed.push({ entry: entries[i] as LegendEntry, x, y: 2 + j * r + r / 2 });
        x += (widths[i] as number) + rowGap;
      }
    });
  } else {
    w = Math.min(Math.max(...widths) + 8, 0.45 * free.w);
    h = Math.min(entries.length * r + 4, free.h);
    // Entries that do not fit the legend's height are left out rather than drawn past it.
    entries.forEach((entry, j) => {
      if (j === 0 || 2 + (j + 1) * r <= h + 1e-9) placed.push({ entry, x: 4, y: 2 + j * r + r / 2 });
    });
  }
  let x: number;
  let y: number;
  let left = free;
  const manual = ctx.chart.legendLayout;
  if (manual) {
    x = manual.x * ctx.width;
    y = manual.y * ctx.height;
    if (manual.w !== undefined) w = Math.max(w, manual.w * ctx.width);
    if (manual.h !== undefined) h = Math.max(h, manual.h * ctx.height);
  } else if (position === "top") {
    x = free.x + (free.w - w) / 2;
    y = free.y;
    left = { ...free, y: free.y + h + 4, h: free.h - h - 4 };
  } else if (position === "bottom") {
    x = free.x + (free.w - w) / 2;
    y = free.y + free.h - h;
    left = { ...free, h: free.h - h - 4 };
  } else if (position === "left") {
    x = free.x;
    y = free.y + (free.h - h) / 2;
    left = { ...free, x: free.x + w + 4, w: free.w - w - 4 };
  } else if (position === "topRight") {
    x = free.x + free.w - w;
    y = free.y;
    left = { ...free, w: free.w - w - 4 };
  } else {
    x = free.x + free.w - w;
    y = free.y + (free.h - h) / 2;
    left = { ...free, w: free.w - w - 4 };
  }
  for (const p of placed) drawEntry(ctx, p.entry, x + p.x, y + p.y, style);
  return legend.overlay || manual ? free : { ...left, w: Math.max(0, left.w), h: Math.max(0, left.h) };
}

function drawEntry(ctx: ChartLayoutContext, entry: LegendEntry, x: number, mid: number, style: ReturnType<typeof chartTextStyle>): void {
  const { scene } = ctx;
  let keyWidth: number;
  if (entry.key === "box") {
    keyWidth = boxKey;
    if (entry.fill || entry.outline) {
      scene.rect({
        x,
        y: mid - boxKey / 2,
        w: boxKey,
        h: boxKey,
        ...(entry.fill ? { fill: entry.fill } : {}),
        ...(entry.outline ? { stroke: entry.outline } : {}),
      });
    }
  } else {
    keyWidth = lineKey;
    if (entry.stroke) {
      scene.path({
        d: scene.pathData().line(x, mid, x + lineKey, mid),
        stroke: entry.stroke,
        ...(entry.width !== 1 ? { lineWidth: entry.width } : {}),
        ...(entry.dash ? { dash: entry.dash } : {}),
        cap: "round",
      });
    }
    if (entry.marker) ctx.plotters.marker?.(ctx, entry.marker, x + lineKey / 2, mid, Math.min(entry.marker.size, maxMarker));
  }
  scene.text({ x: x + keyWidth + keyGap, y: mid, text: entry.text, ...textFields(style), baseline: "middle" });
}
