import { describe, expect, it } from "vitest";
import { clickHalfAction, ignoredKey, showKeyAction, swipeAction, tapThirdAction } from "./input";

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

  it.each([
    ["a toolbar button of the show", "[data-testid=presenter] #toolbar", false],
    ["a button of the presenter console", "[data-testid=presenter-console] #next", false],
    ["a button of the reading view's bar", "[data-testid=reading-view] #previous", false],
    ["the page", "body", false],
    ["a question shown over the show", "#question button", true],
    ["the pointer options menu", "[role=menu] button", true],
    ["a field of the console", "[data-testid=presenter-console] textarea", true],
  ])("a key from %s is ignored: %s", (_, selector, ignored) => {
    document.body.innerHTML =
      '<div role="dialog" data-testid="presenter"><button id="toolbar"></button><div role="menu"><button></button></div>' +
      '<div role="dialog" id="question"><button></button></div></div>' +
      '<div role="dialog" data-testid="presenter-console"><button id="next"></button><textarea></textarea></div>' +
      '<div role="dialog" data-testid="reading-view"><button id="previous"></button></div>';
    const target = document.querySelector(selector) ?? document.body;
    let seen: boolean | undefined;
    target.addEventListener("keydown", (event) => (seen = ignoredKey(event as KeyboardEvent)));
    target.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
    expect(seen).toBe(ignored);
  });

  it("splits clicks in halves and taps in thirds", () => {
    expect(clickHalfAction(399, 800)).toEqual({ type: "prev" });
    expect(clickHalfAction(400, 800)).toEqual({ type: "next", via: "click" });
    expect(tapThirdAction(300, 900)).toEqual({ type: "next", via: "click" });
    expect(tapThirdAction(299, 900)).toEqual({ type: "prev" });
  });
});
