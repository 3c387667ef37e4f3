import { describe, expect, it } from "vitest";
import type { Chart, ChartKind, ChartSeries } from "../../model";
import { pointColor, resolveChartSeries, seriesNumbers } from "./series";

const values = { type: "literal", values: [1, 2] } as const;
const red = { kind: "rgb", value: "FF0000" } as const;
const blue = { kind: "rgb", value: "0000FF" } as const;
const accent1 = "#4472C4";
const column: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };
const line: ChartKind = { type: "line", grouping: "standard", markers: true };
const scatter = (style: "marker" | "smooth" | "lineMarker"): ChartKind => ({ type: "scatter", style });

const one = (kind: ChartKind, series: Partial<ChartSeries> = {}, chart: Partial<Chart> = {}) =>
  resolveChartSeries(
    { kind, series: [{ values, ...series }], ...chart },
    { series: [{ name: "S", categories: [], values: [1, 2] }] },
    {},
  )[0];

describe("resolveChartSeries", () => {
  it.each<[string, ChartKind, Partial<ChartSeries>, Record<string, unknown>]>([
    [
      "a column: automatic fill, no outline",
      column,
      {},
      { family: "bar", grouping: "clustered", fill: accent1, stroke: null, lineWidth: 1, marker: null },
    ],
    [
      "a column without fill, with its own outline",
      column,
      { fill: { type: "none" }, line: { color: red, width: 19050, dash: "dot" } },
      { fill: null, stroke: "#FF0000", lineWidth: 2, dash: [2, 6] },
    ],
    ["a column whose line is none", column, { line: { none: true, color: red } }, { stroke: null }],
    ["a pie: white outlines", { type: "pie" }, {}, { family: "pie", grouping: "standard", stroke: "#FFFFFF" }],
    [
      "a line with markers: 3 px in the automatic colour",
      line,
      {},
      {
        family: "line",
        stroke: accent1,
        lineWidth: 3,
        marker: { symbol: "circle", size: expect.closeTo(6.667, 3), fill: accent1, stroke: accent1 },
        smooth: false,
      },
    ],
    [
      "a line takes its fill colour for line and markers",
      line,
      { fill: { type: "solid", color: blue } },
      { fill: "#0000FF", stroke: "#0000FF", marker: { fill: "#0000FF", stroke: "#0000FF" } },
    ],
    [
      "a line's own marker",
      line,
      { line: { color: red }, marker: { symbol: "diamond", size: 9, fill: { type: "none" }, line: { color: blue } } },
      { stroke: "#FF0000", marker: { symbol: "diamond", size: 12, fill: null, stroke: "#0000FF" } },
    ],
    ["a line's marker that is none", line, { marker: { symbol: "none" } }, { marker: null }],
    [
      "markers off without a marker format",
      { type: "line", grouping: "stacked", markers: false },
      {},
      { grouping: "stacked", marker: null },
    ],
    [
      "a marker format turns markers on",
      { type: "line", grouping: "standard", markers: false },
      { marker: { symbol: "auto", line: { none: true } } },
      { marker: { symbol: "circle", stroke: null } },
    ],
    [
      "a marker-only scatter has no line",
      scatter("marker"),
      {},
      { family: "scatter", stroke: null, marker: { symbol: "circle" }, smooth: false },
    ],
    ["a marker-only scatter with a line format draws it", scatter("marker"), { line: { width: 9525 } }, { stroke: accent1, lineWidth: 1 }],
    ["a smooth scatter: smooth lines, no markers", scatter("smooth"), {}, { stroke: accent1, marker: null, smooth: true }],
    ["a series' own smoothing wins", scatter("smooth"), { smooth: false }, { smooth: false }],
  ])("%s", (_, kind, series, want) => {
    expect(one(kind, series)).toMatchObject(want);
  });

  it("takes each series' kind in a combination chart, columns when it has none", () => {
    const chart: Chart = {
      kind: { type: "combo" },
      series: [{ values, kind: line, axis: "secondary" }, { values }],
      dataLabels: { showValue: true },
    };
    const [a, b] = resolveChartSeries(chart, { series: [{ name: "A", categories: [], values: [] }] }, {});
    expect(a).toMatchObject({ kind: line, family: "line", secondary: true, labels: { showValue: true } });
    expect(b).toMatchObject({
      kind: column,
      family: "bar",
      secondary: false,
      color: "#ED7D31",
      data: { name: "Series 2", categories: [], values: [] },
    });
  });

  it("colours series by the numbers their file gave them, as a saved file numbers them", () => {
    const chart: Chart = { kind: column, series: [{ values, idx: 2 }, { values, idx: 3 }, { values }] };
    const colors = resolveChartSeries(chart, { series: [] }, {}).map((s) => s.color);
    // accent 3, accent 4, then the smallest number no series holds: accent 1
    expect(colors).toEqual(["#A5A5A5", "#FFC000", accent1]);
  });

  it.each<[string, (number | undefined)[], number[]]>([
    ["positions", [undefined, undefined], [0, 1]],
    ["held numbers", [2, 3, 4], [2, 3, 4]],
    ["a position another series holds", [undefined, 0], [1, 0]],
    ["a number held twice", [5, 5, undefined], [5, 1, 2]],
  ])("numbers series: %s", (_, held, numbers) => {
    expect(seriesNumbers(held.map((idx) => (idx === undefined ? { values } : { values, idx })))).toEqual(numbers);
  });

  it("gives a series its own data labels over the chart's", () => {
    expect(one(column, { dataLabels: { showPercent: true } }, { dataLabels: { showValue: true } })?.labels).toEqual({ showPercent: true });
  });
});

describe("pointColor", () => {
  const chart = (varyColors: boolean): Chart => ({
    kind: { type: "pie" },
    varyColors,
    series: [
      {
        values,
        fill: { type: "solid", color: red },
        dataPoints: [
          { idx: 1, fill: { type: "none" } },
          { idx: 2, fill: { type: "solid", color: blue } },
        ],
      },
    ],
  });
  it.each([
    [false, 0, "#FF0000"],
    [false, 1, null],
    [false, 2, "#0000FF"],
    [true, 0, accent1],
    [true, 3, "#FFC000"],
  ])("vary colours %s, point %i", (vary, i, want) => {
    const c = chart(vary);
    const [s] = resolveChartSeries(c, { series: [] }, {});
    expect(pointColor(c, s as NonNullable<typeof s>, i, 5, {})).toBe(want);
  });
});
