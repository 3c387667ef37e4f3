import { describe, expect, it } from "vitest";
import { hostCapability } from "./Backend";

describe("hostCapability", () => {
  it.each([
    [null, "pdf", false],
    [{}, "print", true],
    [{ capabilities: {} }, "saveAs", true],
    [{ capabilities: {} }, "share", false],
    [{ capabilities: { pdf: true } }, "pdf", true],
    [{ capabilities: { print: false } }, "print", false],
  ] as const)("%j gives %s = %s", (host, name, expected) => {
    expect(hostCapability(host, name)).toBe(expected);
  });
});
