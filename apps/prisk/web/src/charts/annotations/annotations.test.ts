import { describe, expect, it } from "vitest";
import type { Chart, ChartKind, ChartSeries, ErrorBars, TrendlineKind } from "../../model";
import { layoutChart } from "..";
import type { ChartRenderData, ChartScene, ScenePath, SceneRect, SceneText } from "../layout/types";
import { errorBarExtents } from "./errorBars";
import { equationNumber, fitTrendline, trendlineEquation } from "./fit";
import { rSquaredText } from "./trendline";

const ref = { type: "ref", formula: "Sheet1!$B$2:$B$5" } as const;
const column: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };
const plain = (kind: ChartKind, series: ChartSeries[], extra: Partial<Chart> = {}): Chart => ({
  kind,
  series,
  axes: { cat: { delete: true }, val: { delete: true } },
  ...extra,
});
const data = (...values: (number | null)[][]): ChartRenderData => ({
  series: values.map((v, i) => ({ name: `S${i + 1}`, categories: v.map((_, k) => `c${k}`), values: v })),
});
const texts = (scene: ChartScene) => scene.items.filter((i): i is SceneText => i.t === "text");
const paths = (scene: ChartScene) => scene.items.filter((i): i is ScenePath => i.t === "path");
const numbers = (d: string) => (d.match(/-?[\d.]+/g) ?? []).map(Number);

describe("trendline fits and equations", () => {
  const xs = [1, 2, 3, 4, 5, 6, 7, 8];
  it.each<[string, TrendlineKind, (x: number) => number, string]>([
    ["linear", { type: "linear" }, (x) => 2 * x - 1, "y = 2x - 1"],
    ["exponential", { type: "exponential" }, (x) => 1.5 * Math.exp(-0.25 * x), "y = 1.5e^(-0.25x)"],
    ["quadratic", { type: "polynomial", order: 2 }, (x) => 0.5 * x * x - 3, "y = 0.5x² - 3"],
    ["logarithmic", { type: "logarithmic" }, (x) => -3 * Math.log(x) + 2, "y = -3ln(x) + 2"],
    ["power", { type: "power" }, (x) => 4 * x ** 1.5, "y = 4x^1.5"],
  ])("%s fits exact data with R² 1", (_, kind, f, equation) => {
    const fit = fitTrendline(kind, xs, xs.map(f));
    expect(fit && trendlineEquation(kind, fit)).toBe(equation);
    expect(fit?.r2).toBeCloseTo(1, 9);
  });

  it("needs more points than the polynomial's order and treats an order above 6 as 6", () => {
    expect(fitTrendline({ type: "polynomial", order: 3 }, [1, 2, 3], [1, 4, 2])).toBeNull();
    const fit = fitTrendline({ type: "polynomial", order: 9 }, xs, [3, 1, 4, 1, 5, 9, 2, 6]);
    expect(fit?.coefficients).toHaveLength(7);
  });

  it("leaves out pairs that are not finite and x values that a logarithm cannot take", () => {
    const fit = fitTrendline({ type: "logarithmic" }, [-1, 0, 1, Math.E, NaN], [9, 9, 1, 2, 5]);
    expect(fit?.coefficients.map((c) => Number(c.toFixed(6)))).toEqual([1, 1]);
    expect(fitTrendline({ type: "linear" }, [1, 1], [2, 3])).toBeNull();
  });

  it.each([
    [1234567, "1.235e+6"],
    [0.00001234, "1.234e-5"],
    [123456, "123500"],
    [-0.5, "-0.5"],
    [0, "0"],
  ])("writes %d as %s", (v, text) => expect(equationNumber(v)).toBe(text));

  it("rounds R² to 4 decimals", () => {
    expect([rSquaredText(0.98765), rSquaredText(1), rSquaredText(0.5)]).toEqual(["R² = 0.9877", "R² = 1", "R² = 0.5"]);
  });
});

