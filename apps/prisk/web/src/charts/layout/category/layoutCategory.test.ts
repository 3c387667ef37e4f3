import { describe, expect, it } from "vitest";
import type { Chart } from "../../../model";
import { englishChartLabels, layoutChart, slideChartOptions } from "..";
import { fixtureChart } from "../testing/fixtureCharts";
import type { ChartRenderOptions, ChartScene, ScenePath, SceneText } from "../types";

const slide = slideChartOptions({}, { labels: englishChartLabels });
const texts = (scene: ChartScene) => scene.items.filter((i): i is SceneText => i.t === "text");
const paths = (scene: ChartScene, stroke: string) => scene.items.filter((i): i is ScenePath => i.t === "path" && i.stroke === stroke);
const numeric = (t: SceneText) => /^-?[\d,.]+%?$/.test(t.text);

function layout(name: string, options: ChartRenderOptions = {}, change: (chart: Chart) => Chart = (c) => c, width?: number): ChartScene {
  const f = fixtureChart(name);
  return layoutChart(change(f.shape.chart), f.data, width ?? f.width, f.height, options);
}

describe("value axes", () => {
  it.each<[string, string, ChartRenderOptions, string[]]>([
    ["no series span 0 to 1", "No series", {}, ["0", "0.5", "1"]],
    ["50..55 keep their start off zero", "Narrow values", {}, ["50", "52", "54", "56"]],
    ["50..55 on a slide are padded", "Narrow values", slide, ["48", "50", "52", "54", "56"]],
    ["100 % stacks of positive values", "Percent positive", slide, ["0%", "20%", "40%", "60%", "80%", "100%"]],
    ["100 % stacks of negative values", "Percent negative", slide, ["-100%", "-80%", "-60%", "-40%", "-20%", "0%"]],
    ["100 % stacks of both signs", "Percent mixed", slide, ["-100%", "-50%", "0%", "50%", "100%"]],
    ["stacks with negatives", "Stacked mixed", slide, ["-6", "-4", "-2", "0", "2", "4", "6", "8"]],
    ["a logarithmic axis", "Log scale", slide, ["1", "10", "100", "1000", "10000", "100000"]],
  ])("%s", (_, name, options, want) => {
    const scene = layout(name, options);
    const ticks = texts(scene).filter(numeric);
    expect(ticks.map((t) => t.text)).toEqual(want);
    // Ticks run up the plot (down on the reversed logarithmic axis).
    const ys = ticks.map((t) => t.y);
    expect(ys).toEqual([...ys].sort((a, b) => (name === "Log scale" ? a - b : b - a)));
  });

  it("draws no category labels without series", () => {
    expect(texts(layout("No series")).every(numeric)).toBe(true);
  });

  it("puts the primary labels left and a secondary axis crossing at its maximum on the right", () => {
    const scene = layout("Formatted", slide);
    const label = (text: string) => texts(scene).find((t) => t.text === text);
    expect(label("35")).toMatchObject({ align: "right", baseline: "middle" });
    expect(label("50%")).toMatchObject({ baseline: "middle" });
    expect(label("50%")?.align).toBeUndefined();
    expect((label("50%")?.x ?? 0) - (label("35")?.x ?? 0)).toBeGreaterThan(300);
    expect(label("Axis Title")).toMatchObject({ bold: true, rotate: -90, size: 13.33 });
    expect(label("Quarter")).toMatchObject({ bold: true, baseline: "bottom", align: "center" });
    expect(paths(scene, "#4472C4")).toHaveLength(1);
  });
});

