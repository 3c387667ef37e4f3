// Data labels: the texts of points that ask for them (range text, series name, category, value,
// percentage), placed by position beside bars, areas, line and scatter points and pie sectors.
import type { DataLabels, LabelPosition, ManualLayout, TextFormat } from "../../model";
import type { CategoryPlot, ChartLayoutContext } from "../layout";
import { chartTextStyle, lineHeightFactor, textFields } from "../layout";
import type { ResolvedSeries } from "../layout/types";
import { barGroups, barSlots } from "../series/bars";
import { isStacked, plottedSeries, scenePoint } from "../series/category";
import type { Sector } from "../series/pie";
import type { ScatterPlot } from "../series/scatter";
import type { Point } from "../series/shapes";

interface PointOptions {
  readonly showValue: boolean;
  readonly showPercent: boolean;
  readonly showCategory: boolean;
  readonly showSeries: boolean;
  readonly showRange: boolean;
  readonly position?: LabelPosition | undefined;
  readonly numberFormat?: string | undefined;
  readonly textFormat?: TextFormat | undefined;
  readonly layout?: ManualLayout | undefined;
  readonly leaderLines: boolean;
}

/** The label options in force at point i; null when it shows no label. */
export function pointLabelOptions(labels: DataLabels, i: number): PointOptions | null {
  const own = labels.points?.find((p) => p.idx === i);
  if (own?.delete) return null;
  const flags = own ?? labels;
  const options: PointOptions = {
    showValue: Boolean(flags.showValue),
    showPercent: Boolean(flags.showPercent),
    showCategory: Boolean(flags.showCategory),
    showSeries: Boolean(flags.showSeries),
    showRange: Boolean(flags.showRange),
    position: own?.position ?? labels.position,
    numberFormat: own?.numberFormat ?? labels.numberFormat,
    textFormat: own?.textFormat ?? labels.textFormat,
    layout: own?.layout,
    leaderLines: Boolean(labels.leaderLines),
  };
  const any = options.showValue || options.showPercent || options.showCategory || options.showSeries || options.showRange;
  return any ? options : null;
}

/** The label options of each point: worked out once when no point has labels of its own. */
function optionsByPoint(labels: DataLabels): (i: number) => PointOptions | null {
  if (labels.points?.length) return (i) => pointLabelOptions(labels, i);
  const shared = pointLabelOptions(labels, 0);
  return () => shared;
}

/** Whether any point of a series can show a label. */
export function hasLabels(labels: DataLabels): boolean {
  const any = labels.showValue || labels.showPercent || labels.showCategory || labels.showSeries || labels.showRange;
  return Boolean(any) || (labels.points ?? []).some((p) => !p.delete);
}

export function labelText(
  ctx: ChartLayoutContext,
  s: ResolvedSeries,
  i: number,
  o: PointOptions,
  value: number,
  category: string,
  percent: number,
): string {
  const parts: string[] = [];
  const range = s.data.labelTexts?.[i];
  if (o.showRange && range !== undefined) parts.push(range);
  if (o.showSeries) parts.push(s.data.name);
  if (o.showCategory) parts.push(category);
  if (o.showValue) parts.push(ctx.format(value, o.numberFormat ?? s.data.formatCode ?? "General"));
  if (o.showPercent) parts.push(ctx.format(percent, "0%"));
  return parts.join(", ");
}

const leaderColor = "#A6A6A6";

interface Placed {
  readonly text: string;
  readonly style: ReturnType<typeof chartTextStyle>;
  readonly x: number;
  readonly y: number;
}

/** Draws a label centred on its place, or at its manual place with a leader line from its anchor. */
function drawLabel(ctx: ChartLayoutContext, o: PointOptions, label: Placed, anchor: Point): void {
  let { x, y } = label;
  if (o.layout) {
    x = o.layout.x * ctx.width;
    y = o.layout.y * ctx.height;
    if (o.leaderLines) ctx.scene.path({ d: ctx.scene.pathData().line(...anchor, x, y), stroke: leaderColor });
  }
  ctx.scene.text(Object.assign(textFields(label.style), { x, y, text: label.text, align: "center" as const, baseline: "middle" as const }));
}

const styles = new WeakMap<ChartLayoutContext, Map<TextFormat | undefined, ReturnType<typeof chartTextStyle>>>();

/** The text style of a label's format, worked out once per format and layout. */
function styleOf(ctx: ChartLayoutContext, o: PointOptions) {
  let byFormat = styles.get(ctx);
  if (!byFormat) {
    byFormat = new Map();
    styles.set(ctx, byFormat);
  }
  let style = byFormat.get(o.textFormat);
  if (!style) {
    style = chartTextStyle(ctx, 12, false, o.textFormat);
    byFormat.set(o.textFormat, style);
  }
  return style;
}

/** A label beside a line or scatter point by its position (default right). */
function besidePoint(position: LabelPosition | undefined, p: Point, w: number, h: number): Point {
  switch (position ?? "right") {
    case "left":
      return [p[0] - w / 2 - 6, p[1]];
    case "top":
      return [p[0], p[1] - h / 2 - 4];
    case "bottom":
      return [p[0], p[1] + h / 2 + 4];
    case "center":
      return p;
    default:
      return [p[0] + w / 2 + 6, p[1]];
  }
}

