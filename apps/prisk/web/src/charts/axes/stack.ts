// Stacking of the series of one value axis: the segment each point covers and the extent the axis
// must show.
import type { ChartGrouping } from "../../model";

export type SeriesFamily = "bar" | "line" | "area" | "pie" | "doughnut" | "scatter";

export interface StackInput {
  readonly family: SeriesFamily;
  readonly grouping: ChartGrouping;
  /** Bars running sideways; only bar families are grouped by it. */
  readonly horizontal?: boolean;
  /** Point values, null for a blank point. */
  readonly values: readonly (number | null)[];
}

/** From and to along the value axis; null for a point that draws nothing. */
export type Segment = readonly [number, number] | null;

export interface StackResult {
  /** One list of segments per input series, one segment per point. */
  readonly segments: readonly (readonly Segment[])[];
  readonly min?: number;
  readonly max?: number;
  /** Some group is 100 % stacked. */
  readonly percent: boolean;
}

/** Value i of a series: its number, else 0 when blanks count as zero, else blank. */
export function pointValue(values: readonly (number | null | undefined)[], i: number, blanksAsZero: boolean): number | null {
  const v = values[i];
  if (typeof v === "number" && Number.isFinite(v)) return v;
  return blanksAsZero ? 0 : null;
}

/** The first `count` values of a series by `pointValue`. */
export function pointValues(values: readonly (number | null | undefined)[], count: number, blanksAsZero: boolean): (number | null)[] {
  // A series of plain numbers is its own first values: copied whole, the numbers kept unboxed.
  if (values.length >= count && allFinite(values, count)) return values.slice(0, count) as number[];
  const out: (number | null)[] = [];
  for (let i = 0; i < count; i++) out.push(pointValue(values, i, blanksAsZero));
  return out;
}

function allFinite(values: readonly (number | null | undefined)[], count: number): boolean {
  for (let i = 0; i < count; i++) {
    const v = values[i];
    if (typeof v !== "number" || !Number.isFinite(v)) return false;
  }
  return true;
}

const blankSegments = (count: number): Segment[] => new Array<Segment>(count).fill(null);

const stacked = (g: ChartGrouping) => g === "stacked" || g === "percentStacked";

export function stackSeries(series: readonly StackInput[], count: number): StackResult {
  const segments: Segment[][] = series.map(() => blankSegments(count));
  // Widened in place, point by point; still infinite when no point is finite.
  const extent = { min: Infinity, max: -Infinity };
  const widen = (v: number) => {
    if (!Number.isFinite(v)) return;
    extent.min = Math.min(extent.min, v);
    extent.max = Math.max(extent.max, v);
  };
  // Series of one family, direction (bars only) and grouping stack together, groups in the order first met.
  const groups: { family: SeriesFamily; horizontal: boolean; grouping: ChartGrouping; members: number[] }[] = [];
  series.forEach((s, i) => {
    const horizontal = s.family === "bar" && Boolean(s.horizontal);
    const group = groups.find((g) => g.family === s.family && g.horizontal === horizontal && g.grouping === s.grouping);
    if (group) group.members.push(i);
    else groups.push({ family: s.family, horizontal, grouping: s.grouping, members: [i] });
  });
  let percent = false;
  for (const { members } of groups) {
    const first = series[members[0] as number] as StackInput;
    if (!stacked(first.grouping)) {
      for (const i of members) {
        const values = (series[i] as StackInput).values;
        for (let k = 0; k < count; k++) {
          const v = values[k];
          if (v === null || v === undefined || !Number.isFinite(v)) continue;
          (segments[i] as Segment[])[k] = [0, v];
          widen(v);
        }
      }
      continue;
    }
    const inPercent = first.grouping === "percentStacked";
    percent ||= inPercent;
    const bars = first.family === "bar";
    for (let k = 0; k < count; k++) {
      const total = inPercent ? members.reduce((sum, i) => sum + Math.abs(finiteOr0((series[i] as StackInput).values[k])), 0) : 1;
      let top = 0;
      let bottom = 0;
      let seen = false;
      for (const i of members) {
        const raw = (series[i] as StackInput).values[k];
        const row = segments[i] as Segment[];
        if (raw === null || raw === undefined || !Number.isFinite(raw)) {
          if (!bars) {
            row[k] = [top, top];
            widen(top);
          }
          continue;
        }
        const v = inPercent ? (total === 0 ? 0 : raw / total) : raw;
        seen = true;
        if (bars && v < 0) {
          row[k] = [bottom, bottom + v];
          bottom += v;
        } else {
          row[k] = [top, top + v];
          top += v;
        }
        if (!bars) widen(top);
      }
      if (bars && seen) {
        widen(top);
        widen(bottom);
      }
    }
  }
  const { min, max } = extent;
  return { segments, ...(min !== Infinity ? { min } : {}), ...(max !== -Infinity ? { max } : {}), percent };
}

function finiteOr0(v: number | null | undefined): number {
  return typeof v === "number" && Number.isFinite(v) ? v : 0;
}
