// A chart shown as inline SVG: for galleries, dialogs and previews, never taking pointer events
// or the attention of assistive technology.
import { useMemo } from "react";
import type { Chart } from "../../model";
import { layoutChart } from "../plotters";
import type { ChartRenderData, ChartRenderOptions } from "../layout/types";
import { chartSceneSvg } from "./svg";

export interface ChartSvgProps {
  readonly chart: Chart;
  readonly data: ChartRenderData;
  readonly width: number;
  readonly height: number;
  readonly options?: ChartRenderOptions;
  readonly className?: string;
}

export function ChartSvg({ chart, data, width, height, options, className }: ChartSvgProps) {
  const svg = useMemo(() => chartSceneSvg(layoutChart(chart, data, width, height, options)), [chart, data, width, height, options]);
  return (
    <span
      aria-hidden="true"
      className={className}
      style={{ display: "inline-block", width, height, lineHeight: 0, pointerEvents: "none" }}
      dangerouslySetInnerHTML={{ __html: svg }}
    />
  );
}

export interface ScaledChartSvgProps extends Omit<ChartSvgProps, "className"> {
  /** The chart is laid out this many times larger and shown scaled back down. */
  readonly scale?: number;
}

/** A chart laid out at a larger size and shown shrunk into its box, as small previews want. */
export function ScaledChartSvg({ chart, data, width, height, scale = 2, options }: ScaledChartSvgProps) {
  const s = scale > 0 && Number.isFinite(scale) ? scale : 1;
  return (
    <span aria-hidden="true" style={{ display: "inline-block", width, height, overflow: "hidden", lineHeight: 0 }}>
      <span style={{ display: "inline-block", transform: `scale(${1 / s})`, transformOrigin: "0 0" }}>
        <ChartSvg chart={chart} data={data} width={width * s} height={height * s} {...(options ? { options } : {})} />
      </span>
    </span>
  );
}
