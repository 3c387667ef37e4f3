import { describe, expect, it } from "vitest";
import { formatSavedTimeIn } from "./formatSavedTime";

const at = (day: number, hour: number, minute: number) => new Date(2026, 2, day, hour, minute).getTime();

describe("formatSavedTimeIn", () => {
  it.each([
    ["de-DE", at(3, 14, 5), at(3, 23, 59), "14:05"],
    ["de-DE", at(3, 0, 0), at(3, 9, 0), "00:00"],
    ["de-DE", at(2, 23, 59), at(3, 0, 1), "2 Mär 23:59"],
    ["fr-FR", at(1, 9, 30), at(20, 9, 30), "1 mars 09:30"],
  ])("in %s, saved at %d and seen at %d, reads %j", (tag, timestamp, now, expected) => {
    expect(formatSavedTimeIn(tag, timestamp, now)).toBe(expected);
  });

  it("shows the hour with two digits in English", () => {
    expect(formatSavedTimeIn("en-US", at(3, 14, 5), at(3, 15, 0))).toMatch(/^02:05\sPM$/u);
  });
});
