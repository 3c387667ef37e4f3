import { describe, expect, it } from "vitest";
import type { Chart, ChartKind, ChartTitle, Legend } from "../../model";
import catalog from "../../locales/app/en.json";
import { Catalogs } from "../../services/i18n/catalogs";
import { chartLabelTexts, englishChartLabels, layoutChart, slideChartOptions } from ".";
import { fixtureChart } from "./testing/fixtureCharts";
import { trendlineCurve } from "../annotations/trendline";
import type { ChartRenderData, ChartRenderOptions, ChartScene, ResolvedSeries, SceneText } from "./types";

const texts = (scene: ChartScene) => scene.items.filter((i): i is SceneText => i.t === "text");
const column: ChartKind = { type: "bar", direction: "column", grouping: "clustered" };
const values = { type: "literal", values: [1, 2] } as const;
const data = (...names: string[]): ChartRenderData => ({ series: names.map((name) => ({ name, categories: ["a", "b"], values: [1, 2] })) });
const chartOf = (extra: Partial<Chart>, count = 2): Chart => ({
  kind: column,
  series: Array.from({ length: count }, () => ({ values })),
  ...extra,
});

describe("the chart area", () => {
  it.each<[string, Partial<Chart>, ChartRenderOptions, unknown]>([
    ["white with a grey border by default", {}, {}, { x: 0.5, y: 0.5, w: 299, h: 199, fill: "#FFFFFF", stroke: "#D9D9D9" }],
    ["borderless in thumbnails", {}, { thumbnail: true }, { fill: "#FFFFFF" }],
    [
      "the chart's own format over the defaults, rounded unless a thumbnail",
      { chartArea: { fill: { type: "none" }, line: { width: 19050 }, shadow: true }, roundedCorners: true },
      {},
      { x: 0.5, y: 0.5, w: 299, h: 199, stroke: "#D9D9D9", lineWidth: 2, shadow: true, radius: 8 },
    ],
    ["nothing on slides", {}, slideChartOptions({}), undefined],
    [
      "the chart's own fill on slides",
      { chartArea: { fill: { type: "solid", color: { kind: "rgb", value: "FAFAFA" } } } },
      slideChartOptions({}),
      { fill: "#FAFAFA" },
    ],
  ])("%s", (_, extra, options, want) => {
    const first = layoutChart(chartOf(extra), data("A", "B"), 300, 200, options).items.find((i) => i.t === "rect" && i.x === 0.5);
    if (want === undefined) expect(first).toBeUndefined();
    else expect(first).toEqual({ t: "rect", x: 0.5, y: 0.5, w: 299, h: 199, ...(want as object) });
  });

  it("keeps a size of at least 1 px", () => {
    expect(layoutChart(chartOf({}), data("A", "B"), 0, Number.NaN)).toMatchObject({ width: 1, height: 1 });
  });
});

describe("an unsupported chart", () => {
  it("shows only its message, centred", () => {
    const chart: Chart = {
      kind: { type: "unsupported", kind: "radar", xml: "<c:radarChart/>" },
      series: [{ values }],
      title: { text: { type: "literal", text: "T" } },
    };
    const scene = layoutChart(chart, data("A"), 300, 200, { labels: { unsupported: "Kein {kind} hier" } });
    expect(scene.items.map((i) => i.t)).toEqual(["rect", "text"]);
    expect(texts(scene)).toEqual([
      { t: "text", x: 150, y: 100, text: "Kein radar hier", size: 12, color: "#595959", align: "center", baseline: "middle" },
    ]);
  });
});

