import { describe, expect, it } from "vitest";
import { audienceShowId } from "./audienceShowId";

describe("audienceShowId", () => {
  it.each([
    ["?audience=ab12", "ab12"],
    ["?x=1&audience=AB12z", "AB12z"],
    ["?audience=ab-12", null],
    ["?audience=", null],
    ["?audience=%C3%A9t%C3%A9", null],
    ["?audience=ab%2012", null],
    ["", null],
  ])("%j gives %j", (search, expected) => {
    expect(audienceShowId(search)).toBe(expected);
  });
});
