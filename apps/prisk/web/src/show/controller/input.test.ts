import { describe, expect, it } from "vitest";
import { clickHalfAction, showKeyAction, swipeAction, tapThirdAction } from "./input";

describe("show input", () => {
  it.each([
    ["5", { type: "digit", digit: "5" }],
    [" ", { type: "next" }],
    ["PageUp", { type: "prev" }],
    [".", { type: "blank", color: "black" }],
    [",", { type: "blank", color: "white" }],
    ["End", { type: "last" }],
    ["s", { type: "toggleAuto" }],
    ["x", undefined],
  ])("key %j", (k, action) => {
    expect(showKeyAction(k)).toEqual(action);
  });

  it.each([
    ["a swipe of 40 px does nothing", -40, 0, undefined],
    ["80 px left with 30 px up advances", -80, -30, { type: "next" }],
    ["80 px right goes back", 80, 10, { type: "prev" }],
    ["a mostly vertical swipe does nothing", -80, 60, undefined],
  ])("%s", (_name, dx, dy, action) => {
    expect(swipeAction(dx, dy)).toEqual(action);
  });

  it("splits clicks in halves and taps in thirds", () => {
    expect(clickHalfAction(399, 800)).toEqual({ type: "prev" });
    expect(clickHalfAction(400, 800)).toEqual({ type: "next", via: "click" });
    expect(tapThirdAction(300, 900)).toEqual({ type: "next", via: "click" });
    expect(tapThirdAction(299, 900)).toEqual({ type: "prev" });
  });
});