describe("the title", () => {
  const own = (text: string): ChartTitle => ({ text: { type: "literal", text } });
  it.each<[string, ChartKind, number, ChartTitle | undefined, ChartRenderData, string | undefined]>([
    ["its own text", column, 2, own("Sales"), data("A", "B"), "Sales"],
    [
      "the cached text of a reference",
      column,
      2,
      { text: { type: "ref", formula: "Sheet1!$A$1", cache: "Cached" } },
      data("A", "B"),
      "Cached",
    ],
    ["the data's title first", column, 2, own("Sales"), { ...data("A", "B"), title: "From data" }, "From data"],
    ["the only series' name", column, 1, {}, data("Only"), "Only"],
    ["a pie's first series' name", { type: "pie" }, 3, {}, data("First", "B", "C"), "First"],
    ["the placeholder label for several series", column, 2, {}, data("A", "B"), "Chart Title"],
    ["none without a title", column, 1, undefined, { ...data("Only"), title: "Only" }, undefined],
  ])("%s", (_, kind, count, title, renderData, want) => {
    const scene = layoutChart(chartOf({ kind, ...(title ? { title } : {}) }, count), renderData, 300, 200);
    const found = texts(scene).find((t) => t.size > 18);
    expect(found?.text).toBe(want);
    if (want !== undefined) expect(found).toMatchObject({ x: 150, y: 8.5, size: 18.67, align: "center" });
  });

  it("takes the plot's room unless it overlays it, and sits where a manual layout puts it", () => {
    const topTick = (title: ChartTitle) => {
      const scene = layoutChart(chartOf({ title }), data("A", "B"), 300, 200);
      const ticks = texts(scene).filter((t) => /^\d+$/.test(t.text));
      return { title: texts(scene).find((t) => t.size > 18), tick: ticks.reduce((a, b) => (b.y < a.y ? b : a)) };
    };
    const plain = topTick(own("T"));
    const over = topTick({ ...own("T"), overlay: true });
    const placed = topTick({ ...own("T"), layout: { x: 0.1, y: 0.5 } });
    expect((plain.tick?.y ?? 0) - (over.tick?.y ?? 0)).toBeCloseTo(18.667 * 1.2 + 6, 1);
    expect(placed.title).toMatchObject({ x: 34, y: 102 });
    expect(placed.title?.align).toBeUndefined();
    expect(placed.tick?.y).toBe(over.tick?.y);
  });

  it("is left out of thumbnails", () => {
    expect(texts(layoutChart(chartOf({ title: own("T") }), data("A", "B"), 300, 200, { thumbnail: true }))).toEqual([]);
  });
});

describe("the legend", () => {
  const names = (scene: ChartScene) =>
    texts(scene)
      .filter((t) => ["North", "South", "West"].includes(t.text))
      .map((t) => t.text);
  const bars = fixtureChart("Horizontal bars");
  it.each<[Legend["position"], string[]]>([
    ["right", ["West", "South", "North"]],
    ["left", ["North", "South", "West"]],
    ["top", ["North", "South", "West"]],
    ["bottom", ["North", "South", "West"]],
    ["topRight", ["North", "South", "West"]],
  ])("of horizontal bars on the %s lists %j", (position, want) => {
    expect(names(layoutChart({ ...bars.shape.chart, legend: { position } }, bars.data, bars.width, bars.height))).toEqual(want);
  });

  it("lists columns in series order on the right", () => {
    const chart = { ...bars.shape.chart, kind: column };
    expect(names(layoutChart(chart, bars.data, bars.width, bars.height))).toEqual(["North", "South", "West"]);
  });

  it("stacks entries at a side and flows them into centred rows at the bottom", () => {
    const side = texts(layoutChart({ ...bars.shape.chart, legend: { position: "left" } }, bars.data, 420, 260)).filter(
      (t) => names({ width: 0, height: 0, items: [t] }).length,
    );
    expect(side.map((t) => [t.x, t.y])).toEqual([
      [23.5, 115.6],
      [23.5, 130],
      [23.5, 144.4],
    ]);
    const rows = texts(layoutChart({ ...bars.shape.chart, legend: { position: "bottom" } }, bars.data, 140, 260)).filter(
      (t) => names({ width: 0, height: 0, items: [t] }).length,
    );
    expect(new Set(rows.map((t) => t.y)).size).toBe(2);
    expect(rows.every((t) => t.x > 8 && t.x < 132)).toBe(true);
  });

  it("draws boxes for bars, lines for lines and a dashed line per trendline", () => {
    const f = fixtureChart("Formatted");
    const scene = layoutChart(f.shape.chart, f.data, f.width, f.height, slideChartOptions({}, { labels: englishChartLabels }));
    const keyOf = (text: string) => {
      const i = scene.items.findIndex((item) => item.t === "text" && item.text === text);
      return scene.items[i - 1];
    };
    expect(keyOf("Units")).toMatchObject({ t: "rect", w: 7, h: 7, fill: "#C55A11", stroke: "#1F3864" });
    expect(keyOf("Share")).toMatchObject({ t: "path", stroke: "#D9D9D9", lineWidth: 3, cap: "round" });
    expect(keyOf("2 per. Mov. Avg. (Share)")).toMatchObject({ t: "path", stroke: "#D9D9D9", lineWidth: 2, dash: [2, 2] });
  });

  it("gives a pie that varies colours one box per point", () => {
    const chart: Chart = { kind: { type: "pie" }, varyColors: true, series: [{ values }], legend: { position: "right" } };
    const scene = layoutChart(chart, { series: [{ name: "S", categories: ["x", "y", "z"], values: [1, 2, 3] }] }, 300, 200);
    expect(scene.items.filter((i) => i.t === "rect" && i.w === 7).map((i) => i.t === "rect" && i.fill)).toEqual([
      "#4472C4",
      "#ED7D31",
      "#A5A5A5",
    ]);
    expect(texts(scene).map((t) => t.text)).toEqual(["x", "y", "z"]);
  });
});

