import { describe, expect, it } from "vitest";
import type { Chart, ChartKind, ChartSeries } from "../../model";
import { layoutChart } from "..";
import type { ChartRenderData, ChartScene, ScenePath, SceneRect } from "../layout/types";

const ref = { type: "ref", formula: "Sheet1!$B$2:$B$5" } as const;
const column = (grouping: "clustered" | "stacked" = "clustered"): ChartKind => ({ type: "bar", direction: "column", grouping });
const plotFill = "#EEEEEE";
// Axes deleted and the plot area filled: in a 227 x 125 chart the plot is the rect (10.5, 14.5, 200, 100).
const bare = (kind: ChartKind, series: ChartSeries[], extra: Partial<Chart> = {}): Chart => ({
  kind,
  series,
  axes: { cat: { delete: true }, val: { delete: true } },
  plotArea: { fill: { type: "solid", color: { kind: "rgb", value: plotFill.slice(1) } } },
  ...extra,
});
const data = (...values: (number | null)[][]): ChartRenderData => ({
  series: values.map((v, i) => ({ name: `S${i + 1}`, categories: v.map((_, k) => `c${k}`), values: v })),
});
// The series' rects: neither the chart area nor the plot area.
const rects = (scene: ChartScene) => scene.items.filter((i): i is SceneRect => i.t === "rect" && i.fill !== plotFill && i.x !== 0.5);
const paths = (scene: ChartScene) => scene.items.filter((i): i is ScenePath => i.t === "path");

describe("bars", () => {
  it("share a 100 px slot as 28.57 px bars from 21.43 px in, the second directly after the first", () => {
    const scene = layoutChart(bare(column(), [{ values: ref }, { values: ref }]), data([2, 4], [3, 1]), 227, 125);
    const bars = rects(scene);
    expect(bars.map((r) => [r.x, r.w])).toEqual([
      [31.93, 28.57],
      [131.93, 28.57],
      [60.5, 28.57],
      [160.5, 28.57],
    ]);
    expect(new Set(bars.map((r) => r.y + r.h))).toEqual(new Set([114.5]));
  });

  it("stack negative parts down from zero and positive parts up from it", () => {
    const scene = layoutChart(bare(column("stacked"), [{ values: ref }, { values: ref }]), data([3, -2], [-1, 4]), 227, 125);
    const [a0, a1, b0, b1] = rects(scene) as [SceneRect, SceneRect, SceneRect, SceneRect];
    // The slot's one bar: full overlap, 100 / (1 + 1.5) px.
    expect(a0.w).toBe(40);
    expect(a0.x).toBe(b0.x);
    const zero = a0.y + a0.h;
    expect([b0.y, a1.y, b1.y + b1.h]).toEqual([zero, zero, zero]);
    expect(b0.h * 3).toBeCloseTo(a0.h, 1);
    expect(a1.h * 2).toBeCloseTo(b1.h, 1);
  });

  it("take a point's own fill and outline, and draw nothing for a blank point", () => {
    const series: ChartSeries = {
      values: ref,
      line: { color: { kind: "rgb", value: "112233" } },
      dataPoints: [{ idx: 1, fill: { type: "solid", color: { kind: "rgb", value: "FF0000" } }, line: { none: true } }],
    };
    const bars = rects(layoutChart(bare(column(), [series]), data([1, 2, null]), 227, 125));
    expect(bars.map((r) => [r.fill, r.stroke])).toEqual([
      ["#4472C4", "#112233"],
      ["#FF0000", undefined],
    ]);
  });
});

describe("lines", () => {
  const line: ChartKind = { type: "line", grouping: "standard", markers: false };
  it.each([
    ["gap", 2, 3],
    ["span", 1, 3],
    ["zero", 1, 4],
  ] as const)("with blanks as %s draw %i runs through %i points", (blanks, runs, points) => {
    const scene = layoutChart(bare(line, [{ values: ref }], { displayBlanksAs: blanks }), data([1, null, 3, 4]), 227, 125);
    const [d] = paths(scene).map((p) => p.d);
    expect(d?.match(/M/g)?.length).toBe(runs);
    expect(d?.match(/[ML]/g)?.length).toBe(points);
    expect(paths(scene)[0]).toMatchObject({
      stroke: "#4472C4",
      lineWidth: 3,
      join: "round",
      cap: "round",
      clip: { x: 10.5, y: 14.5, w: 200, h: 100 },
    });
  });

  it("put markers only on points inside the plot", () => {
    const chart = bare({ type: "line", grouping: "standard", markers: true }, [{ values: ref }], {
      axes: { cat: { delete: true }, val: { delete: true, min: 0, max: 10 } },
    });
    const markers = paths(layoutChart(chart, data([5, 50, 5]), 227, 125)).filter((p) => p.fill);
    expect(markers).toHaveLength(2);
  });
});

