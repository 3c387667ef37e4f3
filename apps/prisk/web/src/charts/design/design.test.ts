import { describe, expect, it } from "vitest";
import type { Chart, ChartData, ChartKind, ChartSeries, LabelPosition } from "../../model";
import {
  applyChartElement,
  applyChartPreset,
  applyChartPresetToShape,
  applyChartStyle,
  applyColorSet,
  applyQuickLayout,
  chartElementState,
  chartGroupOf,
  chartPresetById,
  chartPresets,
  colorSetSwatches,
  currentColorSet,
  fitLabelPosition,
  labelPositions,
  matchChartPreset,
  patchSeriesLine,
  resetSeriesFormat,
  setSeriesFill,
  setSeriesSecondary,
  switchRowsColumns,
  type ChartElementOp,
} from ".";

const ref = (col: string) => ({ type: "ref" as const, formula: `Sheet1!$${col}$2:$${col}$5` });
const series = (n: number, extra: Partial<ChartSeries> = {}): ChartSeries[] =>
  Array.from({ length: n }, (_, i) => ({ values: ref(String.fromCharCode(66 + i)), ...extra }));
const column: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };
const chartOf = (kind: ChartKind, n = 3, extra: Partial<Chart> = {}): Chart => ({ kind, series: series(n), ...extra });
const preset = (id: string) => {
  const found = chartPresetById(id);
  if (!found) throw new Error(id);
  return found;
};
const at = <T>(list: readonly T[], i: number): T => {
  const item = list[i];
  if (item === undefined) throw new Error(`no item ${i}`);
  return item;
};
const accent = (k: number) => ({ kind: "theme", value: { slot: `accent${k}`, tint: 0 } });

