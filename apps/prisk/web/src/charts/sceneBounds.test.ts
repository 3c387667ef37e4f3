// Generated small charts of every kind, with awkward values, labels, axes and sizes:
// whatever they hold, every item of their scene must have finite coordinates inside the chart.
import { describe, expect, it } from "vitest";
import type { Chart, ChartAxis, ChartKind, LegendPosition } from "../model";
import { layoutChart, slideChartOptions } from ".";
import type { ChartRenderData, ChartRenderOptions, ChartScene, SceneItem } from "./layout/types";

function random(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const kinds: ChartKind[] = [
  { type: "bar", direction: "column", grouping: "clustered" },
  { type: "bar", direction: "column", grouping: "stacked" },
  { type: "bar", direction: "column", grouping: "percentStacked" },
  { type: "bar", direction: "bar", grouping: "clustered" },
  { type: "bar", direction: "bar", grouping: "percentStacked" },
  { type: "line", grouping: "standard", markers: true },
  { type: "line", grouping: "stacked", markers: false },
  { type: "area", grouping: "standard" },
  { type: "area", grouping: "percentStacked" },
  { type: "combo" },
  { type: "pie" },
  { type: "doughnut" },
  { type: "scatter", style: "lineMarker" },
  { type: "unsupported", kind: "radar", xml: "<c:radarChart/>" },
];
const numbers = [0, 1, -1, 50, 55, -3.5, 1e-9, 1e12, -1e12, 1e300, Number.NaN, Number.POSITIVE_INFINITY, Number.NEGATIVE_INFINITY, null];
const words = ["", "Q1", "North", "Northern sales region", "Ä long label with spaces and more words"];
const positions: (LegendPosition | undefined)[] = [undefined, "top", "bottom", "left", "right", "topRight"];
const sizes = [1, 6, 40, 90, 160, 320, 600];

function generated(seed: number): { chart: Chart; data: ChartRenderData; width: number; height: number; options: ChartRenderOptions } {
  const r = random(seed);
  const pick = <T>(list: readonly T[]): T => list[Math.floor(r() * list.length)] as T;
  const flag = (p = 0.3) => r() < p;
  const kind = pick(kinds);
  const seriesCount = Math.floor(r() * 4);
  const points = Math.floor(r() * 7);
  const axis = (): ChartAxis => ({
    ...(flag() ? { reverse: true } : {}),
    ...(flag() ? { crosses: pick([{ type: "min" }, { type: "max" }, { type: "at", value: pick([0, 3, -2]) }] as const) } : {}),
    ...(flag() ? { tickLabels: pick(["high", "low", "none"] as const) } : {}),
    ...(flag(0.15) ? { logBase: 10 } : {}),
    ...(flag(0.2) ? { min: pick([-5, 0, 2]) } : {}),
    ...(flag(0.2) ? { max: pick([0, 4, 100]) } : {}),
    ...(flag(0.15) ? { majorUnit: pick([0.001, 1, 25]) } : {}),
    ...(flag(0.1) ? { delete: true } : {}),
    ...(flag() ? { title: flag() ? { text: { type: "literal", text: pick(words) } } : {} } : {}),
    ...(flag() ? { majorGridlines: true } : {}),
    ...(flag(0.2) ? { minorGridlines: true } : {}),
    ...(flag(0.2) ? { textFormat: { size: pick([6, 18, 40]), rotation: pick([-90, -45, 0, 30]) } } : {}),
  });
  const series = Array.from({ length: seriesCount }, () => ({
    values: { type: "ref", formula: "Sheet1!$B$2:$B$3" } as const,
    ...(kind.type === "combo" ? { kind: pick(kinds.filter((k) => k.type !== "combo" && k.type !== "unsupported")) } : {}),
    ...(flag() ? { axis: "secondary" as const } : {}),
    ...(flag(0.2) ? { trendline: { kind: { type: "movingAverage", period: 2 } } as const } : {}),
  }));
  const legend = pick(positions);
  const chart: Chart = {
    kind,
    series,
    axes: { cat: axis(), val: axis(), ...(flag() ? { secondVal: axis() } : {}) },
    ...(legend ? { legend: { position: legend, ...(flag(0.2) ? { overlay: true } : {}) } } : {}),
    ...(flag(0.5) ? { title: flag() ? { text: { type: "literal", text: pick(words) } } : { overlay: flag() } } : {}),
    ...(flag(0.2) ? { textFormat: { size: pick([4, 18, 72]) } } : {}),
    ...(flag(0.15) ? { plotLayout: { x: pick([-0.5, 0.1, 0.9]), y: pick([0.1, 1.5]), w: pick([0.5, 2]), h: 0.7 } } : {}),
    ...(flag(0.15) ? { legendLayout: { x: pick([0.7, 1.2]), y: 0.1, w: 0.5 } } : {}),
    ...(flag(0.1) ? { dataTable: { keys: true } } : {}),
    ...(flag(0.1) ? { displayBlanksAs: "zero" as const } : {}),
    ...(flag(0.2) ? { varyColors: true } : {}),
    ...(flag(0.2) ? { plotArea: { fill: { type: "solid", color: { kind: "rgb", value: "EEEEEE" } }, line: {} } } : {}),
  };
  const data: ChartRenderData = {
    series: series.map((_, i) => ({
      name: pick(words) || `S${i}`,
      categories: Array.from({ length: points }, () => pick(words)),
      values: Array.from({ length: points }, () => pick(numbers)),
    })),
  };
  const options = flag(0.5) ? slideChartOptions({}) : { thumbnail: flag(0.2), autoRotateLabels: flag(), excelScale: flag() };
  return { chart, data, width: pick(sizes), height: pick(sizes), options };
}

/** Every coordinate an item places: corners of rectangles, anchors of texts, points of paths. */
function placed(item: SceneItem): [number, number][] {
  if (item.t === "rect")
    return [
      [item.x, item.y],
      [item.x + item.w, item.y + item.h],
    ];
  if (item.t === "text") return [[item.x, item.y]];
  // A clipped path may run past the chart: its clip is what must stay inside.
  if (item.clip)
    return [
      [item.clip.x, item.clip.y],
      [item.clip.x + item.clip.w, item.clip.y + item.clip.h],
    ];
  const out: [number, number][] = [];
  for (const [, command, args] of item.d.matchAll(/([MLCAZ])([^MLCAZ]*)/g)) {
    const n = (args ?? "").trim().split(/\s+/).filter(Boolean).map(Number);
    // An arc's radii and flags come before its end point.
    const coords = command === "A" ? n.slice(5) : n;
    for (let i = 0; i + 1 < coords.length; i += 2) out.push([coords[i] as number, coords[i + 1] as number]);
  }
  return out;
}

function outside(scene: ChartScene): unknown[] {
  return scene.items.filter((item) => {
    const values = Object.values(item).filter((v): v is number => typeof v === "number");
    if (!values.every(Number.isFinite)) return true;
    if (item.t === "path" && /NaN|Infinity/.test(item.d)) return true;
    return placed(item).some(([x, y]) => !(x >= 0 && x <= scene.width && y >= 0 && y <= scene.height));
  });
}

describe("generated charts", () => {
  it("place every item at finite coordinates inside the chart", () => {
    let full = 0;
    for (let seed = 1; seed <= 400; seed++) {
      const { chart, data, width, height, options } = generated(seed);
      const scene = layoutChart(chart, data, width, height, options);
      if (scene.items.length > 10) full++;
      expect({ seed, bad: outside(scene) }).toEqual({ seed, bad: [] });
    }
    // The generator must reach real layouts with axes, labels and legends, not only empty scenes.
    expect(full).toBeGreaterThan(50);
  });
});