describe("pies", () => {
  const pie: ChartKind = { type: "pie" };
  const sectors = (scene: ChartScene) => paths(scene).filter((p) => p.fill);
  const radii = (d: string) => [...d.matchAll(/A([\d.]+) /g)].map((m) => Number(m[1]));

  it.each([
    ["all zero or negative", [0, -2, null], 0, []],
    ["one positive value, a full disc", [0, 5, -1], 1, [40.5, 40.5]],
    ["two values", [1, 3], 2, [40.5]],
  ])("%s: %j", (_, values, count, firstRadii) => {
    const scene = layoutChart(bare(pie, [{ values: ref }]), data(values), 227, 125);
    expect(sectors(scene)).toHaveLength(count);
    if (count > 0) expect(radii(sectors(scene)[0]?.d ?? "")).toEqual(firstRadii);
  });

  it("lay a doughnut's series out as rings from the inside out", () => {
    const scene = layoutChart(bare({ type: "doughnut" }, [{ values: ref }, { values: ref }], { holeSize: 50 }), data([1], [2]), 227, 125);
    // Free 210 x 108: the radius is 0.75 * 108 / 2.
    expect(sectors(scene).map((p) => radii(p.d))).toEqual([
      [30.38, 30.38, 20.25, 20.25],
      [40.5, 40.5, 30.38, 30.38],
    ]);
    expect(sectors(scene).map((p) => p.stroke)).toEqual(["#FFFFFF", "#FFFFFF"]);
  });

  it("leave a pie series of a combination out of the plot but in the legend", () => {
    const chart = bare(
      { type: "combo" },
      [
        { values: ref, kind: pie },
        { values: ref, kind: column() },
      ],
      { legend: { position: "right" } },
    );
    const scene = layoutChart(chart, data([1, 2], [3, 4]), 227, 125);
    expect(paths(scene).filter((p) => p.d.includes("A"))).toEqual([]);
    expect(scene.items.filter((i) => i.t === "text").map((i) => (i.t === "text" ? i.text : ""))).toEqual(["S1", "S2"]);
  });
});

describe("scatter charts", () => {
  const scatter: ChartKind = { type: "scatter", style: "lineMarker" };
  const xy = (xs: (number | null)[], ys: (number | null)[]): ChartRenderData => ({
    series: [{ name: "S", categories: [], values: ys, xValues: xs }],
  });

  it("skip points without x and follow the blanks rule for y", () => {
    const chart = (blanks: "gap" | "zero") => bare(scatter, [{ values: ref }], { displayBlanksAs: blanks });
    const markers = (blanks: "gap" | "zero") =>
      paths(layoutChart(chart(blanks), xy([1, null, 3, 4], [1, 2, null, 4]), 227, 125)).filter((p) => p.fill).length;
    expect([markers("gap"), markers("zero")]).toEqual([2, 3]);
  });

  it("lay a combination of scatter series out on value axes both ways", () => {
    const chart: Chart = {
      kind: { type: "combo" },
      series: [
        { values: ref, kind: scatter },
        { values: ref, kind: scatter },
      ],
    };
    const data: ChartRenderData = {
      series: [
        { name: "A", categories: [], values: [1, 2], xValues: [10, 30] },
        { name: "B", categories: [], values: [3, 4], xValues: [20, 40] },
      ],
    };
    const texts = layoutChart(chart, data, 400, 300).items.flatMap((i) => (i.t === "text" ? [i.text] : []));
    expect(texts).toEqual(expect.arrayContaining(["10", "20", "30", "40"]));
    expect(texts).not.toContain("A");
  });
});
