// The Selection pane on a store over the real engine: what its rows, buttons and grips send.
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { rect } from "../../../test/fake-shell/storeFixture";
import { loadEnglish, resetPage } from "../../chrome/testing";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { run } from "../../store/actions/editing";
import { select, selectSlide } from "../../store/actions/selection";
import { toggleSelectionPane } from "../../store/actions/view";
import { EditorProvider } from "../../store/useEditor";
import { droppedZ, dropSlot } from "./paneDrag";
import { SelectionPane } from "./SelectionPane";

let on: StoreOnEngine | undefined;

beforeAll(async () => {
  registerAppCatalogs();
  await loadEnglish();
});

afterEach(async () => {
  vi.restoreAllMocks();
  resetPage();
  await on?.close();
  on = undefined;
});

/** The editing deck with the pane open; on slide 2 when it is given three rectangles. */
async function paneOnEngine(three = false): Promise<StoreOnEngine> {
  on = await storeOnEngine();
  const { store } = on;
  if (three) {
    for (const id of [-1, -2, -3]) await run(store, { type: "addShape", slide: 2, shape: rect(id) });
    selectSlide(store, 2);
  }
  toggleSelectionPane(store, true);
  on.backend.sent.length = 0;
  render(
    <EditorProvider store={store}>
      <SelectionPane />
    </EditorProvider>,
  );
  return on;
}

const engine = () => {
  if (!on) throw new Error("no engine");
  return on;
};
const rows = () => screen.getAllByTestId("selection-row");
const row = (name: string) => rows().find((r) => within(r).getByTestId("selection-name").textContent === name) as HTMLElement;
const selection = () => engine().store.getState().ui.selection;
/** Waits until every request queued so far has been answered. */
const settle = () => act(() => engine().store.enqueue(() => Promise.resolve()));

describe("the drop slot of a dragged row", () => {
  it.each([
    [[10, 30, 50], 0, 0],
    [[10, 30, 50], 20, 1],
    [[10, 30, 50], 60, 3],
  ])("middles %j, pointer at %i: slot %i", (middles, y, slot) => expect(dropSlot(middles, y)).toBe(slot));

  it.each([
    // count, from, slot → z index (none when the row stays)
    [3, 2, 0, 2],
    [3, 0, 3, 0],
    [3, 1, 1, undefined],
    [3, 1, 2, undefined],
    [3, 0, 2, 1],
  ])("%i rows, row %i dropped at slot %i: z %s", (count, from, slot, z) => expect(droppedZ(count, from, slot)).toBe(z));
});

describe("SelectionPane", () => {
  it("lists the topmost shape first with group members under their group, and a member row selects the group", async () => {
    await paneOnEngine();
    const names = rows().map((r) => within(r).getByTestId("selection-name").textContent);
    expect(names.slice(0, 5)).toEqual(["Connector 31", "Connector 30", "Group 20", expect.any(String), expect.any(String)]);
    const member = rows()[3] as HTMLElement;
    expect(member.hasAttribute("data-top-row")).toBe(false);
    act(() => void fireEvent.click(member));
    expect(selection()).toEqual([20]);
    expect(row("Group 20").getAttribute("aria-selected")).toBe("true");
    expect(member.getAttribute("aria-selected")).toBe("false");
    act(() => void fireEvent.click(row("Shape 11"), { ctrlKey: true }));
    expect(selection()).toEqual([20, 11]);
  });

  it("renames with the trimmed name and sends nothing for blanks, the same name or Escape", async () => {
    await paneOnEngine();
    const rename = (text: string, key = "Enter") => {
      act(() => void fireEvent.doubleClick(row("Shape 12")));
      const field = screen.getByRole("textbox", { name: "Shape name" });
      act(() => {
        fireEvent.change(field, { target: { value: text } });
        fireEvent.keyDown(field, { key });
      });
    };
    rename("   ");
    rename("Shape 12");
    rename("Other", "Escape");
    await settle();
    expect(engine().applied()).toEqual([]);
    rename("  Title art ");
    await settle();
    expect(engine().applied()).toEqual([{ type: "setName", shape: 12, name: "Title art" }]);
    expect(row("Title art")).toBeDefined();
  });

  it("hides with the eye, taking the shape out of the selection, and shows or hides all only when something changes", async () => {
    const { store } = await paneOnEngine();
    select(store, [13, 14]);
    const eye = within(row("Shape 13")).getByRole("button", { name: "Hide Shape 13" });
    act(() => void fireEvent.click(eye));
    await settle();
    expect(selection()).toEqual([14]);
    expect(engine().applied()).toEqual([{ type: "setShapesHidden", shapes: [13], hidden: true }]);
    expect(within(row("Shape 13")).getByRole("button", { name: "Show Shape 13" }).getAttribute("aria-pressed")).toBe("true");

    engine().backend.sent.length = 0;
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Show All" })));
    await settle();
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Show All" })));
    await settle();
    expect(engine().applied()).toEqual([{ type: "setShapesHidden", shapes: [13], hidden: false }]);

    engine().backend.sent.length = 0;
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Hide All" })));
    await settle();
    act(() => void fireEvent.click(screen.getByRole("button", { name: "Hide All" })));
    await settle();
    expect(engine().applied()).toHaveLength(1);
    expect(engine().applied()[0]).toMatchObject({ type: "setShapesHidden", hidden: true });
    expect(selection()).toEqual([]);
  });

  it("enables the order buttons only for one shape that can move that way", async () => {
    const { store } = await paneOnEngine(true);
    const up = () => screen.getByRole("button", { name: "Bring forward" }) as HTMLButtonElement;
    const down = () => screen.getByRole("button", { name: "Send backward" }) as HTMLButtonElement;
    const ids = rows().map((r) => Number(r.getAttribute("data-shape-id")));
    const cases: [number[], boolean, boolean][] = [
      [[], true, true],
      [[ids[0] as number], true, false],
      [[ids[2] as number], false, true],
      [[ids[0] as number, ids[2] as number], true, true],
    ];
    for (const [chosen, upOff, downOff] of cases) {
      act(() => select(store, chosen));
      expect([up().disabled, down().disabled]).toEqual([upOff, downOff]);
    }
  });

  it("drags the bottom row of three to the top as one compound of two steps forward", async () => {
    await paneOnEngine(true);
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
      const index = rows().indexOf(this);
      return { top: index * 20, height: 20, bottom: index * 20 + 20, left: 0, right: 200, width: 200, x: 0, y: index * 20 } as DOMRect;
    });
    const bottom = rows()[2] as HTMLElement;
    const id = Number(bottom.getAttribute("data-shape-id"));
    const grip = within(bottom).getByTestId("selection-grip");
    act(() => {
      fireEvent.pointerDown(grip, { button: 0, buttons: 1, clientY: 50, pointerId: 1 });
      fireEvent.pointerMove(grip, { buttons: 1, clientY: 2, pointerId: 1 });
      fireEvent.pointerUp(grip, { button: 0, clientY: 2, pointerId: 1 });
    });
    await settle();
    expect(selection()).toEqual([id]);
    expect(engine().applied()).toEqual([
      {
        type: "compound",
        commands: [
          { type: "zOrder", shapes: [id], op: "bringForward" },
          { type: "zOrder", shapes: [id], op: "bringForward" },
        ],
      },
    ]);
    expect(rows()[0]?.getAttribute("data-shape-id")).toBe(String(id));
  });
});
