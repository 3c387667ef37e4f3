// The one selected chart as the chart views read it, with the data its previews plot.
import { useMemo } from "react";
import { chartSeriesOf } from "../../charts/data";
import { selectedChart, type SelectedChart } from "../../store/actions/charts";
import { shallowEqual, useEditor } from "../../store/useEditor";

export function useSelectedChart(): SelectedChart | undefined {
  return useEditor(selectedChart, shallowEqual);
}

/** The render data of a chart shape, kept while the shape's value stays the same. */
export function useChartData(selected: SelectedChart | undefined) {
  const value = selected?.chart;
  return useMemo(() => (value ? chartSeriesOf(value) : undefined), [value]);
}
