import { describe, expect, it } from "vitest";
import { windowTitle } from "./useWindowTitle";

describe("the window title", () => {
  it.each([
    ["Talk", true, "• Talk – Velkora Prisk"],
    ["Talk.pptx", false, "Talk.pptx – Velkora Prisk"],
    [undefined, false, "Untitled – Velkora Prisk"],
    [undefined, true, "• Untitled – Velkora Prisk"],
  ])("of %s, unsaved %s, is %s", (name, dirty, title) => {
    expect(windowTitle(name, dirty, "Untitled")).toBe(title);
  });
});
