import { describe, expect, it } from "vitest";
import type { ChartScene } from "../layout/types";
import { chartSceneSvg } from "./svg";

const clip = { x: 1, y: 2, w: 30, h: 40 };
const scene: ChartScene = {
  width: 100,
  height: 50,
  items: [
    {
      t: "rect",
      x: 0,
      y: 0,
      w: 10,
      h: -3,
      shadow: true,
      gradient: { x0: 0, y0: 0, x1: 10, y1: 0, radial: false, r: 0, stops: [{ pos: 1.5, color: "#FF0000" }] },
    },
    { t: "path", d: "M0 0L10 10", stroke: "#000000", dash: [2, 1], clip },
    { t: "path", d: "M5 5L9 9", fill: "#00FF00", clip: { ...clip } },
    { t: "text", x: 5, y: 6, text: 'A<B & "C">', size: 12, color: "#595959", font: 'Fancy "Sans"', align: "right", rotate: -90 },
  ],
};

describe("chartSceneSvg", () => {
  it("escapes texts and attributes, shares equal clips and defines what the items use", () => {
    const svg = chartSceneSvg(scene, "p-");
    expect(svg).toContain(">A&lt;B &amp; &quot;C&quot;&gt;</text>");
    expect(svg).toContain('font-family="Fancy Sans, Calibri, Carlito, Liberation Sans, Arial, sans-serif"');
    expect(svg).toContain('transform="rotate(-90 5 6)"');
    expect(svg.match(/<clipPath /g)).toHaveLength(1);
    expect(svg.match(/clip-path="url\(#p-0\)"/g)).toHaveLength(2);
    expect(svg).toContain('<stop offset="1" stop-color="#FF0000"/>');
    expect(svg).toContain('fill="url(#p-g0)"');
    expect(svg).toContain('height="0" fill="url(#p-g0)" stroke="none" filter="url(#p-shadow)"');
    expect(svg).toContain('<filter id="p-shadow" x="-5%" y="-5%" width="115%" height="115%">');
    expect(svg).toContain('stroke-dasharray="2 1"');
    expect(svg.indexOf("<defs>")).toBeLessThan(svg.indexOf("<path"));
  });

  it("gives every scene written without a prefix ids of its own", () => {
    const ids = (svg: string) => [...svg.matchAll(/ id="([^"]+)"/g)].map((m) => m[1]);
    const first = ids(chartSceneSvg(scene));
    const second = ids(chartSceneSvg(scene));
    expect(first).toHaveLength(3);
    expect(first.filter((id) => second.includes(id))).toEqual([]);
  });

  it("writes a scene without definitions as a bare document", () => {
    const svg = chartSceneSvg({ width: 4, height: 3, items: [] }, "x-");
    expect(svg).toBe(
      '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3" viewBox="0 0 4 3" font-family="Calibri, Carlito, Liberation Sans, Arial, sans-serif"></svg>',
    );
  });
});
