import { beforeEach, describe, expect, it } from "vitest";
import { started, store } from "../../../test/fake-shell/storeFixture";
import { clickSlide, select } from "./selection";
import { shortcut } from "./shortcuts";
import { rememberShapeTool } from "./tools";
import { setSidebarWidth, setSorterZoom, setZoom } from "./view";

beforeEach(() => localStorage.clear());

describe("selections and view", () => {
  it.each([
    ["replace", [11], [12], [12]],
    ["add", [11], [12, 11], [11, 12]],
    ["toggle", [11, 12], [12, 13], [11, 13]],
  ] as const)("selects shapes in mode %s", async (mode, before, ids, after) => {
    await started();
    select(store, before);
    select(store, ids, mode);
    expect(store.getState().ui.selection).toEqual(after);
  });

  it.each([
    [
      "toggle off the current slide",
      [
        ["replace", 2],
        ["toggle", 3],
        ["toggle", 3],
      ],
      2,
      [2],
    ],
    [
      "toggle the last selected slide away",
      [
        ["replace", 2],
        ["toggle", 4],
        ["toggle", 2],
      ],
      4,
      [4],
    ],
    [
      "toggle the only slide",
      [
        ["replace", 2],
        ["toggle", 2],
      ],
      2,
      [2],
    ],
    [
      "a range backwards",
      [
        ["replace", 4],
        ["range", 2],
      ],
      4,
      [2, 3, 4],
    ],
    [
      "a replace after a range",
      [
        ["replace", 1],
        ["range", 3],
        ["replace", 2],
      ],
      2,
      [2],
    ],
  ] as const)("clicks slides: %s", async (_name, clicks, current, slideSel) => {
    await started();
    for (const [mode, id] of clicks) clickSlide(store, id, mode);
    expect(store.getState().ui).toMatchObject({ current, slideSel });
  });

  it("clamps zoom, sidebar and sorter zoom", async () => {
    await started();
    setZoom(store, 10);
    setSidebarWidth(store, 50);
    setSorterZoom(store, 250);
    expect(store.getState().ui).toMatchObject({ zoom: 4, sidebarWidth: 120, sorterZoom: 200 });
    setZoom(store, 0.01);
    setSidebarWidth(store, 300.6);
    setSorterZoom(store, 19.4);
    expect(store.getState().ui).toMatchObject({ zoom: 0.1, sidebarWidth: 301, sorterZoom: 20 });
  });

  it("leaves the armed modes one at a time before clearing the selection", async () => {
    await started();
    select(store, [11]);
    store.set({ ui: { drawMode: "star5", handleFocus: 0 } });
    await shortcut(store, { kind: "deselect" });
    expect(store.getState().ui).toMatchObject({ drawMode: undefined, handleFocus: 0, selection: [11] });
    await shortcut(store, { kind: "deselect" });
    await shortcut(store, { kind: "deselect" });
    expect(store.getState().ui).toMatchObject({ handleFocus: undefined, selection: [] });
  });

  it("keeps recent tools in local storage and reads only known tool ids", async () => {
    localStorage.setItem("velkora.prisk.recentShapes", JSON.stringify(["lineArrow", "nope", "textBox"]));
    await started();
    expect(store.getState().ui.recentShapes).toEqual(["lineArrow", "textBox"]);
    rememberShapeTool(store, "star5");
    expect(JSON.parse(localStorage.getItem("velkora.prisk.recentShapes") ?? "")).toEqual(["star5", "lineArrow", "textBox"]);
    localStorage.setItem("velkora.prisk.recentShapes", '{"a":1}');
    await started();
    expect(store.getState().ui.recentShapes).toEqual([]);
  });
});
