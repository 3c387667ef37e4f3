import { describe, expect, it } from "vitest";
import { chartDataGrid, columnName, gridChartData, gridFormats, parseChartNumber, switchRowsColumns } from ".";

const data = {
  categories: ["Category 1", "Category 2"],
  series: [
    { name: "Sales", values: [4.3, null], formatCode: "0.00" },
    { name: "Costs", values: [2.5, 1.25], formatCode: "#,##0" },
  ],
};

describe("the data grid", () => {
  it.each([
    [0, "A"],
    [25, "Z"],
    [26, "AA"],
    [27, "BB"],
    [51, "ZZ"],
    [52, "AAA"],
  ])("names column %i %s", (m, name) => {
    expect(columnName(m)).toBe(name);
  });

  it.each([
    ["1,5", 1.5],
    [" 2 ", 2],
    ["1,5,5", "invalid"],
    ["abc", "invalid"],
    ["", "automatic"],
    ["  ", "automatic"],
    ["Infinity", "invalid"],
  ])("reads %j as %j", (text, value) => {
    expect(parseChartNumber(text)).toBe(value);
  });

  it("writes the data table as rows and reads it back", () => {
    const grid = chartDataGrid(data);
    expect(grid).toEqual([
      ["", "Sales", "Costs"],
      ["Category 1", "4.3", "2.5"],
      ["Category 2", "", "1.25"],
    ]);
    expect(gridChartData(grid, gridFormats(data))).toEqual(data);
  });

  it("names an unnamed series, drops blank rows, reads typed commas and skips empty columns", () => {
    const grid = [
      ["", "", "  ", "Third"],
      ["North", "1,5", "", "x"],
      [" ", "", ""],
      ["South", "2", "", "3"],
    ];
    expect(gridChartData(grid)).toEqual({
      categories: ["North", "South"],
      series: [
        { name: "Series 1", values: [1.5, 2] },
        { name: "Third", values: [null, 3] },
      ],
    });
    expect(gridChartData([[""], ["North"]]).series).toEqual([]);
  });

  it("switched twice gives the grid again, with blanks dropped and numbers in their shortest form", () => {
    const grid = [
      ["", "A", "", "C"],
      ["x", "4.30", "", "1"],
      ["", "", "", ""],
      ["y", "2", "", "3"],
    ];
    const twice = chartDataGrid(switchRowsColumns(gridChartData(chartDataGrid(switchRowsColumns(gridChartData(grid))))));
    expect(twice).toEqual([
      ["", "A", "C"],
      ["x", "4.3", "1"],
      ["y", "2", "3"],
    ]);
  });

  it("keeps each series' format code beside an edited value", () => {
    const grid = chartDataGrid(data).map((row, r) => (r === 2 ? [row[0] ?? "", "7", ...row.slice(2)] : row));
    const edited = gridChartData(grid, gridFormats(data));
    expect(edited.series.map((s) => [s.formatCode, s.values])).toEqual([
      ["0.00", [4.3, 7]],
      ["#,##0", [2.5, 1.25]],
    ]);
  });
});