describe("trendlines drawn", () => {
  const withTrend = (kind: TrendlineKind, extra = {}): ChartSeries => ({ values: ref, trendline: { kind, ...extra } });
  const trendPaths = (scene: ChartScene) => paths(scene).filter((p) => p.dash !== undefined);

  it("draws nothing for a cubic over three points", () => {
    const scene = layoutChart(plain(column, [withTrend({ type: "polynomial", order: 3 })]), data([1, 4, 2]), 300, 200);
    expect(trendPaths(scene)).toEqual([]);
  });

  it("draws a dotted fitted line with its equation above its R² text", () => {
    const scene = layoutChart(
      plain(column, [withTrend({ type: "linear" }, { displayEquation: true, displayRSquared: true })]),
      data([1, 3, 5, 7]),
      300,
      200,
    );
    const [line] = trendPaths(scene);
    expect(line).toMatchObject({ stroke: "#4472C4", lineWidth: 2, dash: [2, 2] });
    expect(line?.d.match(/[ML]/g)).toHaveLength(49);
    const [equation, r2] = texts(scene);
    expect([equation?.text, r2?.text]).toEqual(["y = 2x - 1", "R² = 1"]);
    expect((r2?.y ?? 0) - (equation?.y ?? 0)).toBeCloseTo(14.4, 1);
  });

  it("averages over a moving window, skipping windows without values", () => {
    const scene = layoutChart(
      plain({ type: "line", grouping: "standard", markers: false }, [withTrend({ type: "movingAverage", period: 2 })]),
      data([1, null, null, 4, 6]),
      300,
      200,
    );
    // Windows ending at points 1, 3 and 4 have values; the one ending at 2 has none.
    expect(trendPaths(scene)[0]?.d.match(/[ML]/g)).toHaveLength(3);
  });
});

describe("error bars", () => {
  const stdDev: ErrorBars = { barType: "both", amount: { type: "stdDev", value: 1 } };

  it.each<[string, ErrorBars, (number | null)[], unknown]>([
    ["fixed", { barType: "both", amount: { type: "fixed", value: -2 } }, [1, null], [{ low: -1, high: 3, centre: 1 }, null]],
    [
      "percentage, plus only",
      { barType: "plus", amount: { type: "percentage", value: 10 } },
      [-20],
      [{ low: -20, high: -18, centre: -20 }],
    ],
    [
      "custom, one amount for all",
      { barType: "minus", amount: { type: "custom", minus: { type: "literal", values: [2] } } },
      [5, 6],
      [
        { low: 3, high: 5, centre: 5 },
        { low: 4, high: 6, centre: 6 },
      ],
    ],
    ["standard error of one value", { barType: "both", amount: { type: "stdErr" } }, [3], [{ low: 3, high: 3, centre: 3 }]],
  ])("%s", (_, bars, values, want) => expect(errorBarExtents(bars, values)).toEqual(want));

  it("centres standard deviations on the mean, and custom amounts of the data replace the chart's", () => {
    const sd = Math.sqrt(5 / 3);
    const extents = errorBarExtents(stdDev, [1, 2, 3, 4]);
    expect(extents.map((e) => [e?.low, e?.high])).toEqual(Array.from({ length: 4 }, () => [2.5 - sd, 2.5 + sd]));
    const custom = { barType: "both", amount: { type: "custom", plus: { type: "literal", values: [9] } } } as const;
    expect(errorBarExtents(custom, [1], { plus: [1], minus: [null] })).toEqual([{ low: 1, high: 2, centre: 1 }]);
  });

  it("stand at every column from mean - sd to mean + sd, at the column's centre", () => {
    const scene = layoutChart(plain(column, [{ values: ref, errorBars: [stdDev] }]), data([1, 2, 3, 4]), 300, 200);
    const bars = scene.items.filter((i): i is SceneRect => i.t === "rect" && i.x !== 0.5);
    const [path] = paths(scene).filter((p) => p.stroke === "#595959");
    const segments = (path?.d.split("M") ?? []).filter(Boolean).map(numbers);
    // A line and two caps per column.
    expect(segments).toHaveLength(12);
    const lines = segments.filter((_, i) => i % 3 === 0);
    expect(lines.map((l) => l[0])).toEqual(bars.map((b) => Math.round((b.x + b.w / 2) * 100) / 100));
    expect(new Set(lines.map((l) => `${l[1]} ${l[3]}`)).size).toBe(1);
  });

  it("are centred on each scatter point, across for x and along for y", () => {
    const chart = plain({ type: "scatter", style: "marker" }, [
      {
        values: ref,
        errorBars: [stdDev, { ...stdDev, direction: "x", noEndCap: true }],
      },
    ]);
    const scene = layoutChart(chart, { series: [{ name: "S", categories: [], values: [1, 5], xValues: [2, 8] }] }, 300, 200);
    const [y, x] = paths(scene).filter((p) => p.stroke === "#595959");
    // Circle markers start at their top and arc to their bottom.
    const centres = paths(scene)
      .filter((p) => p.fill)
      .map((m) => numbers(m.d))
      .map((n) => [n[0] as number, ((n[1] as number) + (n[8] as number)) / 2]);
    const ySegments = (y?.d.split("M") ?? [])
      .filter(Boolean)
      .map(numbers)
      .filter((_, i) => i % 3 === 0);
    const xSegments = (x?.d.split("M") ?? []).filter(Boolean).map(numbers);
    expect(centres).toHaveLength(2);
    centres.forEach(([cx, cy], i) => {
      const [ax = 0, ay0 = 0, bx = 0, ay1 = 0] = ySegments[i] ?? [];
      expect([ax, bx]).toEqual([cx, cx]);
      expect((ay0 + ay1) / 2).toBeCloseTo(cy as number, 1);
      const [hx0 = 0, hy = 0, hx1 = 0, hy1 = 0] = xSegments[i] ?? [];
      expect(hy).toBe(hy1);
      expect(hy).toBeCloseTo(cy as number, 1);
      expect((hx0 + hx1) / 2).toBeCloseTo(cx as number, 1);
    });
  });
});

