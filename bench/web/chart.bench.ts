// Laying out charts with many points or many labelled series, beside writing one path text per
// series straight from the raw values with the same rounding in the same run. Goal: at most 4 ×
// that baseline.
import { describe } from "vitest";

import { bench } from "./brief";
import {
  layoutChart,
  slideChartOptions,
} from "../../apps/prisk/web/src/charts";
import type { ChartRenderData } from "../../apps/prisk/web/src/charts";
import type { Chart, ChartSeries } from "../../apps/prisk/web/src/model";

const ref = { type: "ref", formula: "Sheet1!$B$2:$B$9" } as const;
const wave = (s: number, n: number) =>
  Array.from(
    { length: n },
    (_, k) => Math.round((50 + 40 * Math.sin(k / 37 + s)) * 100) / 100,
  );

function dataOf(count: number, points: number): ChartRenderData {
  const categories = Array.from({ length: points }, (_, k) => `C${k + 1}`);
  return {
    series: Array.from({ length: count }, (_, s) => ({
      name: `Series ${s + 1}`,
      categories,
      values: wave(s, points),
    })),
  };
}

const round2 = (v: number) => Math.round(v * 100) / 100;

/** One path text per series from its values, rounded as the scene rounds: the floor any layout stands on. */
function rawPaths(
  data: ChartRenderData,
  width: number,
  height: number,
): string[] {
  return data.series.map((s) => {
    const n = s.values.length;
    return s.values
      .map(
        (v, k) =>
          `${k === 0 ? "M" : "L"}${round2(((k + 0.5) / n) * width)} ${round2(height - ((v ?? 0) / 100) * height)}`,
      )
      .join("");
  });
}

const options = slideChartOptions({});
const lines: Chart = {
  kind: { type: "line", grouping: "standard", markers: false },
  series: Array.from({ length: 3 }, (): ChartSeries => ({ values: ref })),
  axes: { cat: {}, val: { majorGridlines: true } },
  legend: { position: "bottom" },
};
const lineData = dataOf(3, 4096);
const columns: Chart = {
  kind: { type: "bar", direction: "column", grouping: "clustered" },
  series: Array.from({ length: 12 }, (): ChartSeries => ({ values: ref })),
  axes: { cat: {}, val: { majorGridlines: true } },
  legend: { position: "right" },
  dataLabels: { showValue: true },
};
const columnData = dataOf(12, 24);

describe("3 line series × 4096 categories", () => {
  bench(
    "layoutChart",
    () => void layoutChart(lines, lineData, 960, 540, options),
  );
  bench(
    "one path text per series (baseline)",
    () => void rawPaths(lineData, 960, 540),
  );
});

describe("12 column series × 24 categories with labels", () => {
  bench(
    "layoutChart",
    () => void layoutChart(columns, columnData, 960, 540, options),
  );
  bench(
    "one path text per series (baseline)",
    () => void rawPaths(columnData, 960, 540),
  );
});
