// The made-up charts of the type picker: each preset's thumbnail and the Insert Chart preview,
// built once per preset.
import { chartSeriesOf } from "../../charts/data";
import { applyChartPreset, type ChartPreset } from "../../charts/design";
import { chartSceneSvg, layoutChart, type ChartRenderData, type ChartRenderOptions, type ChartScene, type SceneItem } from "../../charts";
import type { Chart, ChartData, ChartSeries } from "../../model";

export interface PreviewChart {
  readonly chart: Chart;
  readonly data: ChartRenderData;
}

const column = { type: "bar", direction: "column", grouping: "clustered" } as const;

/** A series of column k (B, C, …) of the standard data table, referring to rows 2 to rows + 1. */
function seriesAt(k: number, rows: number, named: boolean): ChartSeries {
  const col = String.fromCharCode(66 + k);
  return {
    ...(named ? { name: { type: "ref" as const, formula: `Sheet1!$${col}$1` } } : {}),
    values: { type: "ref", formula: `Sheet1!$${col}$2:$${col}$${rows + 1}` },
  };
}

const thumbnailSeries = [
  { name: "A", values: [4, 2.5, 3.5, 4.5] },
  { name: "B", values: [2.4, 4.4, 1.8, 2.8] },
  { name: "C", values: [2, 2, 3, 5] },
];

function thumbnailData(preset: ChartPreset): ChartRenderData {
  const categories = ["1", "2", "3", "4"];
  const xValues = [1, 2, 3, 4];
  if (preset.group === "pie") return { series: [{ name: "A", categories, values: [5, 3, 2, 2], xValues }] };
  if (preset.group === "scatter") {
    const x = [1, 2, 3, 4, 5];
    const cats = x.map(String);
    return {
      series: [
        { name: "B", categories: cats, values: [1.2, 2.6, 2.1, 3.9, 4.4], xValues: x },
        { name: "C", categories: cats, values: [3.6, 3.1, 4.2, 4, 4.8], xValues: x },
      ],
    };
  }
  return { series: thumbnailSeries.map((s) => ({ ...s, categories, xValues })) };
}

const thumbnails = new Map<string, PreviewChart>();

/** A preset's gallery picture: three columns turned into the preset, with data that suits its group. */
export function presetThumbnail(preset: ChartPreset): PreviewChart {
  const known = thumbnails.get(preset.id);
  if (known) return known;
  const data = thumbnailData(preset);
  const base: Chart = { kind: column, series: data.series.map((_, k) => seriesAt(k, 4, false)) };
  // Scatter pictures keep their two series as drawn: the x values are the data's own.
  let chart = applyChartPreset(
    preset.group === "scatter" ? { ...base, categories: { type: "literal", values: [1, 2, 3, 4, 5] } } : base,
    preset,
  );
  if (preset.kind.type === "doughnut") chart = { ...chart, holeSize: 50 };
  const made = { chart, data };
  thumbnails.set(preset.id, made);
  return made;
}

/** The sample data the Insert Chart dialog previews. */
export function insertPreviewData(preset: ChartPreset): ChartData {
  const series = [
    { name: "Series 1", values: [4.3, 2.5, 3.5, 4.5] },
    { name: "Series 2", values: [2.4, 4.4, 1.8, 2.8] },
    { name: "Series 3", values: [2, 2, 3, 5] },
  ];
  return {
    categories: ["Category 1", "Category 2", "Category 3", "Category 4"],
    series: preset.group === "pie" ? series.slice(0, 1) : series,
  };
}

const previews = new Map<string, PreviewChart>();

/** The Insert Chart dialog's preview of a preset: a titled column chart of the sample data turned into it. */
export function insertPreview(preset: ChartPreset): PreviewChart {
  const known = previews.get(preset.id);
  if (known) return known;
  const data = insertPreviewData(preset);
  const base: Chart = {
    title: { text: { type: "literal", text: "Chart Title" } },
    kind: column,
    series: data.series.map((_, k) => seriesAt(k, data.categories.length, true)),
    categories: { type: "ref", formula: `Sheet1!$A$2:$A$${data.categories.length + 1}` },
    legend: { position: "bottom" },
    axes: { cat: {}, val: { majorGridlines: true } },
  };
  const chart = applyChartPreset(base, preset);
  const made = { chart, data: chartSeriesOf({ chart, data }) };
  previews.set(preset.id, made);
  return made;
}

type SceneRect = Extract<SceneItem, { readonly t: "rect" }>;

const plainRect = (item: SceneItem): item is SceneRect & { readonly fill: string } =>
  item.t === "rect" &&
  item.fill !== undefined &&
  item.stroke === undefined &&
  !item.gradient &&
  !item.image &&
  !item.shadow &&
  item.radius === undefined &&
  item.w > 0 &&
  item.h > 0;

const apart = (a: SceneRect, b: SceneRect) => a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;

/**
 * The scene with each run of plain rectangles of one fill that do not overlap drawn as one path: the
 * same picture in far fewer elements, so that a dialog showing it is quicker to lay out.
 */
export function fewerElements(scene: ChartScene): ChartScene {
  const items: SceneItem[] = [];
  let run: (SceneRect & { readonly fill: string })[] = [];
  const flush = () => {
    const [first] = run;
    if (first && run.length === 1) items.push(first);
    else if (first) items.push({ t: "path", d: run.map((r) => `M${r.x} ${r.y}h${r.w}v${r.h}h${-r.w}z`).join(""), fill: first.fill });
    run = [];
  };
  for (const item of scene.items) {
    if (plainRect(item) && (run.length === 0 || (run[0]?.fill === item.fill && run.every((r) => apart(r, item))))) {
      run.push(item);
      continue;
    }
    flush();
    if (plainRect(item)) run.push(item);
    else items.push(item);
  }
  flush();
  return { ...scene, items };
}

const thumbnailSvgs = new Map<string, string>();

/** A preset's thumbnail as SVG text, written once per size: the pictures never change. */
export function presetThumbnailSvg(preset: ChartPreset, width: number, height: number): string {
  const key = `${preset.id}:${width}x${height}`;
  let svg = thumbnailSvgs.get(key);
  if (svg === undefined) {
    const { chart, data } = presetThumbnail(preset);
    svg = chartSceneSvg(fewerElements(layoutChart(chart, data, width, height, { thumbnail: true })), `vkt-${preset.id}-${width}-`);
    thumbnailSvgs.set(key, svg);
  }
  return svg;
}

const previewSvgs = new WeakMap<ChartRenderOptions, Map<string, string>>();

/** The Insert Chart preview of a preset as SVG text, written once per preset and options. */
export function insertPreviewSvg(preset: ChartPreset, options: ChartRenderOptions, width: number, height: number): string {
  let byPreset = previewSvgs.get(options);
  if (!byPreset) previewSvgs.set(options, (byPreset = new Map()));
  const key = `${preset.id}:${width}x${height}`;
  let svg = byPreset.get(key);
  if (svg === undefined) {
    const { chart, data } = insertPreview(preset);
    svg = chartSceneSvg(fewerElements(layoutChart(chart, data, width, height, options)), `vkp-${preset.id}-`);
    byPreset.set(key, svg);
  }
  return svg;
}
