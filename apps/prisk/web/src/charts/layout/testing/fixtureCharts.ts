// The fixture charts of the tests: the chart shapes of the chart deck, which the engine reads and
// writes back unchanged, looked up by shape name, with the data a slide would plot.
import deck from "../../../../test/fixtures/decks/charts.json";
import type { ChartShape, Presentation, Shape } from "../../../model";
import { chartSeriesOf } from "../../data";
import type { ChartRenderData } from "../types";

const shapes: readonly Shape[] = (deck as unknown as Presentation).slides.flatMap((s) => s.shapes ?? []);

export interface FixtureChart {
  readonly shape: ChartShape;
  readonly data: ChartRenderData;
  /** The frame's size in px. */
  readonly width: number;
  readonly height: number;
}

export function fixtureChart(name: string): FixtureChart {
  const shape = shapes.find((s) => s.name === name);
  if (!shape || shape.kind.kind !== "chart") throw new Error(`no chart named ${name} in the chart deck`);
  const t = shape.transform;
  return { shape: shape.kind.value, data: chartSeriesOf(shape.kind.value), width: t.w / 9525, height: t.h / 9525 };
}

export function fixtureChartNames(): string[] {
  return shapes.filter((s) => s.kind.kind === "chart").map((s) => s.name);
}
