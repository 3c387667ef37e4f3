import { describe, expect, it } from "vitest";
import { newShowState, reduceShow, type ShowAction, type ShowState } from "./reduceShow";

const key = (k: string): ShowAction => {
  if (/^\d$/.test(k)) return { type: "digit", digit: k };
  const named: Record<string, ShowAction> = {
    Enter: { type: "enter" },
    N: { type: "next" },
    click: { type: "next", via: "click" },
    timer: { type: "next", via: "timer" },
    P: { type: "prev" },
    B: { type: "blank", color: "black" },
    W: { type: "blank", color: "white" },
    Esc: { type: "exit" },
  };
  const action = named[k];
  if (!action) throw new Error(k);
  return action;
};

/** Five slides; slide 2 (index 1) has two click steps, slide 4 (index 3) ignores clicks. */
const base = (fields: Partial<ShowState> = {}): ShowState => ({
  ...newShowState(5, 0, { steps: [0, 2, 0, 0, 0], clickAdvance: [true, true, true, false, true] }),
  ...fields,
});

const play = (from: ShowState, keys: string[]) =>
  keys.reduce<ShowState | "exit">((s, k) => (s === "exit" ? s : reduceShow(s, key(k))), from);

describe("reduceShow", () => {
  it.each([
    [
      "1 2 3 4 5 Enter jumps to 2345, clamped to the last slide",
      base(),
      ["1", "2", "3", "4", "5", "Enter"],
      { index: 4, step: 0, typed: "" },
    ],
    ["digits keep the last four", base(), ["1", "2", "3", "4", "5"], { typed: "2345", index: 0 }],
    ["7 N Enter advances twice and does not jump", base(), ["7", "N", "Enter"], { index: 1, step: 1, typed: "" }],
    ["0 Enter lands on the first slide", base({ index: 3 }), ["0", "Enter"], { index: 0 }],
    ["B twice comes back from black", base(), ["B", "B"], { blank: "none" }],
    ["W on black switches to white", base(), ["B", "W"], { blank: "white" }],
    ["next on a blank screen only removes it", base(), ["B", "N"], { blank: "none", index: 0 }],
    ["prev on a blank screen only removes it", base({ index: 2 }), ["W", "P"], { blank: "none", index: 2 }],
    ["next runs the click steps before leaving", base({ index: 1 }), ["N", "N"], { index: 1, step: 2 }],
    ["next after the last step leaves the slide", base({ index: 1, step: 2 }), ["N"], { index: 2, step: 0 }],
    ["prev at step 0 gives the previous slide with its steps done", base({ index: 2 }), ["P"], { index: 1, step: 2 }],
    ["prev at the first slide stays", base(), ["P"], { index: 0, step: 0 }],
    ["next on the last slide shows the end screen", base({ index: 4 }), ["N"], { ended: true, index: 4 }],
    ["the timer never leaves the end screen", base({ index: 4, ended: true }), ["timer"], { ended: true }],
    [
      "prev on the end screen gives the last slide as it was",
      base({ index: 1, step: 2, ended: true }),
      ["P"],
      { ended: false, index: 1, step: 2 },
    ],
    ["loop goes to the first slide at step 0", base({ index: 4, loop: true }), ["N"], { index: 0, step: 0, ended: false }],
    ["a click does not leave a slide that ignores clicks", base({ index: 3 }), ["click"], { index: 3 }],
    ["keys and the timer still leave it", base({ index: 3 }), ["N"], { index: 4 }],
    ["the timer leaves it too", base({ index: 3 }), ["timer"], { index: 4 }],
  ])("%s", (_name, from, keys, expected) => {
    expect(play(from, keys)).toMatchObject(expected);
  });

  it.each([
    ["next on the end screen", base({ index: 4, ended: true }), ["N"]],
    ["Escape anywhere", base({ index: 1, step: 1 }), ["Esc"]],
  ])("%s exits", (_name, from, keys) => {
    expect(play(from, keys)).toBe("exit");
  });

  it("clamps goto and keeps the state when a click is ignored", () => {
    expect(reduceShow(base(), { type: "goto", index: 99 })).toMatchObject({ index: 4, step: 0 });
    expect(reduceShow(base(), { type: "goto", index: -3 })).toMatchObject({ index: 0 });
    const ignoring = base({ index: 3 });
    expect(reduceShow(ignoring, { type: "next", via: "click" })).toBe(ignoring);
    expect(reduceShow(base(), { type: "last" })).toMatchObject({ index: 4, step: 0 });
  });

  it("starts clamped, and at 0 without slides", () => {
    const tables = { steps: [], clickAdvance: [] };
    expect(newShowState(0, 3, tables).index).toBe(0);
    expect(newShowState(3, 9, tables).index).toBe(2);
    expect(newShowState(3, -1, tables).index).toBe(0);
  });
});