describe("category labels", () => {
  const labels = (scene: ChartScene) => texts(scene).filter((t) => t.text.startsWith("Northern"));
  it.each<[string, ChartRenderOptions, number, number, string[]]>([
    ["turned by -45 when they fit that way", slide, 300, -45, ["1", "2", "3", "4", "5", "6", "7", "8"]],
    ["turned by -90 when narrower", slide, 200, -90, ["1", "2", "3", "4", "5", "6", "7", "8"]],
    ["turned and thinned when still too tight", slide, 160, -90, ["1", "3", "5", "7"]],
    ["level and thinned without turning", {}, 300, 0, ["1", "5"]],
  ])("%s", (_, options, width, angle, want) => {
    const drawn = labels(layout("Long labels", options, undefined, width));
    expect(drawn.map((t) => t.text.slice(-1))).toEqual(want);
    expect(drawn.every((t) => (t.rotate ?? 0) === angle)).toBe(true);
    if (angle < 0) expect(drawn[0]).toMatchObject({ align: "right", baseline: "middle" });
    else expect(drawn[0]).toMatchObject({ align: "center" });
  });

  it("follow an own rotation of the axis text", () => {
    const turned = labels(layout("Long labels", slide, (c) => ({ ...c, axes: { cat: { textFormat: { rotation: 30 } }, val: {} } })));
    expect(turned.every((t) => t.rotate === 30 && t.align === undefined)).toBe(true);
  });

  it("hang at the zero line when values go below it, and above the axis at the top of negative charts", () => {
    const mixed = texts(layout("Stacked mixed", slide));
    const zero = mixed.find((t) => t.text === "0");
    expect(mixed.find((t) => t.text === "Q1")).toMatchObject({ y: (zero?.y ?? 0) + 6, align: "center" });
    const negative = layout("Percent negative", slide);
    const top = texts(negative).find((t) => t.text === "0%");
    expect(texts(negative).find((t) => t.text === "Q1")).toMatchObject({ y: (top?.y ?? 0) - 6, baseline: "bottom" });
    // The tick marks point up, away from the plot below them.
    const axis = paths(negative, "#BFBFBF")[0]?.d ?? "";
    const y = top?.y ?? 0;
    expect(axis).toContain(`L48.27 ${y - 4}`);
  });

  it("stand right-aligned left of the axis of horizontal bars, values below the plot", () => {
    const scene = layout("Horizontal bars", slide);
    const east = texts(scene).find((t) => t.text === "East");
    const zero = texts(scene).find((t) => t.text === "0");
    expect(east).toMatchObject({ align: "right", baseline: "middle" });
    expect(zero).toMatchObject({ align: "center" });
    expect((zero?.x ?? 0) - (east?.x ?? 0)).toBeCloseTo(6, 5);
    // Bottom to top: the first category sits lowest.
    const ys = ["East", "Central", "Coast"].map((n) => texts(scene).find((t) => t.text === n)?.y ?? 0);
    expect(ys).toEqual([...ys].sort((a, b) => b - a));
  });

  it("give way to a data table", () => {
    const withTable = layout("Percent positive", slide, (c) => ({ ...c, dataTable: { keys: true } }));
    expect(texts(withTable).some((t) => t.text === "Q1")).toBe(false);
    const bottom = (scene: ChartScene) => texts(scene).find((t) => t.text === "0%")?.y ?? 0;
    expect(bottom(layout("Percent positive", slide)) - bottom(withTable)).toBeGreaterThan(30);
  });
});

describe("gridlines and thumbnails", () => {
  it("draw minor gridlines under major ones and category gridlines at the boundaries", () => {
    const scene = layout("Narrow values", slide, (c) => ({
      ...c,
      axes: { cat: { majorGridlines: true }, val: { majorGridlines: true, minorGridlines: true } },
    }));
    const [minor, major, categories] = [...paths(scene, "#F2F2F2"), ...paths(scene, "#D9D9D9")];
    expect(minor?.d.match(/M/g)).toHaveLength(16);
    expect(major?.d.match(/M/g)).toHaveLength(5);
    expect(categories?.d.match(/M/g)).toHaveLength(6);
    expect(scene.items.indexOf(minor as ScenePath)).toBeLessThan(scene.items.indexOf(major as ScenePath));
  });

  it("leave axes, labels, titles and the legend out of thumbnails", () => {
    const scene = layout("Formatted", { thumbnail: true });
    expect(texts(scene)).toEqual([]);
    expect(paths(scene, "#D9D9D9").length).toBeGreaterThan(0);
  });
});
