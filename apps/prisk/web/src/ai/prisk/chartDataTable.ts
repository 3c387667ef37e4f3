// A chart's data as a tab-separated table for the model: exact values beside the chart's picture.
import type { ChartRenderData } from "../../charts";

export const maxTableRows = 500;

const cell = (text: string) => text.replace(/[\t\r\n]+/g, " ").trim();
const numberCell = (value: number | null | undefined) =>
  value === null || value === undefined || !Number.isFinite(value) ? "" : String(value);

export function chartDataTable(data: ChartRenderData): string {
  const { series } = data;
  if (series.length === 0) return "(no data)";
  const lines: string[] = [];
  const title = data.title === undefined ? "" : cell(data.title);
  if (title !== "") lines.push(`Title: ${title}`);
  if (series.some((s) => s.xValues !== undefined)) {
    lines.push(["Series", "x", "y"].join("\t"));
    let rows = 0;
    for (const s of series) {
      const points = Math.max(s.values.length, s.xValues?.length ?? 0);
      for (let i = 0; i < points && rows < maxTableRows; i++, rows++) {
        lines.push([cell(s.name), numberCell(s.xValues?.[i]), numberCell(s.values[i])].join("\t"));
      }
    }
    return lines.join("\n");
  }
  const names = series.map((s, i) => (cell(s.name) === "" ? `Series ${i + 1}` : cell(s.name)));
  const categories = series.reduce<readonly string[]>((longest, s) => (s.categories.length > longest.length ? s.categories : longest), []);
  const rows = Math.min(maxTableRows, Math.max(categories.length, ...series.map((s) => s.values.length)));
  lines.push(["Category", ...names].join("\t"));
  for (let i = 0; i < rows; i++) {
    const category = categories[i];
    lines.push([category === undefined ? String(i + 1) : cell(category), ...series.map((s) => numberCell(s.values[i]))].join("\t"));
  }
  return lines.join("\n");
}
