// The data grid of the Edit Data dialog: a chart's data table as rows of cell texts and back, the
// column letters, and numbers as people type them ("1,5" is one and a half).
import type { ChartData } from "../../model";

/** Rows of cell texts: row 1 holds the series names after a corner cell, column A the categories. */
export type ChartGrid = readonly (readonly string[])[];

/** Column m (from 0): A … Z, then AA, BB … ZZ, then AAA … */
export function columnName(m: number): string {
  return String.fromCharCode(65 + (m % 26)).repeat(Math.floor(m / 26) + 1);
}

export const cellRef = (row: number, col: number) => `${columnName(col)}${row + 1}`;

export type ParsedChartNumber = number | "automatic" | "invalid";

/** A typed number: trimmed, the first "," read as the decimal point; empty is "automatic". */
export function parseChartNumber(text: string): ParsedChartNumber {
  const trimmed = text.trim().replace(",", ".");
  if (trimmed === "") return "automatic";
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : "invalid";
}

export function chartDataGrid(data: ChartData): string[][] {
  return [
    ["", ...data.series.map((s) => s.name)],
    ...data.categories.map((category, c) => [category, ...data.series.map((s) => (s.values[c] == null ? "" : String(s.values[c])))]),
  ];
}

/** The format codes of a data table by grid column (column 0, the categories, has none). */
export function gridFormats(data: ChartData): (string | undefined)[] {
  return [undefined, ...data.series.map((s) => s.formatCode)];
}

const blank = (text: string | undefined) => (text ?? "").trim() === "";

/**
 * The data table of a grid: data rows are those with a non-blank cell, series columns those with a
 * name or a value; `formats` (by grid column) gives each series its format code back.
 */
export function gridChartData(grid: ChartGrid, formats: readonly (string | undefined)[] = []): ChartData {
  const width = Math.max(0, ...grid.map((row) => row.length));
  const header = grid[0] ?? [];
  const rows = grid.slice(1).filter((row) => row.some((cell) => !blank(cell)));
  const columns: number[] = [];
  for (let m = 1; m < width; m++) if (!blank(header[m]) || rows.some((row) => !blank(row[m]))) columns.push(m);
  const series = columns.map((m, k) => {
    const values = rows.map((row) => {
      const parsed = parseChartNumber(row[m] ?? "");
      return typeof parsed === "number" ? parsed : null;
    });
    const name = (header[m] ?? "").trim() || `Series ${k + 1}`;
    const formatCode = formats[m];
    return formatCode === undefined ? { name, values } : { name, values, formatCode };
  });
  return { categories: rows.map((row) => row[0] ?? ""), series };
}