describe("data labels", () => {
  const labelled = (extra: Partial<ChartSeries> = {}): ChartSeries => ({ values: ref, dataLabels: { showValue: true }, ...extra });

  it("sit above unstacked columns and in the middle of stacked ones", () => {
    const clustered = layoutChart(plain(column, [labelled()]), data([2, 4]), 300, 200);
    const bars = clustered.items.filter((i): i is SceneRect => i.t === "rect" && i.x !== 0.5);
    expect(texts(clustered).map((t) => [t.text, t.x, t.y])).toEqual(
      bars.map((b, i) => [String([2, 4][i]), Math.round((b.x + b.w / 2) * 100) / 100, Math.round((b.y - 7.2 - 3) * 100) / 100]),
    );
    const stacked = layoutChart(
      plain({ ...column, grouping: "stacked" } as ChartKind, [labelled(), labelled()]),
      data([2, 4], [1, 1]),
      300,
      200,
    );
    const sbars = stacked.items.filter((i): i is SceneRect => i.t === "rect" && i.x !== 0.5);
    texts(stacked).forEach((t, i) => expect(t.y).toBeCloseTo((sbars[i]?.y ?? 0) + (sbars[i]?.h ?? 0) / 2, 1));
  });

  it("sit right of line points, and join the parts that are switched on", () => {
    const line: ChartKind = { type: "line", grouping: "standard", markers: false };
    const scene = layoutChart(
      plain(line, [
        labelled({ dataLabels: { showValue: true, showCategory: true, showPercent: true, points: [{ idx: 1, delete: true }] } }),
      ]),
      data([1, 3]),
      300,
      200,
    );
    expect(texts(scene).map((t) => t.text)).toEqual(["c0, 1, 100%"]);
  });

  it("sit inside a large pie sector and outside a thin one", () => {
    const scene = layoutChart(
      { kind: { type: "pie" }, series: [labelled({ dataLabels: { showCategory: true } })] },
      data([100, 1]),
      300,
      300,
    );
    const [big, thin] = texts(scene);
    const dist = (t: SceneText | undefined) => Math.hypot((t?.x ?? 0) - 150, (t?.y ?? 0) - 150);
    expect(dist(big)).toBeLessThan(dist(thin));
    expect(dist(thin)).toBeGreaterThan((0.75 * 284) / 2);
  });

  it("write a scatter point's x in the x format as its category", () => {
    const chart = plain({ type: "scatter", style: "marker" }, [labelled({ dataLabels: { showCategory: true, showValue: true } })], {
      axes: { cat: { delete: true, numberFormat: "0.0" }, val: { delete: true } },
    });
    const scene = layoutChart(chart, { series: [{ name: "S", categories: [], values: [7], xValues: [2] }] }, 300, 200);
    expect(texts(scene).map((t) => t.text)).toEqual(["2.0, 7"]);
  });
});

describe("the data table", () => {
  it("replaces the category labels with a row of categories and a row per series", () => {
    const chart: Chart = {
      kind: column,
      series: [{ values: ref }, { values: ref }],
      dataTable: { keys: true },
      axes: { cat: {}, val: { delete: true } },
    };
    const scene = layoutChart(chart, data([1, 2], [3, null]), 400, 300);
    expect(texts(scene).map((t) => t.text)).toEqual(["c0", "c1", "S1", "1", "2", "S2", "3"]);
    const keys = scene.items.filter((i): i is SceneRect => i.t === "rect" && i.w === 7);
    expect(keys.map((k) => k.fill)).toEqual(["#4472C4", "#ED7D31"]);
    const [c0, , s1, one] = texts(scene);
    expect(s1?.x).toBeLessThan(c0?.x ?? 0);
    expect(one?.x).toBe(c0?.x);
  });
});
