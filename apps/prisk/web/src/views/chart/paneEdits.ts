// What the chart format pane's fields do to a chart: numbers brought into their ranges, a removed
// setting for an empty field, and the title's text.
import type { Chart } from "../../model";
import { drop } from "../../charts/design/shared";

type Setting = "gapWidth" | "overlap" | "firstSliceAngle" | "holeSize";

/** How each chart-wide number is kept: rounded and clamped, the first slice wrapped into a turn. */
const fitters: Readonly<Record<Setting, (v: number) => number>> = {
  gapWidth: (v) => Math.min(500, Math.max(0, Math.round(v))),
  overlap: (v) => Math.min(100, Math.max(-100, Math.round(v))),
  firstSliceAngle: (v) => ((Math.round(v) % 360) + 360) % 360,
  holeSize: (v) => Math.min(90, Math.max(10, Math.round(v))),
};

/** The chart with the setting fitted into its range, or without it (automatic). */
export function setChartNumber(chart: Chart, setting: Setting, value: number | undefined): Chart {
  return value === undefined ? drop(chart, setting) : { ...chart, [setting]: fitters[setting](value) };
}

/** The chart style field: a rounded value within 1 to 48 is taken, anything else changes nothing. */
export function setChartStyleNumber(chart: Chart, value: number): Chart {
  const style = Math.round(value);
  return Number.isFinite(style) && style >= 1 && style <= 48 ? { ...chart, style } : chart;
}

/** A typed title: the title's own literal text (made when missing); blank takes the text away. */
export function setChartTitleText(chart: Chart, text: string): Chart {
  if (text.trim() === "") return chart.title ? { ...chart, title: drop(chart.title, "text") } : chart;
  return { ...chart, title: { ...chart.title, text: { type: "literal", text } } };
}

/** The chart with one member set, or left out when set to nothing. */
export function setChartMember<K extends keyof Chart>(chart: Chart, key: K, value: Chart[K] | undefined): Chart {
  return value === undefined ? (drop(chart, key) as Chart) : { ...chart, [key]: value };
}