describe("the chart gallery", () => {
  it("holds 25 presets, each group's in gallery order", () => {
    expect(chartPresets).toHaveLength(25);
    expect(chartPresets.filter((p) => p.group === "pie").map((p) => p.id)).toEqual(["pie", "doughnut"]);
  });

  it("turns a column chart into a pie and back", () => {
    const pie = applyChartPreset(chartOf(column, 3, { gapWidth: 219, overlap: -27, axes: { cat: {}, val: {} } }), preset("pie"));
    expect(pie).toMatchObject({ kind: { type: "pie" }, varyColors: true, legend: { position: "bottom" }, title: {} });
    expect(pie).not.toHaveProperty("gapWidth");
    const back = applyChartPreset(pie, preset("colClustered"));
    expect(back.axes?.val.majorGridlines).toBe(true);
    expect(back).not.toHaveProperty("varyColors");
    expect(back).toMatchObject({ gapWidth: 219, overlap: -27 });
  });

  it("makes the first series of a three-series line chart the x values of a scatter chart", () => {
    const scatter = applyChartPreset(chartOf({ type: "line", grouping: "standard", markers: false }), preset("scatter"));
    expect(scatter.categories).toEqual(ref("B"));
    expect(scatter.series.map((s) => s.values)).toEqual([ref("C"), ref("D")]);
  });

  it("moves the table with the chart when the first series becomes the x values", () => {
    const data: ChartData = {
      categories: [],
      series: [
        { name: "x", values: [1, 2.5, null] },
        { name: "a", values: [4, 5, 6], formatCode: "0.0" },
        { name: "b", values: [7, 8, 9] },
      ],
    };
    const fill = (value: string): ChartSeries["fill"] => ({ type: "solid", color: { kind: "rgb", value } });
    const line = chartOf({ type: "line", grouping: "standard", markers: false }, 0, {
      series: ["FF0000", "00FF00", "0000FF"].map((c, i) => ({ values: ref(String.fromCharCode(66 + i)), fill: fill(c) })),
    });
    const turned = applyChartPresetToShape({ chart: line, data }, preset("scatter"));
    // The table's series stand where the chart's do: the former second series is now the first.
    expect(turned.data).toEqual({ categories: ["1", "2.5", ""], series: [data.series[1], data.series[2]] });
    expect(turned.chart.series.map((s) => s.fill)).toEqual([fill("00FF00"), fill("0000FF")]);
    // A chart with categories, or one already scatter, keeps its table as it is.
    for (const shape of [
      { chart: { ...line, categories: ref("A") }, data: { ...data, categories: ["p", "q", "r"] } },
      { chart: { ...line, kind: { type: "scatter", style: "marker" } as ChartKind }, data },
    ]) {
      expect(applyChartPresetToShape(shape, preset("scatterLine")).data).toBe(shape.data);
    }
  });

  it("turns a one-series chart into a column–line combination on the primary axis only", () => {
    const one = applyChartPreset(chartOf(column, 1), preset("comboColLineSecondary"));
    expect(one.series).toEqual([{ values: ref("B"), kind: column }]);
    expect(one.axes?.secondVal).toBeUndefined();
    const two = applyChartPreset(chartOf(column, 2), preset("comboColLineSecondary"));
    expect(two.series[1]).toMatchObject({ kind: { type: "line" }, axis: "secondary" });
    expect(two.axes?.secondVal).toEqual({ crosses: { type: "max" } });
    // Back to one type, the secondary axis goes.
    expect(applyChartPreset(two, preset("line")).axes?.secondVal).toBeUndefined();
    expect(applyChartPreset(two, preset("line")).series[1]).not.toHaveProperty("axis");
  });

  it("matches combinations by their series' kinds, member order ignored, and their axes", () => {
    const line: ChartKind = { markers: false, grouping: "standard", type: "line" } as ChartKind;
    const combo = (axis?: "secondary"): Chart => ({
      kind: { type: "combo" },
      series: [
        { values: ref("B"), kind: { grouping: "clustered", type: "bar", direction: "column" } as ChartKind },
        { values: ref("C"), kind: line, ...(axis ? { axis } : {}) },
      ],
    });
    expect(matchChartPreset(combo())?.id).toBe("comboColLine");
    expect(matchChartPreset(combo("secondary"))?.id).toBe("comboColLineSecondary");
    expect(matchChartPreset(chartOf({ type: "bar", direction: "column", grouping: "standard" }))).toBeUndefined();
    expect(matchChartPreset(chartOf({ type: "doughnut" }))?.id).toBe("doughnut");
  });

  it.each([
    [{ type: "bar", direction: "bar", grouping: "stacked" }, "bar"],
    [{ type: "bar", direction: "column", grouping: "standard" }, "column"],
    [{ type: "doughnut" }, "pie"],
    [{ type: "unsupported", kind: "surface", xml: "" }, "column"],
    [{ type: "scatter", style: "line" }, "scatter"],
    [{ type: "combo" }, "combo"],
  ] as [ChartKind, string][])("puts %j in the group %s", (kind, group) => {
    expect(chartGroupOf(chartOf(kind))).toBe(group);
  });

  it("fits the chart's label position to the new kind", () => {
    const labelled = chartOf(column, 2, { dataLabels: { showValue: true, position: "outsideEnd" } });
    expect(applyChartPreset(labelled, preset("colStacked")).dataLabels?.position).toBe("center");
    expect(applyChartPreset(labelled, preset("pie")).dataLabels?.position).toBe("outsideEnd");
  });

  it("leaves its input alone", () => {
    const chart = chartOf(column, 3, { legend: { position: "right" } });
    const copy = structuredClone(chart);
    applyChartPreset(chart, preset("comboColLineSecondary"));
    applyChartStyle(chart, 2);
    applyColorSet(chart, "colorful2", 4);
    expect(chart).toEqual(copy);
  });
});

