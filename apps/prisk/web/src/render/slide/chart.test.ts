import { describe, expect, it } from "vitest";
import type { Chart, ChartData, ChartKind } from "../../model";
import type { ChartScene } from "../../charts";
import { chartSceneOf, chartSeriesOf, drawnData, maxDrawnPoints } from "./chart";

const ref = { type: "ref", formula: "Sheet1!$B$2:$B$4" } as const;
const chart = (kind: ChartKind, extra: Partial<Chart> = {}): Chart => ({
  kind,
  series: [{ values: ref }, { values: ref, name: { type: "literal", text: "Own" } }],
  ...extra,
});
const data = (categories: string[]): ChartData => ({
  categories,
  series: [
    { name: "A", values: [1, null], formatCode: "0%" },
    { name: "B", values: [4, 5, 6, 7] },
  ],
});
const textColors = (scene: ChartScene) => scene.items.flatMap((i) => (i.t === "text" ? [i.color] : []));
const bar: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };

describe("chartSeriesOf", () => {
  it("pads and cuts values to the categories and names series", () => {
    const { series, title } = chartSeriesOf({ chart: chart(bar), data: data(["x", "y", "z"]) });
    expect(series).toEqual([
      { name: "A", values: [1, null, null], categories: ["x", "y", "z"], formatCode: "0%" },
      { name: "Own", values: [4, 5, 6], categories: ["x", "y", "z"] },
    ]);
    expect(title).toBeUndefined();
  });

  it.each([
    { categories: ["1", " ", "3"], kind: bar, x: [1, null, 3] },
    { categories: ["1", "a"], kind: bar, x: undefined },
    { categories: ["1", "a"], kind: { type: "scatter", style: "marker" } as ChartKind, x: [1, 2] },
  ])("x values of $categories in a $kind.type chart", ({ categories, kind, x }) => {
    expect(chartSeriesOf({ chart: chart(kind), data: data(categories) }).series[0]?.xValues).toEqual(x);
  });

  it("takes each series' own kind in a combination chart, numbers categories when there are none", () => {
    const combo = chart(
      { type: "combo" },
      { series: [{ values: ref, kind: { type: "scatter", style: "line" } }, { values: ref, kind: bar }, { values: ref }] },
    );
    const { series } = chartSeriesOf({ chart: combo, data: { categories: [], series: [{ name: "", values: [3, 4] }] } });
    expect(series.map((s) => [s.name, s.categories, s.xValues])).toEqual([
      ["", ["1", "2"], [1, 2]],
      ["Series 2", [], undefined],
      ["Series 3", [], undefined],
    ]);
  });

  it.each([
    { title: { text: { type: "literal", text: "Sales" } }, one: false, want: "Sales" },
    { title: { text: { type: "ref", formula: "Sheet1!$A$1", cache: "Cached" } }, one: false, want: "Cached" },
    { title: {}, one: true, want: "A" },
    { title: {}, one: false, want: undefined },
  ] as const)("titles $title.text.type with one series $one", ({ title, one, want }) => {
    const c = chart(bar, { title, ...(one ? { series: [{ values: ref }] } : {}) });
    expect(chartSeriesOf({ chart: c, data: data(["x"]) }).title).toBe(want);
  });

  it("gives an unsupported chart no series", () => {
    expect(chartSeriesOf({ chart: chart({ type: "unsupported", kind: "radar", xml: "<c/>" }), data: data(["x"]) }).series).toEqual([]);
  });
});

describe("chartSceneOf", () => {
  it("keeps a chart's scene while its size, to a tenth of a pixel, and palette stay", () => {
    const shape = { chart: chart(bar), data: data(["x"]) };
    const palette = { dark1: "000000" };
    const scene = chartSceneOf(shape, 300, 200, palette);
    expect(scene).toMatchObject({ width: 300, height: 200 });
    expect(new Set(textColors(scene))).toEqual(new Set(["#595959"]));
    expect(chartSceneOf(shape, 300.04, 200, palette)).toBe(scene);
    expect(chartSceneOf(shape, 300.1, 200, palette)).not.toBe(scene);
    const other = chartSceneOf(shape, 300, 200, { dark1: "1F1F1F" });
    expect(other).not.toBe(scene);
    expect(new Set(textColors(other))).toEqual(new Set(["#6D6D6D"]));
    expect(new Set(textColors(chartSceneOf({ chart: chart(bar), data: data(["x"]) }, 300, 200, {})))).toEqual(new Set(["#595959"]));
  });
});

describe("a chart of more points than a slide draws", () => {
  it("is drawn from every k-th point, within the limit, and a smaller one whole", () => {
    const n = 2 * maxDrawnPoints + 1;
    const many = Array.from({ length: n }, (_, i) => i);
    const names = many.map(String);
    const drawn = drawnData({
      series: [
        { name: "A", values: many, categories: names, xValues: many },
        { name: "B", values: [1, 2], categories: ["a", "b"] },
      ],
    });
    expect(drawn.series.map((s) => s.values.length)).toEqual([Math.ceil(n / 3), 1]);
    expect(drawn.series[0]?.values.slice(0, 3)).toEqual([0, 3, 6]);
    expect(drawn.series[0]?.categories.slice(0, 3)).toEqual(["0", "3", "6"]);
    expect(drawn.series[0]?.xValues?.length).toBe(Math.ceil(n / 3));
    const small = { series: [{ name: "A", values: [1, 2], categories: ["a", "b"] }] };
    expect(drawnData(small)).toBe(small);
  });

  it("lays a million-point line chart with markers out in a scene of the limit's size", () => {
    const n = 1 << 20;
    const kind: ChartKind = { type: "line", grouping: "standard", markers: true };
    const categories = Array.from({ length: n }, (_, i) => String(i));
    const shape = {
      chart: { kind, series: [{ values: ref }] },
      data: { categories, series: [{ name: "A", values: categories.map((_, i) => i % 7) }] },
    };
    const scene = chartSceneOf(shape, 600, 400, {});
    expect(scene.items.length).toBeLessThan(maxDrawnPoints + 100);
  });
});
