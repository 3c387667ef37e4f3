// Ruler ticks from the slide's centre, in inches and in centimetres.
import { describe, expect, it } from "vitest";
import { displayUnit } from "../displayUnit";
import { rulerTicks, type RulerTick } from "./rulerTicks";

const labels = (ticks: readonly RulerTick[]) => ticks.filter((t) => t.kind === "major").map((t) => t.label);
const kinds = (ticks: readonly RulerTick[], from: number, to: number) =>
  ticks
    .filter((t) => t.at >= from && t.at < to)
    .map((t) => ({ major: "M", half: "h", minor: "m" })[t.kind])
    .join("");

describe("rulerTicks", () => {
  it("labels a 12192000 EMU slide in inches 0 at the centre and 1 to 6 each side, 8 ticks to the inch", () => {
    const ticks = rulerTicks(12192000, displayUnit("en-US"));
    expect(labels(ticks)).toEqual([6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6]);
    expect(ticks.find((t) => t.label === 0)?.at).toBe(6096000);
    expect(kinds(ticks, 6096000, 6096000 + 914400)).toBe("Mmmmhmmm");
    expect(ticks.every((t) => t.at >= 0 && t.at <= 12192000)).toBe(true);
    expect(ticks).toHaveLength(2 * 53 + 1);
  });

  it("steps centimetres in quarters with a half tick between whole ones", () => {
    const ticks = rulerTicks(6858000, displayUnit("de"));
    const centre = 3429000;
    expect(ticks.find((t) => t.label === 0)?.at).toBe(centre);
    expect(ticks.filter((t) => t.at > centre && t.at <= centre + 360000).map((t) => [t.at - centre, t.kind])).toEqual([
      [90000, "minor"],
      [180000, "half"],
      [270000, "minor"],
      [360000, "major"],
    ]);
    expect(Math.max(...labels(ticks).map(Number))).toBe(9);
  });
});
