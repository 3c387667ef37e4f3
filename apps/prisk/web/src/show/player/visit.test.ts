import { describe, expect, it } from "vitest";
import { nextVisit } from "./visit";

describe("nextVisit", () => {
  it("keeps the visit while the index stays and makes a new one when it changes", () => {
    const first = nextVisit(undefined, 0, 0);
    expect(first).toMatchObject({ index: 0, forward: true, from: -1, seq: 1, entry: { played: false } });
    first.entry.played = true;
    expect(nextVisit(first, 0, 3)).toBe(first);
    const jump = nextVisit(first, 6, 2);
    expect(jump).toMatchObject({
      index: 6,
      forward: true,
      from: 0,
      fromStep: 2,
      seq: 2,
      entry: { played: false },
      transition: { played: false },
    });
    expect(nextVisit(jump, 3, 1)).toMatchObject({ index: 3, forward: false, from: 6, fromStep: 1, seq: 3 });
  });
});