describe("chart text sizes", () => {
  it("scale with a chart-wide size and follow an element's own size", () => {
    const f = fixtureChart("Big text");
    const sizes = new Map(texts(layoutChart(f.shape.chart, f.data, f.width, f.height)).map((t) => [t.text, t.size]));
    expect([sizes.get("Sales by line"), sizes.get("x"), sizes.get("2"), sizes.get("A")]).toEqual([37.33, 24, 24, 13.33]);
  });
});

describe("slideChartOptions", () => {
  it("take the palette's dark text, no area, padded scales and turned labels", () => {
    expect(slideChartOptions({})).toMatchObject({
      theme: {},
      textColor: "#595959",
      area: { fill: null, border: null },
      excelScale: true,
      autoRotateLabels: true,
    });
    expect(slideChartOptions({ dark1: "1F1F1F" }).textColor).toBe("#6D6D6D");
    expect(slideChartOptions({}, { excelScale: false, thumbnail: true })).toMatchObject({ excelScale: false, thumbnail: true });
  });

  it("carry the nine chart texts of the catalog", () => {
    const labels = chartLabelTexts((key) => `«${key}»`);
    expect(Object.values(labels)).toHaveLength(9);
    expect(labels.trendMovingAverage).toBe("«prisk.chart.lbl.trendMovingAverage»");
    expect(slideChartOptions({}).labels).toEqual(chartLabelTexts());
    const english = chartLabelTexts(new Catalogs({ en: catalog }).bind("en"));
    expect(english).toEqual(englishChartLabels);
  });
});

describe("a chart of very many points", () => {
  // The reader keeps up to 2^20 points a cache; spreading them into one call's arguments passed
  // what a call can take, and the whole slide was left undrawn.
  it("is laid out: a line chart of 300,000 categories", () => {
    const many = Array.from({ length: 300_000 }, (_, i) => i % 97);
    const chart: Chart = {
      kind: { type: "line", grouping: "standard", markers: false },
      series: [{ values: { type: "literal", values: many } }],
    };
    const scene = layoutChart(chart, { series: [{ name: "S", values: many, categories: many.map((_, c) => String(c + 1)) }] }, 600, 400);
    expect(scene.items.length).toBeGreaterThan(0);
  });

  it("fits a trendline over 2^20 points", () => {
    const xs = Array.from({ length: 1 << 20 }, (_, i) => i);
    const series = {
      source: { values: { type: "literal", values: [] }, trendline: { kind: { type: "linear" } } },
    } as unknown as ResolvedSeries;
    const fitted = trendlineCurve(series, xs, xs);
    expect(fitted?.curve.at(-1)?.[0]).toBe((1 << 20) - 1);
  });
});