describe("label positions", () => {
  it.each([
    [column, ["outsideEnd", "center", "insideEnd", "insideBase"], "top", "outsideEnd"],
    [{ type: "bar", direction: "bar", grouping: "percentStacked" }, ["center", "insideEnd", "insideBase"], "outsideEnd", "center"],
    [{ type: "pie" }, ["bestFit", "center", "insideEnd", "outsideEnd"], "outsideEnd", "outsideEnd"],
    [{ type: "doughnut" }, ["center"], "bestFit", "center"],
    [{ type: "area", grouping: "stacked" }, ["center"], "top", "center"],
    [{ type: "line", grouping: "standard", markers: true }, ["right", "center", "left", "top", "bottom"], "insideEnd", "right"],
    [{ type: "scatter", style: "marker" }, ["right", "center", "left", "top", "bottom"], "top", "top"],
    [{ type: "combo" }, ["outsideEnd", "center", "insideEnd", "insideBase", "right", "top"], "left", "outsideEnd"],
  ] as [ChartKind, LabelPosition[], LabelPosition, LabelPosition][])("of %j", (kind, positions, asked, fitted) => {
    expect(labelPositions(kind)).toEqual(positions);
    expect(fitLabelPosition(kind, asked)).toBe(fitted);
  });
});

describe("chart elements", () => {
  const base = chartOf(column, 2);
  it.each([
    [{ el: "axis", axis: "cat", on: false }, (s) => s.axes.cat, false],
    [{ el: "axis", axis: "val", on: true }, (s) => s.axes.val, true],
    [{ el: "axisTitle", axis: "val", on: true }, (s) => s.axisTitles.val, true],
    [{ el: "chartTitle", mode: "overlay" }, (s) => s.title, "overlay"],
    [{ el: "chartTitle", mode: "above" }, (s) => s.title, "above"],
    [{ el: "dataLabels", position: "insideEnd" }, (s) => s.labels, "insideEnd"],
    [{ el: "gridlines", axis: "cat", minor: false, on: true }, (s) => s.grid.catMajor, true],
    [{ el: "gridlines", axis: "val", minor: true, on: true }, (s) => s.grid.valMinor, true],
    [{ el: "gridlines", axis: "val", minor: false, on: false }, (s) => s.grid.valMajor, false],
    [{ el: "legend", position: "topRight" }, (s) => s.legend, "topRight"],
    [{ el: "trendline", kind: "exponential" }, (s) => s.trendline, true],
  ] as [ChartElementOp, (s: ReturnType<typeof chartElementState>) => unknown, unknown][])("%j reads back", (op, read, expected) => {
    expect(read(chartElementState(applyChartElement(base, op)))).toEqual(expected);
  });

  it("switches each element off again", () => {
    let chart = base;
    for (const op of [
      { el: "axisTitle", axis: "cat", on: true },
      { el: "chartTitle", mode: "above" },
      { el: "dataLabels", position: "center" },
      { el: "legend", position: "left" },
      { el: "trendline", kind: "movingAverage", series: 1 },
    ] as ChartElementOp[])
      chart = applyChartElement(chart, op);
    expect(chart.series[1]?.trendline).toEqual({ kind: { type: "movingAverage", period: 2 } });
    for (const op of [
      { el: "axisTitle", axis: "cat", on: false },
      { el: "chartTitle", mode: "none" },
      { el: "dataLabels", position: "none" },
      { el: "legend", position: "none" },
      { el: "trendline", kind: "none", series: 1 },
    ] as ChartElementOp[])
      chart = applyChartElement(chart, op);
    expect(chartElementState(chart)).toEqual(chartElementState(base));
  });

  it("labels show values when they showed nothing, and drop each series' own labels", () => {
    const chart = chartOf(column, 1, { dataLabels: { showLegendKey: true } });
    const labelled = applyChartElement(
      { ...chart, series: [{ values: ref("B"), dataLabels: { showSeries: true } }] },
      {
        el: "dataLabels",
        position: "center",
      },
    );
    expect(labelled.dataLabels).toEqual({ showLegendKey: true, showValue: true, position: "center" });
    expect(labelled.series[0]).not.toHaveProperty("dataLabels");
  });

  it("quick layout 2 on a stacked bar chart puts labels at the centre and hides the value axis", () => {
    const laid = applyQuickLayout(chartOf({ type: "bar", direction: "bar", grouping: "stacked" }), "2");
    expect(chartElementState(laid)).toMatchObject({ title: "above", legend: "top", labels: "center", axes: { val: false } });
    expect(laid.axes?.val.majorGridlines).toBeUndefined();
    expect(applyQuickLayout(base, "9")).toBe(base);
  });
});

