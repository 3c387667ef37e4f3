// View properties and guides against the real engine: what each call sends, and what the mirror
// holds afterwards.
import { describe, expect, it } from "vitest";
import { storesOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import type { Guide } from "../../model";
import type { EditorStore } from "../EditorStore";
import { editableGuides, viewProps } from "../queries";
import { addGuide, deleteGuide, dropGuide, setGuideColor, toggleGrid, toggleGuides, toggleRuler, updateView } from "./guides";

const start = storesOnEngine();

async function on(): Promise<StoreOnEngine> {
  return start();
}

const centre: Guide[] = [
  { orient: "vertical", pos: 6096000 },
  { orient: "horizontal", pos: 3429000 },
];
const viewOf = (s: EditorStore) => viewProps(s.getState());

describe("view properties and guides", () => {
  it("shows guides with the centre pair when there are none, then hides them keeping the pair", async () => {
    const { store, applied } = await on();
    await toggleGuides(store);
    expect(applied()).toEqual([{ type: "setViewProps", view: expect.objectContaining({ guides: centre, showGuides: true }) as never }]);
    expect(viewOf(store)).toMatchObject({ guides: centre, showGuides: true });
    await toggleGuides(store);
    expect(viewOf(store)).toMatchObject({ guides: centre, showGuides: false });
    await toggleGuides(store, true);
    expect(applied()).toHaveLength(3);
    expect(editableGuides(store.getState())).toEqual(centre);
  });

  it("sends nothing for a view that would not change", async () => {
    const { store, applied } = await on();
    await updateView(store, { showGrid: false, snapToShapes: true });
    await toggleGrid(store, false);
    await toggleRuler(store, false);
    await dropGuide(store, 0, 100, false);
    await deleteGuide(store, 0);
    await setGuideColor(store, 0, "FF0000");
    expect(applied()).toEqual([]);
    await toggleGrid(store);
    await toggleRuler(store);
    expect(viewOf(store)).toMatchObject({ showGrid: true, showRuler: true });
  });

  it("adds, copies, moves, colours and deletes guides on a slide", async () => {
    const { store, applied } = await on();
    await addGuide(store, "horizontal", 1000000.4);
    await addGuide(store, "vertical");
    expect(viewOf(store)).toMatchObject({
      showGuides: true,
      guides: [
        { orient: "horizontal", pos: 1000000 },
        { orient: "vertical", pos: 6096000 },
      ],
    });
    await setGuideColor(store, 0, "#a0b0c0");
    await dropGuide(store, 0, 2000000, true);
    await dropGuide(store, 1, 7000000, false);
    await dropGuide(store, 2, -1, true);
    expect(editableGuides(store.getState())).toEqual([
      { orient: "horizontal", pos: 1000000, color: "A0B0C0" },
      { orient: "vertical", pos: 7000000 },
      { orient: "horizontal", pos: 2000000, color: "A0B0C0" },
    ]);
    await dropGuide(store, 0, -1, false);
    await deleteGuide(store, 0);
    expect(editableGuides(store.getState())).toEqual([{ orient: "horizontal", pos: 2000000, color: "A0B0C0" }]);
    expect(applied().map((c) => c.type)).toEqual(Array(7).fill("setViewProps"));
  });

  it("keeps the guides of a refused colour and shows one toast", async () => {
    const { store, applied } = await on();
    await addGuide(store, "vertical");
    const before = store.getState().doc;
    await setGuideColor(store, 0, "red");
    expect(applied()).toHaveLength(2);
    expect(store.getState().doc).toBe(before);
    expect(store.getState().ui.toasts).toEqual([{ id: 1, message: expect.stringContaining("(invalid_command)") as never }]);
  });

  it("edits the master's and a layout's own guides in master view, the view keeping its own", async () => {
    const { store, applied } = await on();
    await addGuide(store, "vertical", 100);
    store.set({ ui: { masterView: { kind: "master" } } });
    expect(editableGuides(store.getState())).toEqual([]);
    await toggleGuides(store, true);
    expect(applied()[1]).toEqual({ type: "setDesignGuides", target: { kind: "master" }, guides: centre });
    expect(store.getState().doc.pres?.master.guides).toEqual(centre);
    expect(viewOf(store).guides).toEqual([{ orient: "vertical", pos: 100 }]);

    await toggleGuides(store, false);
    const layout = store.getState().doc.pres?.layouts[0]?.kind ?? "";
    store.set({ ui: { masterView: { kind: "layout", value: layout } } });
    await addGuide(store, "horizontal", 500);
    expect(applied().slice(2)).toEqual([
      { type: "setViewProps", view: expect.objectContaining({ showGuides: false }) as never },
      {
        type: "compound",
        commands: [
          { type: "setDesignGuides", target: { kind: "layout", value: layout }, guides: [{ orient: "horizontal", pos: 500 }] },
          { type: "setViewProps", view: expect.objectContaining({ showGuides: true }) as never },
        ],
      },
    ]);
    await dropGuide(store, 0, 900, false);
    expect(store.getState().doc.pres?.layouts.find((l) => l.kind === layout)?.guides).toEqual([{ orient: "horizontal", pos: 900 }]);
    expect(store.getState().doc.pres?.master.guides).toEqual(centre);
  });
});
