import { describe, expect, it } from "vitest";
import { formatVersion, programVersion } from "./formatVersion";

describe("formatVersion", () => {
  it.each([
    [programVersion, "3.14159"],
    ["v2.1.0", "2.1"],
    [" V2.1.0 ", "2.1"],
    ["2.1.3", "2.1.3"],
    ["vv2.1.0", "v2.1.0"],
    ["2.0", "2.0"],
    ["2.1.0-beta", "2.1.0-beta"],
    ["10.20.0", "10.20"],
    ["", ""],
  ])("%j shows as %j", (text, expected) => {
    expect(formatVersion(text)).toBe(expected);
  });
});
