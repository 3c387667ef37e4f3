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

/** A text with one more part after ", "; the part alone when there is none yet. */
const joined = (text: string | undefined, part: string) => (text === undefined ? part : `${text}, ${part}`);

export function labelText(
  ctx: ChartLayoutContext,
  s: ResolvedSeries,
  i: number,
  o: PointOptions,
  value: number,
  category: string,
  percent: number,
): string {
  let text: string | undefined;
  const range = s.data.labelTexts?.[i];
  if (o.showRange && range !== undefined) text = range;
  if (o.showSeries) text = joined(text, s.data.name);
  if (o.showCategory) text = joined(text, category);
  if (o.showValue) text = joined(text, ctx.format(value, o.numberFormat ?? s.data.formatCode ?? "General"));
  if (o.showPercent) text = joined(text, ctx.format(percent, "0%"));
  return text ?? "";
}

const leaderColor = "#A6A6A6";

/** Draws a label centred on (x, y), or at its manual place with a leader line from its anchor. */
function drawLabel(
  ctx: ChartLayoutContext,
  o: PointOptions,
  text: string,
  fields: ReturnType<typeof textFields>,
  x: number,
  y: number,
  anchorX: number,
  anchorY: number,
): void {
  if (o.layout) {
    x = o.layout.x * ctx.width;
    y = o.layout.y * ctx.height;
    if (o.leaderLines) ctx.scene.path({ d: ctx.scene.pathData().line(anchorX, anchorY, x, y), stroke: leaderColor });
  }
  ctx.scene.centredText(fields, x, y, text);
}

interface LabelStyle {
  readonly style: ReturnType<typeof chartTextStyle>;
  readonly fields: ReturnType<typeof textFields>;
  /** The height of a line of the label, px. */
  readonly height: number;
}

/**
 * The label styles one drawing pass has worked out, by text format. Held by the pass rather than
 * in a table keyed by the layout: such a table keeps every young scene alive through minor
 * collections, until a full one clears it.
 */
type LabelStyles = Map<TextFormat | undefined, LabelStyle>;