describe("colour sets and chart styles", () => {
  it.each([
    ["colorful1", ["#4472C4", "#ED7D31", "#A5A5A5", "#FFC000", "#5B9BD5", "#70AD47"]],
    ["colorful2", ["#ED7D31", "#FFC000", "#70AD47", "#4472C4", "#A5A5A5", "#5B9BD5"]],
    ["colorful4", ["#70AD47", "#5B9BD5", "#FFC000", "#A5A5A5", "#ED7D31", "#4472C4"]],
  ])("%s previews the default scheme's accents", (id, swatches) => {
    expect(colorSetSwatches(id)).toEqual(swatches);
  });

  it("previews monochromatic sets as shades of one accent and gray as a grey ramp", () => {
    const mono = colorSetSwatches("mono1") ?? [];
    expect(mono).toHaveLength(6);
    expect(new Set(mono).size).toBe(6);
    expect(colorSetSwatches("gray")?.every((c) => /^#([0-9A-F]{2})\1\1$/.test(c))).toBe(true);
    expect(colorSetSwatches("nope")).toBeUndefined();
  });

  it("Colorful Palette 2 fills three columns with accents 2, 4 and 6 and sets style 2", () => {
    const chart = chartOf(column, 3, { style: 5 });
    const colored = applyColorSet(chart, "colorful2", 4);
    expect(colored.series.map((s) => s.fill)).toEqual([2, 4, 6].map((k) => ({ type: "solid", color: accent(k) })));
    expect(colored.style).toBe(2);
    expect(currentColorSet(colored)).toBeUndefined();
    // A set without accents takes the colours away again and only sets the style.
    const mono = applyColorSet(colored, "mono2", 4);
    expect(mono.series.every((s) => s.fill === undefined)).toBe(true);
    expect(currentColorSet(mono)).toBe("mono2");
  });

  it("colours lines and their markers, a varied pie by points", () => {
    const lines = chartOf({ type: "line", grouping: "standard", markers: true }, 2);
    const withHidden = { ...lines, series: [{ ...at(lines.series, 0), marker: { symbol: "none" as const } }, at(lines.series, 1)] };
    const colored = applyColorSet(withHidden, "colorful3", 4);
    expect(colored.series[0]).toMatchObject({ line: { color: accent(3) }, marker: { symbol: "none" } });
    expect(colored.series[0]?.marker).not.toHaveProperty("fill");
    expect(colored.series[1]).toMatchObject({
      line: { color: accent(5) },
      marker: { symbol: "auto", fill: { type: "solid", color: accent(5) } },
    });
    const pie = applyColorSet(chartOf({ type: "pie" }, 1, { varyColors: true }), "colorful4", 3);
    expect(pie.series[0]?.dataPoints?.map((p) => [p.idx, p.fill])).toEqual(
      [6, 5, 4].map((k, idx) => [idx, { type: "solid", color: accent(k) }]),
    );
  });

  const bars = chartOf(column, 2, { legend: { position: "bottom" } });
  const lines = chartOf({ type: "line", grouping: "standard", markers: false }, 2, { legend: { position: "bottom" } });
  it.each([
    [1, true, false, false, "none", [219, -27], false, "bottom"],
    [2, false, false, false, "insideEnd", [50, 0], true, "bottom"],
    [3, true, false, true, "none", [100, 0], false, "bottom"],
    [4, false, false, false, "outsideEnd", [150, 0], true, "bottom"],
    [5, true, true, false, "none", [80, -10], true, "bottom"],
    [6, true, false, false, "none", [300, 0], false, "bottom"],
    [7, true, false, true, "none", [60, 20], true, "top"],
    [8, false, false, false, "center", [30, 0], false, "right"],
  ])("style %i on a bar and a line chart", (n, valMajor, catMajor, valMinor, labels, spacing, markers, legend) => {
    const bar = applyChartStyle(bars, n);
    expect(chartElementState(bar)).toMatchObject({ grid: { valMajor, catMajor, valMinor }, legend, axes: { val: n !== 2 } });
    expect(chartElementState(bar).labels).toBe(labels === "none" ? "none" : fitLabelPosition(column, labels as LabelPosition));
    expect([bar.gapWidth, bar.overlap]).toEqual(spacing);
    const line = applyChartStyle(lines, n);
    expect(line.kind).toMatchObject({ markers });
    expect(line).not.toHaveProperty("gapWidth");
    expect(chartElementState(line).labels).toBe(labels === "none" ? "none" : fitLabelPosition(lines.kind, labels as LabelPosition));
  });

  it("style 2 hides the value axis and style 1 shows it again; stacked bars overlap fully", () => {
    expect(chartElementState(applyChartStyle(applyChartStyle(bars, 2), 1)).axes.val).toBe(true);
    expect(applyChartStyle(chartOf({ type: "bar", direction: "bar", grouping: "stacked" }), 5).overlap).toBe(100);
    expect(applyChartStyle(bars, 9)).toBe(bars);
  });
});

describe("series edits", () => {
  const lines = chartOf({ type: "line", grouping: "standard", markers: true }, 2);
  it("fills a line series' marker and line, a bar's body", () => {
    const red = { kind: "rgb", value: "FF0000" } as const;
    expect(setSeriesFill(lines, 0, red).series[0]).toMatchObject({
      marker: { symbol: "auto", fill: { type: "solid", color: red } },
      line: { color: red },
    });
    expect(setSeriesFill(lines, 0, null).series[0]).toMatchObject({ marker: { fill: { type: "none" } }, line: { none: true } });
    expect(setSeriesFill(chartOf(column, 1), 0, null).series[0]?.fill).toEqual({ type: "none" });
    expect(setSeriesFill(lines, 5, red)).toBe(lines);
  });

  it("patches a line, a colour taking the place of no line, and an empty line goes", () => {
    const hidden = patchSeriesLine(lines, 0, { none: true, width: 12700 });
    expect(patchSeriesLine(hidden, 0, { color: accent(1) as never }).series[0]?.line).toEqual({ width: 12700, color: accent(1) });
    expect(patchSeriesLine(patchSeriesLine(lines, 0, { width: 12700 }), 0, { width: undefined }).series[0]).not.toHaveProperty("line");
  });

  it("resets a series but keeps a hidden marker hidden", () => {
    const styled = {
      ...lines,
      series: [{ ...at(lines.series, 0), fill: { type: "none" as const }, marker: { symbol: "none" as const, size: 9 } }],
    };
    expect(resetSeriesFormat(styled, 0).series[0]).toEqual({ values: ref("B"), marker: { symbol: "none" } });
  });

  it("puts a series on the secondary axis by making the chart a combination, and takes the axis away again", () => {
    const mixed = setSeriesSecondary(lines, 1, true);
    expect(mixed.kind).toEqual({ type: "combo" });
    expect(mixed.series.map((s) => [s.kind, s.axis])).toEqual([
      [lines.kind, undefined],
      [lines.kind, "secondary"],
    ]);
    expect(mixed.axes?.secondVal).toEqual({ crosses: { type: "max" } });
    expect(setSeriesSecondary(mixed, 1, false).axes?.secondVal).toBeUndefined();
  });

  it("switches 4 categories of 3 series into 3 categories of 4 series", () => {
    const data = {
      categories: ["Q1", "Q2", "Q3", "Q4"],
      series: ["A", "B", "C"].map((name, k) => ({ name, values: [1, 2, 3, 4].map((v) => v * (k + 1)), formatCode: "0.0" })),
    };
    const switched = switchRowsColumns(data);
    expect(switched.categories).toEqual(["A", "B", "C"]);
    expect(switched.series).toHaveLength(4);
    expect(switched.series[1]).toEqual({ name: "Q2", values: [2, 4, 6] });
  });
});
