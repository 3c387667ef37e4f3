import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { FormatIcon, Icon } from "./Icon";
import { formatIconPaths, iconPaths, type FormatDrawing } from "./iconPaths";

afterEach(cleanup);

describe("icons", () => {
  it.each([
    ["interface", <Icon name="save" />, "1.5", "16"],
    ["interface at 22 px", <Icon name="present" size={22} />, "1.5", "22"],
    ["formatting", <FormatIcon name="bold" />, "1.6", "16"],
  ])("the %s set draws lines in the text colour, hidden from assistive technology", (_, icon, stroke, size) => {
    const svg = render(icon).container.querySelector("svg");
    expect(svg?.getAttribute("viewBox")).toBe("0 0 20 20");
    expect(svg?.getAttribute("stroke")).toBe("currentColor");
    expect(svg?.getAttribute("fill")).toBe("none");
    expect(svg?.getAttribute("stroke-width")).toBe(stroke);
    expect(svg?.getAttribute("width")).toBe(size);
    expect(svg?.getAttribute("aria-hidden")).toBe("true");
  });

  it("draw the border edges over a faint dashed square, and every name has a drawing", () => {
    const edge = render(<FormatIcon name="borderLeft" />).container.querySelectorAll("path");
    expect([...edge].map((path) => path.getAttribute("stroke-dasharray"))).toEqual(["1.5 2", null]);
    expect(render(<FormatIcon name="borderNone" />).container.querySelectorAll("path")).toHaveLength(1);
    const blank = [
      ...Object.entries(iconPaths),
      ...Object.entries<FormatDrawing>(formatIconPaths).map(([name, drawing]) => [name, drawing.d || drawing.faint] as const),
    ]
      .filter(([, d]) => !d || !/^M/.test(d))
      .map(([name]) => name);
    expect(blank).toEqual([]);
    // @ts-expect-error: an icon that is not drawn is not a name
    render(<Icon name="teapot" />);
  });
});