/** The text style of a label's format, worked out once per format and pass. */
function styleOf(ctx: ChartLayoutContext, byFormat: LabelStyles, o: PointOptions): LabelStyle {
  let found = byFormat.get(o.textFormat);
  if (!found) {
    const style = chartTextStyle(ctx, 12, false, o.textFormat);
    found = { style, fields: textFields(style), height: style.size * lineHeightFactor };
    byFormat.set(o.textFormat, found);
  }
  return found;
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
    let row = totals.get(p.series.family);
    if (!row) {
      row = new Array<number>(plot.points).fill(0);
      totals.set(p.series.family, row);
    }
    for (let k = 0; k < p.values.length; k++) row[k] = (row[k] as number) + Math.abs(p.values[k] ?? 0);
  }
  const horizontal = plot.horizontal;
  const styles: LabelStyles = new Map();
  for (const p of all) {
    const s = p.series;
    if (!hasLabels(s.labels)) continue;
    const group = groups.find((g) => g.some((b) => b.series === s));
    const slots = group ? barSlots(plot, group) : undefined;
    const j = group?.findIndex((b) => b.series === s) ?? 0;
    const stacked = isStacked(s);
    const optionsAt = optionsByPoint(s.labels);
    const sums = totals.get(s.family);
    const along = s.family === "bar" || s.family === "area";
    // Unstacked bars and areas all start at the crossing value.
    const crossingPx = plot.valuePixel(p.axis, plot.base, true);
    const reversed = Boolean(p.axis.axis.reverse);
    let options: PointOptions | null = null;
    let labelStyle: LabelStyle | undefined;
    // Labels that show their value alone are that value's text.
    let valueCode: string | undefined;
    for (let k = 0; k < plot.points; k++) {
      const value = p.values[k];
      const seg = p.segments[k];
      if (value === null || value === undefined || !seg) continue;
      const o = optionsAt(k);
      if (!o) continue;
      if (o !== options || !labelStyle) {
        options = o;
        labelStyle = styleOf(ctx, styles, o);
        const alone = o.showValue && !o.showPercent && !o.showCategory && !o.showSeries && !o.showRange;
        valueCode = alone ? (o.numberFormat ?? s.data.formatCode ?? "General") : undefined;
      }
      let text: string;
      if (valueCode !== undefined) text = ctx.format(value, valueCode);
      else {
        const sum = sums?.[k] ?? 0;
        text = labelText(ctx, s, k, o, value, plot.categories[k] ?? "", sum === 0 ? 0 : Math.abs(value) / sum);
      }
      if (text === "") continue;
      const { style, fields, height: h } = labelStyle;
      const endPx = plot.valuePixel(p.axis, seg[1], true);
      let x: number;
      let y: number;
      let anchorX: number;
      let anchorY: number;
      if (along) {
        const q = plot.categoryPixel(slots ? slots.start(k, j) + slots.thickness / 2 : plot.pointPosition(k));
        const position = o.position ?? (stacked || s.family === "area" ? "center" : "outsideEnd");
        // +1 where values grow on screen: up for columns (y falls), right for bars.
        const grows = value < 0 !== reversed ? -1 : 1;
        const d = horizontal ? grows : -grows;
        // Only labels beside horizontal bars need their width.
        const r = horizontal ? ctx.measure(text, style.size, style.bold) / 2 + 4 : h / 2 + 3;
        let at: number;
        if (position === "outsideEnd") at = endPx + d * r;
        else if (position === "insideEnd") at = endPx - d * r;
        else {
          const basePx = stacked ? plot.valuePixel(p.axis, seg[0], true) : crossingPx;
          at = position === "insideBase" ? basePx + d * r : (basePx + endPx) / 2;
        }
        // Most labels have no place of their own: straight to the scene, no anchor worked out.
        if (!o.layout) {
          ctx.scene.centredText(fields, horizontal ? at : q, horizontal ? q : at, text);
          continue;
        }
        x = horizontal ? at : q;
        y = horizontal ? q : at;
        anchorX = horizontal ? endPx : q;
        anchorY = horizontal ? q : endPx;
      } else {
        const anchor = scenePoint(plot, plot.pointPosition(k), plot.valuePixel(p.axis, seg[1]));
        [anchorX, anchorY] = anchor;
        [x, y] = besidePoint(o.position, anchor, ctx.measure(text, style.size, style.bold), h);
      }
      drawLabel(ctx, o, text, fields, x, y, anchorX, anchorY);
    }
  }
}

export function drawScatterLabels(plot: ScatterPlot): void {
  const { ctx } = plot;
  const styles: LabelStyles = new Map();
  for (const { series: s, points } of plot.series) {
    if (!hasLabels(s.labels)) continue;
    for (const pt of points) {
      if (!pt) continue;
      const o = pointLabelOptions(s.labels, pt.k);
      if (!o) continue;
      const text = labelText(ctx, s, pt.k, o, pt.y, ctx.format(pt.x, plot.xFormat), 0);
      if (text === "") continue;
      const { style, fields, height } = styleOf(ctx, styles, o);
      const anchor: Point = [plot.px(pt.x), plot.py(pt.y)];
      const place = besidePoint(o.position, anchor, ctx.measure(text, style.size, style.bold), height);
      drawLabel(ctx, o, text, fields, place[0], place[1], anchor[0], anchor[1]);
    }
  }
}

export function drawSectorLabels(ctx: ChartLayoutContext, sectors: readonly Sector[]): void {
  const doughnut = ctx.chart.kind.type === "doughnut";
  const styles: LabelStyles = new Map();
  for (const sector of sectors) {
    const s = sector.series;
    const o = pointLabelOptions(s.labels, sector.k);
    if (!o) continue;
    const category = s.data.categories[sector.k] ?? String(sector.k + 1);
    const text = labelText(ctx, s, sector.k, o, sector.value, category, sector.share);
    if (text === "") continue;
    const { style, fields, height: h } = styleOf(ctx, styles, o);
    const w = ctx.measure(text, style.size, style.bold);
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
    const [anchorX, anchorY] = at(sector.r1);
    drawLabel(ctx, o, text, fields, x, y, anchorX, anchorY);
  }
}
