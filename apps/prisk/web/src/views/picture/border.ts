// The picture border the Picture Format tab sets: a colour keeps the border's width (1 pt for none),
// a weight keeps its colour (black for none); both keep the dash.
import type { Color, Line } from "../../model";

const solidFill = (line: Line | undefined) => (line?.fill.kind === "solid" ? line.fill : undefined);

export function borderOfColor(line: Line | undefined, color: Color): Line {
  const width = solidFill(line) && line?.width ? line.width : 12700;
  return { fill: { kind: "solid", value: color }, width, dash: line?.dash ?? "solid" };
}

/** The weight in points. */
export function borderOfWeight(line: Line | undefined, points: number): Line {
  return {
    fill: solidFill(line) ?? { kind: "solid", value: { kind: "rgb", value: "000000" } },
    width: Math.round(points * 12700),
    dash: line?.dash ?? "solid",
  };
}

/** Whether the border is solid and this weight, within 1 EMU. */
export const hasBorderWeight = (line: Line | undefined, points: number): boolean =>
  solidFill(line) !== undefined && line !== undefined && Math.abs(line.width - points * 12700) <= 1;
