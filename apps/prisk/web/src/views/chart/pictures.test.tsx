// The type picker's pictures: fewer elements for the same drawing, and boxes that show the same SVG
// text through one rule of the page.
import { render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import type { ChartScene, SceneItem } from "../../charts";
import { resetPage } from "../../chrome/testing";
import { SvgPicture } from "./ChartTypePicker";
import { fewerElements } from "./previewCharts";

afterEach(resetPage);

const bar = (x: number, fill = "#4472C4", extra: Partial<Extract<SceneItem, { t: "rect" }>> = {}): SceneItem => ({
  t: "rect",
  x,
  y: 10,
  w: 4,
  h: 20,
  fill,
  ...extra,
});
const label: SceneItem = { t: "text", x: 0, y: 0, text: "Title", size: 12, color: "#595959" };
const scene = (items: SceneItem[]): ChartScene => ({ width: 64, height: 48, items });
const kinds = (s: ChartScene) => s.items.map((item) => (item.t === "path" ? `path ${item.fill} ${item.d}` : item.t));

describe("fewerElements", () => {
  it.each<[string, SceneItem[], string[]]>([
    ["joins a run of one fill into one path", [bar(0), bar(10), bar(20)], ["path #4472C4 M0 10h4v20h-4zM10 10h4v20h-4zM20 10h4v20h-4z"]],
    [
      "starts a new run where the fill changes",
      [bar(0), bar(10), bar(20, "#ED7D31"), bar(30, "#ED7D31")],
      ["path #4472C4 M0 10h4v20h-4zM10 10h4v20h-4z", "path #ED7D31 M20 10h4v20h-4zM30 10h4v20h-4z"],
    ],
    ["keeps a lone rectangle as it is", [bar(0), bar(10, "#ED7D31")], ["rect", "rect"]],
    ["never joins across another item, which keeps the painting order", [bar(0), label, bar(10)], ["rect", "text", "rect"]],
    ["never joins overlapping rectangles, whose overlap the path would cut out", [bar(0), bar(2)], ["rect", "rect"]],
    [
      "leaves outlined, shaded, rounded, gradient and empty rectangles alone",
      [
        bar(0, "#4472C4", { stroke: "#000000" }),
        bar(10, "#4472C4", { shadow: true }),
        bar(20, "#4472C4", { radius: 2 }),
        bar(30, "#4472C4", { gradient: { x0: 0, y0: 0, x1: 1, y1: 1, radial: false, r: 0, stops: [] } }),
        bar(40, "#4472C4", { w: 0 }),
        bar(50, "#4472C4", { h: 0 }),
      ],
      ["rect", "rect", "rect", "rect", "rect", "rect"],
    ],
  ])("%s", (_name, items, expected) => {
    const fewer = fewerElements(scene(items));
    expect(kinds(fewer)).toEqual(expected);
    expect(fewer.width).toBe(64);
    expect(fewer.height).toBe(48);
  });
});

const picture = (fill: string) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="${fill}"/></svg>`;
/** The SVG text each box of the container shows: its class's background, read back from the page's rules. */
const shown = (container: HTMLElement) =>
  [...container.querySelectorAll("span")].map((box) => {
    if (!box.className) return null;
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
    const rule = rules.find((r) => r instanceof CSSStyleRule && r.selectorText === `.${box.className}`);
    const url = /url\("data:image\/svg\+xml;charset=utf-8,([^"]*)"\)/.exec(rule?.cssText ?? "")?.[1];
    return url === undefined ? "no picture" : decodeURIComponent(url);
  });

describe("SvgPicture", () => {
  it("shows its picture in every box that asks for it, again after a redraw, and follows a change of text", () => {
    const both = (fill: string) => (
      <>
        <SvgPicture svg={picture(fill)} width={8} height={8} />
        <SvgPicture svg={picture(fill)} width={8} height={8} />
      </>
    );
    const { container, rerender, unmount } = render(both("#111111"));
    expect(shown(container)).toEqual([picture("#111111"), picture("#111111")]);
    rerender(both("#222222"));
    expect(shown(container)).toEqual([picture("#222222"), picture("#222222")]);
    unmount();
    const again = render(both("#111111"));
    expect(shown(again.container)).toEqual([picture("#111111"), picture("#111111")]);
  });

  it("keeps the latest pictures when many more have been shown", () => {
    const { container, rerender } = render(<SvgPicture svg={picture("#000001")} width={8} height={8} />);
    for (let i = 2; i <= 260; i++) rerender(<SvgPicture svg={picture(`#${i.toString(16).padStart(6, "0")}`)} width={8} height={8} />);
    expect(shown(container)).toEqual([picture("#000104")]);
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
    expect(rules.length).toBeLessThanOrEqual(200);
  });

  it("shows nothing for a text that holds no element", () => {
    const { container } = render(<SvgPicture svg="" width={8} height={8} />);
    expect(shown(container)).toEqual([null]);
  });
});
