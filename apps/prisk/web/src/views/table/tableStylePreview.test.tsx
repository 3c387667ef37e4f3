// A table style's small picture: what it draws of the style under a look, and that it is worked out
// once per style, look and palette.
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { findTableStyle } from "../../render/table";
import { stylePreviewDrawing, TableStylePreview } from "./TableStylePreview";

const medium2 = findTableStyle("{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}");
if (!medium2) throw new Error("no Medium Style 2 – Accent 1");
const palette = { accent1: "4472C4", light1: "FFFFFF", dark1: "000000" };

afterEach(cleanup);

describe("stylePreviewDrawing", () => {
  it("draws five rows of four cells: the header row in the accent, its thick white rule, the text bars in the parts' colours", () => {
    const { cells, lines, bars } = stylePreviewDrawing(medium2, { firstRow: true, bandRows: true }, palette);
    expect(cells).toHaveLength(20);
    expect(cells[0]).toEqual({ x: 1, y: 1, fill: "#4472C4" });
    expect(cells[19]).toMatchObject({ x: 1 + 3 * 10.5, y: 1 + 4 * 5.6 });
    const rows = [0, 1, 2].map((r) => cells[r * 4]?.fill);
    expect(new Set(rows).size).toBe(3);
    const underHeader = lines.filter((l) => l.y1 === 1 + 5.6 && l.y2 === l.y1);
    expect(underHeader.map((l) => [l.color, l.width])).toEqual(Array.from({ length: 4 }, () => ["#FFFFFF", 1.4]));
    expect(lines.filter((l) => l.width === 0.6).length).toBeGreaterThan(0);
    expect(bars).toHaveLength(20);
    expect(bars[0]).toEqual({ x: 1 + 10.5 * 0.25, y: 1 + 5.6 * 0.4, color: "#FFFFFF" });
    expect(bars[4]?.color).toBe("#000000");
  });

  it("is kept per style, look and palette: equal inputs give the same drawing, another look or colour a new one", () => {
    const first = stylePreviewDrawing(medium2, { firstRow: true }, { ...palette });
    expect(stylePreviewDrawing(medium2, { firstRow: true, lastRow: false }, { ...palette })).toBe(first);
    const plain = stylePreviewDrawing(medium2, {}, palette);
    expect(plain).not.toBe(first);
    expect(plain.cells[0]?.fill).not.toBe("#4472C4");
    expect(stylePreviewDrawing(medium2, { firstRow: true }, { ...palette, accent1: "ED7D31" }).cells[0]?.fill).toBe("#ED7D31");
  });

  it("renders as a 44 × 30 picture that names its style", () => {
    const { container } = render(<TableStylePreview style={medium2} look={{ firstRow: true }} palette={palette} />);
    const svg = container.querySelector("svg");
    expect([svg?.getAttribute("viewBox"), svg?.getAttribute("data-style-id")]).toEqual(["0 0 44 30", medium2.id]);
    expect(svg?.querySelectorAll("rect")).toHaveLength(40);
  });
});