export function drawCategoryLabels(plot: CategoryPlot): void {
  const { ctx } = plot;
  const groups = barGroups(plot);
  const all = [
    ...plottedSeries(plot, "area"),
    ...plottedSeries(plot, "bar"),
    ...plottedSeries(plot, "line"),
    ...plottedSeries(plot, "scatter"),
  ];
  // The sum of |value| at each category over the series of each family, for percentages.
  const totals = new Map<string, number[]>();
  for (const p of all) {
    const row = totals.get(p.series.family) ?? Array.from({ length: plot.points }, () => 0);
    p.values.forEach((v, k) => (row[k] = (row[k] as number) + Math.abs(v ?? 0)));
    totals.set(p.series.family, row);
  }
  const sums = (family: string, k: number) => totals.get(family)?.[k] ?? 0;
  for (const p of all) {
    const s = p.series;
    if (!hasLabels(s.labels)) continue;
    const group = groups.find((g) => g.some((b) => b.series === s));
    const slots = group ? barSlots(plot, group) : undefined;
    const j = group?.findIndex((b) => b.series === s) ?? 0;
    const stacked = isStacked(s);
    const optionsAt = optionsByPoint(s.labels);
    for (let k = 0; k < plot.points; k++) {
      const value = p.values[k];
      const seg = p.segments[k];
      if (value === null || value === undefined || !seg) continue;
      const o = optionsAt(k);
      if (!o) continue;
      const sum = sums(s.family, k);
      const text = labelText(ctx, s, k, o, value, plot.categories[k] ?? "", sum === 0 ? 0 : Math.abs(value) / sum);
      if (text === "") continue;
      const style = styleOf(ctx, o);
      const w = ctx.measure(text, style.size, style.bold);
      const h = style.size * lineHeightFactor;
      const endPx = plot.valuePixel(p.axis, seg[1], true);
      let place: Point;
      let anchor: Point;
      if (s.family === "bar" || s.family === "area") {
        const q = slots ? slots.start(k, j) + slots.thickness / 2 : plot.pointPosition(k);
        const basePx = plot.valuePixel(p.axis, stacked ? seg[0] : plot.base, true);
        const position = o.position ?? (stacked || s.family === "area" ? "center" : "outsideEnd");
        // +1 where values grow on screen: up for columns (y falls), right for bars.
        const grows = value < 0 !== Boolean(p.axis.axis.reverse) ? -1 : 1;
        const d = plot.horizontal ? grows : -grows;
        const r = plot.horizontal ? w / 2 + 4 : h / 2 + 3;
        const along =
          position === "outsideEnd"
            ? endPx + d * r
            : position === "insideEnd"
              ? endPx - d * r
              : position === "insideBase"
                ? basePx + d * r
                : (basePx + endPx) / 2;
        place = scenePoint(plot, q, along);
        anchor = scenePoint(plot, q, endPx);
      } else {
        anchor = scenePoint(plot, plot.pointPosition(k), plot.valuePixel(p.axis, seg[1]));
        place = besidePoint(o.position, anchor, w, h);
      }
      drawLabel(ctx, o, { text, style, x: place[0], y: place[1] }, anchor);
    }
  }
}

export function drawScatterLabels(plot: ScatterPlot): void {
  const { ctx } = plot;
  for (const { series: s, points } of plot.series) {
    if (!hasLabels(s.labels)) continue;
    for (const pt of points) {
      if (!pt) continue;
      const o = pointLabelOptions(s.labels, pt.k);
      if (!o) continue;
      const text = labelText(ctx, s, pt.k, o, pt.y, ctx.format(pt.x, plot.xFormat), 0);
      if (text === "") continue;
      const style = styleOf(ctx, o);
      const anchor: Point = [plot.px(pt.x), plot.py(pt.y)];
      const place = besidePoint(o.position, anchor, ctx.measure(text, style.size, style.bold), style.size * lineHeightFactor);
      drawLabel(ctx, o, { text, style, x: place[0], y: place[1] }, anchor);
    }
  }
}

export function drawSectorLabels(ctx: ChartLayoutContext, sectors: readonly Sector[]): void {
  const doughnut = ctx.chart.kind.type === "doughnut";
  for (const sector of sectors) {
    const s = sector.series;
    const o = pointLabelOptions(s.labels, sector.k);
    if (!o) continue;
    const category = s.data.categories[sector.k] ?? String(sector.k + 1);
    const text = labelText(ctx, s, sector.k, o, sector.value, category, sector.share);
    if (text === "") continue;
    const style = styleOf(ctx, o);
    const w = ctx.measure(text, style.size, style.bold);
    const h = style.size * lineHeightFactor;
    const mid = (sector.a0 + sector.a1) / 2;
    const middle = (sector.r0 + sector.r1) / 2;
    const outside = sector.r1 + Math.max(w, h) / 2 + 6;
    const position = o.position ?? "bestFit";
    let r: number;
    if (doughnut || position === "center") r = middle;
    else if (position === "outsideEnd") r = outside;
    else if (position === "insideEnd") r = sector.r1 - Math.max(w, h) / 2 - 4;
    else if (position === "bestFit") {
      const inner = 0.6 * sector.r1;
      const chord = 2 * middle * Math.sin(Math.min(Math.PI / 2, (sector.a1 - sector.a0) / 2));
      r = chord >= w && sector.r1 - sector.r0 >= h ? inner : outside;
    } else r = middle;
    const at = (radius: number): Point => [sector.cx + radius * Math.sin(mid), sector.cy - radius * Math.cos(mid)];
    const [x, y] = at(r);
    drawLabel(ctx, o, { text, style, x, y }, at(sector.r1));
  }
}
