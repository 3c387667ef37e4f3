import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { Chart } from "../../model";
import { ChartSvg, ScaledChartSvg } from "./ChartSvg";

const chart: Chart = {
  kind: { type: "bar", direction: "column", grouping: "clustered" },
  series: [{ values: { type: "literal", values: [1] } }],
};
const data = { series: [{ name: "A & B", categories: ["x"], values: [1] }] };

describe("ChartSvg", () => {
  it("shows the chart's scene inline, hidden from assistive technology and pointer events", () => {
    const { container } = render(<ChartSvg chart={chart} data={data} width={120} height={80} className="thumb" />);
    const box = container.firstElementChild as HTMLElement;
    expect([box.getAttribute("aria-hidden"), box.className, box.style.width, box.style.pointerEvents]).toEqual([
      "true",
      "thumb",
      "120px",
      "none",
    ]);
    expect(box.querySelector("svg")?.getAttribute("viewBox")).toBe("0 0 120 80");
  });

  it("lays a scaled chart out larger and shrinks it into its box", () => {
    const { container } = render(<ScaledChartSvg chart={chart} data={data} width={60} height={40} scale={3} />);
    const box = container.firstElementChild as HTMLElement;
    expect([box.style.width, box.style.height, box.style.overflow]).toEqual(["60px", "40px", "hidden"]);
    expect((box.firstElementChild as HTMLElement).style.transform).toBe("scale(0.3333333333333333)");
    expect(box.querySelector("svg")?.getAttribute("width")).toBe("180");
  });
});
